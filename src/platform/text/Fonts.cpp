#include "platform/text/Fonts.h"

#include <stdexcept>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include "platform/core/Log.h"

namespace Platform {
namespace {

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
enum FaceIndex { PlayRegular, PlayBold, Fallback };

/// The file of the installed face, or nothing when the system would only offer a stand-in.
std::pair<std::string, int> FindFace(const FaceWanted& wanted) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(wanted.Pattern));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::pair<std::string, int> found;
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(family)) == wanted.Family &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = {reinterpret_cast<const char*>(file), index};
    }
    if (match) FcPatternDestroy(match);
    if (found.first.empty()) {
        throw std::runtime_error(
            fmt::format("The font \"{}\" is missing: install the Debian package {}", wanted.Pattern, wanted.Package));
    }
    return found;
}

}  // namespace

struct Fonts::Library {
    FT_Library Handle = nullptr;
    FT_Face Faces[3] = {};

    ~Library() {
        for (FT_Face face : Faces) {
            if (face) FT_Done_Face(face);
        }
        if (Handle) FT_Done_FreeType(Handle);
    }
};

Fonts::Fonts() : _library(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&_library->Handle)) throw std::runtime_error("The font library does not start");
    FT_Int spread = static_cast<FT_Int>(GlyphSheet::Spread);
    FT_Property_Set(_library->Handle, "sdf", "spread", &spread);
    FT_Property_Set(_library->Handle, "bsdf", "spread", &spread);
    if (!FcInit()) throw std::runtime_error("The font configuration cannot be read");
    for (int face = 0; face < 3; ++face) {
        const auto [file, index] = FindFace(Wanted[face]);
        if (FT_New_Face(_library->Handle, file.c_str(), index, &_library->Faces[face])) {
            throw std::runtime_error(
                fmt::format("The font {} cannot be read: reinstall the Debian package {}", file, Wanted[face].Package));
        }
        FT_Set_Pixel_Sizes(_library->Faces[face], 0, static_cast<FT_UInt>(GlyphSheet::DrawnSize));
    }
    const FT_Size_Metrics& metrics = _library->Faces[PlayRegular]->size->metrics;
    _ascent = static_cast<float>(metrics.ascender) / 64;
    _descent = -static_cast<float>(metrics.descender) / 64;
    _lineHeight = static_cast<float>(metrics.height) / 64;
}

Fonts::~Fonts() = default;

const Glyph& Fonts::GlyphOf(char32_t character, FontWeight weight) {
    const std::uint64_t key = (static_cast<std::uint64_t>(weight) << 32) | character;
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    return _glyphs.emplace(key, Draw(character, weight)).first->second;
}

Glyph Fonts::Draw(char32_t character, FontWeight weight) {
    FT_Face face = _library->Faces[weight == FontWeight::Bold ? PlayBold : PlayRegular];
    FT_UInt index = FT_Get_Char_Index(face, character);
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
        FT_Outline_Embolden(&face->glyph->outline, 96);
        glyph.Advance += 1.5f;
    }
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0) return glyph;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF)) return glyph;

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const glm::ivec2 size(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    if (!Reserve(size, glyph.Corner)) {
        Log::Warning("The glyph sheet is full: U+{:04X} is left out", int(character));
        glyph.Present = false;
        return glyph;
    }
    glyph.Size = size;
    glyph.Offset = {static_cast<float>(face->glyph->bitmap_left), static_cast<float>(face->glyph->bitmap_top - size.y)};
    // The sheet keeps its bottom row first, as every picture here does.
    for (int row = 0; row < size.y; ++row) {
        const std::uint8_t* from = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::uint8_t* to =
            &_sheet.Texels[static_cast<std::size_t>(glyph.Corner.y + size.y - 1 - row) * GlyphSheet::Side +
                           glyph.Corner.x];
        std::copy_n(from, size.x, to);
    }
    ++_sheet.Revision;
    return glyph;
}

bool Fonts::Reserve(glm::ivec2 size, glm::ivec2& corner) {
    constexpr int Gap = 1;
    if (_shelfCorner.x + size.x + Gap > GlyphSheet::Side) {
        _shelfCorner = {Gap, _shelfCorner.y + _shelfHeight + Gap};
        _shelfHeight = 0;
    }
    if (_shelfCorner.y + size.y + Gap > GlyphSheet::Side || size.x + 2 * Gap > GlyphSheet::Side) return false;
    corner = _shelfCorner;
    _shelfCorner.x += size.x + Gap;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return true;
}

}  // namespace Platform
