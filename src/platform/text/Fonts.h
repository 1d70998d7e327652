#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

namespace Platform {

/// One texel plane of distances to the glyphs' outlines, which draws them sharp at any size and outlined at will.
/// 128 is the outline itself, higher values lie inside.
struct GlyphSheet {
    static constexpr int Side = 2048;
    /// Glyphs are drawn into the sheet at this size in texels, with `Spread` texels of distance around them.
    static constexpr float DrawnSize = 48;
    static constexpr float Spread = 8;

    std::vector<std::uint8_t> Texels = std::vector<std::uint8_t>(static_cast<std::size_t>(Side) * Side, 0);
    /// Grows with every glyph added.
    int Revision = 0;
};

/// Where a glyph lies in the sheet and how it stands on the line, in texels of the sheet.
struct Glyph {
    glm::ivec2 Corner{0};
    glm::ivec2 Size{0};
    /// From the pen on the baseline to the lower left of the glyph's texels.
    glm::vec2 Offset{0};
    float Advance = 0;
    bool Present = false;
};

enum class FontWeight { Regular, Bold };

/// The file and face index of an installed face, such as "Play:style=Bold" of the family "Play". Throws
/// `std::runtime_error`, naming the Debian package that holds it, when the system would only offer a stand-in.
std::pair<std::string, int> FindFace(std::string_view pattern, std::string_view family, std::string_view package);

/// The game's faces: Play for Latin and Cyrillic, WenQuanYi Micro Hei for what Play lacks. Found through the system's
/// font configuration; glyphs are drawn into one shared sheet at first need. Needs no window.
class Fonts {
public:
    /// Throws `std::runtime_error`, naming the Debian package, when a face is not installed.
    Fonts();
    Fonts(const Fonts&) = delete;
    ~Fonts();

    /// The glyph of a character; one that no face has is logged once and comes back not `Present`.
    const Glyph& GlyphOf(char32_t character, FontWeight weight);
    /// From the baseline to the top of a capital and to the bottom of a descender, in sheet texels; the line's
    /// height is their sum and a gap.
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }
    float LineHeight() const { return _lineHeight; }

    const GlyphSheet& Sheet() const { return _sheet; }

private:
    struct Library;

    Glyph Draw(char32_t character, FontWeight weight);
    bool Reserve(glm::ivec2 size, glm::ivec2& corner);

    std::unique_ptr<Library> _library;
    GlyphSheet _sheet;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::unordered_set<char32_t> _missing;
    float _ascent = 0, _descent = 0, _lineHeight = 0;
    // Shelves of the sheet: glyphs go into the lowest shelf that they fit.
    glm::ivec2 _shelfCorner{1, 1};
    int _shelfHeight = 0;
};

}  // namespace Platform
