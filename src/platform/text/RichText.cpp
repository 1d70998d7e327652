/*
 * Turns UTF-8 text with colour tags into a flat list of code points, each with its own colour. One
 * index walks the bytes: at a "<" it first tries an opening tag, then the closing one, and
 * whatever matches neither is decoded as a character. The open colours form a stack whose top
 * tints the next character.
 */
#include "platform/text/RichText.h"

#include <boost/container/small_vector.hpp>

namespace Platform {
namespace {

constexpr char32_t Broken = 0xFFFD;

/// The colour of an opening tag that starts at `at`, and the place after it.
std::optional<std::pair<Color, std::size_t>> OpeningTag(std::string_view text, std::size_t at) {
    constexpr std::string_view Start = "<color=";
    if (text.substr(at, Start.size()) != Start) return std::nullopt;
    const std::size_t end = text.find('>', at + Start.size());
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view value = text.substr(at + Start.size(), end - at - Start.size());
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    const std::optional<Color> color = ParseColor(value);
    if (!color) return std::nullopt;
    return std::pair(*color, end + 1);
}

}  // namespace

char32_t NextCharacter(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80) return lead;
    const int more = lead >= 0xF8 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // Only the lead byte has been passed here, so whatever follows a cut-off sequence is still
    // read on its own.
    if (more < 0 || at + more > text.size()) return Broken;
    // Keeps the payload bits of the lead byte: five, four or three for one, two or three more
    // bytes. For C3 A9, C3 leaves 3, and (3 << 6) | 0x29 gives U+00E9.
    char32_t character = lead & (0x3F >> more);
    for (int index = 0; index < more; ++index) {
        // The offending byte is not consumed, so it begins the next character and a "<" there can
        // still open a tag.
        if ((byte(at) & 0xC0) != 0x80) return Broken;
        character = (character << 6) | (byte(at++) & 0x3F);
    }
    // Only the shortest form of a character counts, and only characters that Unicode has: no surrogate halves.
    constexpr char32_t Shortest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < Shortest[more] || character > 0x10FFFF || surrogate ? Broken : character;
}

void ParseRichText(std::string_view text, Color base, std::vector<StyledCharacter>& characters, bool markup) {
    constexpr std::string_view Closing = "</color>";
    characters.clear();
    // The colours of the open tags, innermost last, kept without allocating for the usual depth.
    boost::container::small_vector<Color, 8> open;
    const auto current = [&] { return open.empty() ? base : open.back(); };

    for (std::size_t at = 0; at < text.size();) {
        if (markup && text[at] == '<') {
            if (const auto tag = OpeningTag(text, at)) {
                Color tint = tag->first;
                // Only the base's alpha is multiplied in, so fading the whole text fades tagged
                // parts too; an outer tag's alpha does not carry inward.
                tint.A *= base.A;
                open.push_back(tint);
                at = tag->second;
                continue;
            }
            if (text.substr(at, Closing.size()) == Closing) {
                // A closing tag with nothing open is still swallowed.
                if (!open.empty()) open.pop_back();
                at += Closing.size();
                continue;
            }
        }
        const char32_t character = NextCharacter(text, at);
        characters.push_back({character, current()});
    }
}

}  // namespace Platform
