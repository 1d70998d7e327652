/*
 * Turns characters into glyphs on one shared sheet of distances. The constructor finds three faces
 * through fontconfig and opens them with FreeType. `GlyphOf` answers repeats from a cache and
 * passes a first request to `Draw`, which chooses a face, renders its coverage, converts that with
 * `DistanceField`, takes room from `Reserve` and copies the texels in. Glyphs that could not be
 * drawn are cached as well, so they are not tried again.
 */
#include "platform/text/Fonts.h"

#include <stdexcept>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/core/Log.h"

namespace Platform {
namespace {

// `Pattern` is what fontconfig searches for, `Family` the name the match must bear, and `Package`
// goes into the error message.
struct FaceWanted {
    const char* Pattern;
    const char* Family;
    const char* Package;
};

constexpr FaceWanted Wanted[] = {
    {"Play:style=Regular", "Play", "fonts-play"},
    {"Play:style=Bold", "Play", "fonts-play"},
    {"WenQuanYi Micro Hei", "WenQuanYi Micro Hei", "fonts-wqy-microhei"},
};
// Indexes both `Wanted` and `Library::Faces`, so the order here must follow that of `Wanted`.
enum FaceIndex { PlayRegular, PlayBold, Fallback };

// Stands for "no outline found yet". It is finite because `Transform1d` subtracts such values from
// each other, and infinities would give NaN there.
constexpr float Far = 1e20f;

/// Squared distances along one row or column, in place: the lower envelope of parabolas rooted at each texel.
void Transform1d(float* values, int count, int stride, std::vector<float>& squared, std::vector<int>& roots,
                 std::vector<float>& bounds) {
    squared.resize(count);
    roots.resize(count);
    bounds.resize(count + 1);
    // The last loop overwrites `values` while it still needs the original heights, hence the copy.
    for (int index = 0; index < count; ++index) squared[index] = values[index * stride];
    int last = 0;
    roots[0] = 0;
    bounds[0] = -Far;
    bounds[1] = Far;
    // Parabola `i` is the lowest between `bounds[i]` and `bounds[i + 1]`. Roots at 0 and 4 of
    // equal height meet at 16 / 8 = 2.
    for (int q = 1; q < count; ++q) {
        float meet = 0;
        // A newcomer that meets the last parabola at or before the start of its stretch hides it,
        // so that one is dropped and the one before is tried. The first stays: even a zero next to
        // `Far` meets it near -5e19, above `bounds[0]`.
        do {
            const int r = roots[last];
            meet = (squared[q] - squared[r] + static_cast<float>(q * q - r * r)) / static_cast<float>(2 * (q - r));
        } while (meet <= bounds[last] && --last >= 0);
        ++last;
        roots[last] = q;
        bounds[last] = meet;
        bounds[last + 1] = Far;
    }
    // Texels and stretches both ascend, so `at` only moves forward. Heights of `Far`, 0, `Far`
    // become 1, 0, 1.
    for (int q = 0, at = 0; q < count; ++q) {
        while (bounds[at + 1] < static_cast<float>(q)) ++at;
        const float offset = static_cast<float>(q - roots[at]);
        values[q * stride] = offset * offset + squared[roots[at]];
    }
}

/// Distances to the outline of a coverage bitmap, with `pad` texels round it. 128 is the outline, higher inside, and
/// `spread` texels span the rest of the range. Partly covered texels place the outline within them.
std::vector<std::uint8_t> DistanceField(const FT_Bitmap& bitmap, int pad, float spread, glm::ivec2& size) {
    size = {static_cast<int>(bitmap.width) + 2 * pad, static_cast<int>(bitmap.rows) + 2 * pad};
    const std::size_t texels = static_cast<std::size_t>(size.x) * size.y;
    // The grids start as if nothing were covered, so the padding and the empty texels need no
    // visit below.
    std::vector<float> outside(texels, Far), inside(texels, 0);
    for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
        for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
            const float cover = bitmap.buffer[row * bitmap.pitch + column] / 255.0f;
            const std::size_t at = static_cast<std::size_t>(row + pad) * size.x + column + pad;
            if (cover >= 1) {
                outside[at] = 0;
                inside[at] = Far;
            } else if (cover > 0) {
                // Half cover puts the outline through the texel's centre. A cover of 0.25 gives
                // 0.0625 outside and 0 inside, a distance of -0.25.
                outside[at] = std::pow(std::max(0.0f, 0.5f - cover), 2.0f);
                inside[at] = std::pow(std::max(0.0f, cover - 0.5f), 2.0f);
            }
        }
    }
    std::vector<float> squared, bounds;
    std::vector<int> roots;
    // Squared distances add up by axis, so a pass over the columns and then one over the rows
    // gives the distance in the plane.
    for (std::vector<float>* grid : {&outside, &inside}) {
        for (int column = 0; column < size.x; ++column)
            Transform1d(grid->data() + column, size.y, size.x, squared, roots, bounds);
        for (int row = 0; row < size.y; ++row)
            Transform1d(grid->data() + static_cast<std::size_t>(row) * size.x, size.x, 1, squared, roots, bounds);
    }
    std::vector<std::uint8_t> field(texels);
    for (std::size_t at = 0; at < texels; ++at) {
        const float distance = std::sqrt(inside[at]) - std::sqrt(outside[at]);
        // With a spread of 8, the outline gives 128, 4 texels inside give 191, and 8 or more
        // outside give 0.
        field[at] = static_cast<std::uint8_t>(std::clamp(std::lround(127.5f + distance / spread * 127.5f), 0L, 255L));
    }
    return field;
}

}  // namespace

namespace {

/// A configuration of its own, let go when done with, keeps the process's state untouched.
using FontConfiguration = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

FontConfiguration LoadConfiguration() {
    FontConfiguration config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config) throw std::runtime_error("The font configuration cannot be read");
    return config;
}

std::pair<std::string, int> FindFace(const FontConfiguration& config, std::string_view wanted, std::string_view family,
                                     std::string_view package) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(std::string(wanted).c_str()));
    // Fontconfig needs both substitutions before a match, or the result is not reliable.
    FcConfigSubstitute(config.get(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config.get(), pattern, &result);
    FcPatternDestroy(pattern);
    std::pair<std::string, int> found;
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(matchedFamily)) == family &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // Copies the file name, which belongs to `match` and is freed with it below.
        found = {reinterpret_cast<const char*>(file), index};
    }
    if (match) FcPatternDestroy(match);
    if (found.first.empty()) {
        throw std::runtime_error(
            fmt::format("The font \"{}\" is missing: install the Debian package {}", wanted, package));
    }
    return found;
}

}  // namespace

std::pair<std::string, int> FindFace(std::string_view wanted, std::string_view family, std::string_view package) {
    return FindFace(LoadConfiguration(), wanted, family, package);
}

// Owns the FreeType handles. As a finished member of `Fonts` it is destroyed even when that
// constructor throws halfway, so handles may still be null.
struct Fonts::Library {
    FT_Library Handle = nullptr;
    FT_Face Faces[3] = {};

    ~Library() {
        // Faces go before the library, which would otherwise free them itself and leave these
        // pointers dangling.
        for (FT_Face face : Faces) {
            if (face) FT_Done_Face(face);
        }
        if (Handle) FT_Done_FreeType(Handle);
    }
};

Fonts::Fonts() : _library(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&_library->Handle)) throw std::runtime_error("The font library does not start");
    const FontConfiguration config = LoadConfiguration();
    for (int face = 0; face < 3; ++face) {
        const auto [file, index] = FindFace(config, Wanted[face].Pattern, Wanted[face].Family, Wanted[face].Package);
        if (FT_New_Face(_library->Handle, file.c_str(), index, &_library->Faces[face])) {
            throw std::runtime_error(
                fmt::format("The font {} cannot be read: reinstall the Debian package {}", file, Wanted[face].Package));
        }
        FT_Set_Pixel_Sizes(_library->Faces[face], 0, static_cast<FT_UInt>(GlyphSheet::DrawnSize));
    }
    // FreeType counts these in 64ths of a pixel, and the descender is negative below the baseline.
    // The regular face sets the line for both weights.
    const FT_Size_Metrics& metrics = _library->Faces[PlayRegular]->size->metrics;
    _ascent = static_cast<float>(metrics.ascender) / 64;
    _descent = -static_cast<float>(metrics.descender) / 64;
    _lineHeight = static_cast<float>(metrics.height) / 64;
}

Fonts::~Fonts() = default;

const Glyph& Fonts::GlyphOf(char32_t character, FontWeight weight) {
    // The weight sits above the character's 32 bits, so the two cannot overlap: a bold `A` is
    // 0x100000041. References handed out survive later insertions, as the map's elements do not
    // move.
    const std::uint64_t key = (static_cast<std::uint64_t>(weight) << 32) | character;
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    return _glyphs.emplace(key, Draw(character, weight)).first->second;
}

Glyph Fonts::Draw(char32_t character, FontWeight weight) {
    FT_Face face = _library->Faces[weight == FontWeight::Bold ? PlayBold : PlayRegular];
    FT_UInt index = FT_Get_Char_Index(face, character);
    // Index 0 is FreeType's answer for a character that the face lacks.
    if (index == 0) {
        face = _library->Faces[Fallback];
        index = FT_Get_Char_Index(face, character);
    }
    Glyph glyph;
    if (index == 0) {
        if (_missing.insert(character).second) Log::Warning("No font has a glyph for U+{:04X}", int(character));
        return glyph;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING)) return glyph;
    glyph.Present = true;
    glyph.Advance = static_cast<float>(face->glyph->advance.x) / 64;
    // The fallback face has no bold: its outline is widened instead.
    if (weight == FontWeight::Bold && face == _library->Faces[Fallback] &&
        face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // 96 is in 64ths of a texel, which makes the 1.5 added to the advance.
        FT_Outline_Embolden(&face->glyph->outline, 96);
        glyph.Advance += 1.5f;
    }
    // A space ends here: present, with an advance, but without size or room on the sheet.
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0) return glyph;
    // Distances worked out from the coverage are many times quicker than from the outline, and as sharp at the
    // sizes drawn.
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return glyph;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int pad = static_cast<int>(GlyphSheet::Spread);
    glm::ivec2 size;
    const std::vector<std::uint8_t> field = DistanceField(bitmap, pad, GlyphSheet::Spread, size);
    if (!Reserve(size, glyph.Corner)) {
        Log::Warning("The glyph sheet is full: U+{:04X} is left out", int(character));
        glyph.Present = false;
        return glyph;
    }
    glyph.Size = size;
    // `bitmap_top` counts up from the baseline to the top row. With 34 there, 34 rows and a pad of
    // 8, the lower edge is 34 + 8 - 50 = -8.
    glyph.Offset = {static_cast<float>(face->glyph->bitmap_left - pad),
                    static_cast<float>(face->glyph->bitmap_top + pad - size.y)};
    // The sheet keeps its bottom row first, as every picture here does.
    for (int row = 0; row < size.y; ++row) {
        const std::uint8_t* from = field.data() + static_cast<std::ptrdiff_t>(row) * size.x;
        std::uint8_t* to =
            &_sheet.Texels[static_cast<std::size_t>(glyph.Corner.y + size.y - 1 - row) * GlyphSheet::Side +
                           glyph.Corner.x];
        std::copy_n(from, size.x, to);
    }
    ++_sheet.Revision;
    return glyph;
}

// Fills the current shelf from left to right and opens the next above the tallest glyph so far;
// earlier shelves are not revisited. `corner` is set on success only.
bool Fonts::Reserve(glm::ivec2 size, glm::ivec2& corner) {
    constexpr int Gap = 1;
    if (_shelfCorner.x + size.x + Gap > GlyphSheet::Side) {
        _shelfCorner = {Gap, _shelfCorner.y + _shelfHeight + Gap};
        _shelfHeight = 0;
    }
    // The second test catches a glyph too wide even for an empty shelf, which opening a new one
    // cannot help.
    if (_shelfCorner.y + size.y + Gap > GlyphSheet::Side || size.x + 2 * Gap > GlyphSheet::Side) return false;
    corner = _shelfCorner;
    _shelfCorner.x += size.x + Gap;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return true;
}

}  // namespace Platform
