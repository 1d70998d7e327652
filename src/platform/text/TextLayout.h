#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/text/Fonts.h"
#include "platform/text/RichText.h"

namespace Platform {

enum class TextAlign { Left, Center, Right };
ENUM_NAMES(TextAlign, Left, Center, Right);
enum class TextAnchor { Top, Middle, Bottom };
ENUM_NAMES(TextAnchor, Top, Middle, Bottom);

/// How a text is set in its box. Sizes are the height of a line's em in screen units.
struct TextStyle {
    float Size = 36;
    FontWeight Weight = FontWeight::Regular;
    TextAlign Align = TextAlign::Left;
    TextAnchor Anchor = TextAnchor::Top;
    /// Breaks lines between words, and between any two Chinese characters, to keep within the box's width.
    bool Wrap = true;
    /// Above 0, the size shrinks as far as this until the text fits its box.
    float SmallestSize = 0;
    float LineSpacing = 1;
    Color Tint;
    /// Without it, colour tags are text like any other.
    bool Markup = true;

    bool operator==(const TextStyle&) const = default;
};

/// A glyph's place in its text's box, whose lower left is the origin, and its texels in the glyph sheet.
struct PlacedGlyph {
    Rect Area;
    glm::ivec2 Corner;
    glm::ivec2 Size;
    Color Tint;
};

/// A text set in a box. It keeps its buffers, so setting texts again does not allocate once they are large enough.
class TextLayout {
public:
    /// Sets the text in a box of that size.
    void Set(Fonts& fonts, std::string_view markup, const TextStyle& style, Vec2 box);
    /// The size that the text would take up without a box: unwrapped, or wrapped at `width` when that is given.
    Vec2 Measure(Fonts& fonts, std::string_view markup, const TextStyle& style, float width = 0);

    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    /// The size that it was set at, which shrinking may have lowered.
    float Size() const { return _size; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// Width and height of the lines as set.
    Vec2 Extent() const { return _extent; }
    /// Whether it fits its box at `Size`.
    bool Fits() const { return _fits; }

private:
    struct Line {
        std::size_t First, End;
        float Width;
    };

    /// Breaks the characters into lines at that size; true when they fit the box.
    bool Break(Fonts& fonts, const TextStyle& style, float size, Vec2 box, bool wrap);
    void Place(Fonts& fonts, const TextStyle& style, Vec2 box);
    float HeightOf(const Fonts& fonts, const TextStyle& style, float size, std::size_t lines) const;

    std::vector<StyledCharacter> _characters;
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _glyphs;
    float _size = 0;
    Vec2 _extent{0};
    bool _fits = true;
};

}  // namespace Platform
