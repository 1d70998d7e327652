// Text with colour tags, as labels show it. The first byte chooses whether tags are read.
#include <cstdio>
#include <cstdlib>

#include "platform/text/RichText.h"

namespace {

/// A Unicode scalar value: what a font can be asked for.
bool IsScalarValue(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool markup = data[0] & 1;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    static std::vector<Platform::StyledCharacter> characters;
    Platform::ParseRichText(text, Platform::Color{0.2f, 0.4f, 0.6f, 0.5f}, characters, markup);

    // Tags only ever take characters away, and every character is one that a font can be asked for.
    std::size_t decoded = 0;
    for (std::size_t at = 0; at < text.size(); ++decoded) Platform::NextCharacter(text, at);
    if (markup ? characters.size() > decoded : characters.size() != decoded) {
        std::fprintf(stderr, "%zu characters of %zu decoded\n", characters.size(), decoded);
        std::abort();
    }
    for (const Platform::StyledCharacter& each : characters) {
        if (!IsScalarValue(each.Character) || each.Tint.A > 0.5f) {
            std::fprintf(stderr, "U+%X with alpha %g\n", unsigned(each.Character), each.Tint.A);
            std::abort();
        }
    }
    return 0;
}
