/*
 * Breaks styled characters into lines and places their glyphs in a box. Set parses the text,
 * breaks it at the wanted size, searches for a smaller size if it does not fit, and then places
 * it. Measure stops after breaking and reports the size of the lines. Both overwrite the shared
 * characters and lines, so after Measure the line count describes the measured text while the
 * glyphs are still those of the last Set.
 */
#include "platform/text/TextLayout.h"

namespace Platform {
namespace {

/// Chinese, Japanese and Korean text breaks between any two characters.
bool BreaksAnywhere(char32_t character) {
    // The ranges take in kana and unified ideographs, Hangul syllables, compatibility ideographs,
    // and full-width and half-width forms.
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xAC00 && character <= 0xD7AF) ||
           (character >= 0xF900 && character <= 0xFAFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

// The ideographic space 0x3000 also lies in the range that breaks anywhere, so Break has to ask
// for spaces first.
bool IsSpace(char32_t character) {
    return character == ' ' || character == '\t' || character == 0x3000;
}

}  // namespace

void TextLayout::Set(Fonts& fonts, std::string_view markup, const TextStyle& style, Vec2 box) {
    ParseRichText(markup, style.Tint, _characters, style.Markup);
    _size = style.Size;
    _fits = Break(fonts, style, _size, box, style.Wrap);
    if (!_fits && style.SmallestSize > 0 && style.SmallestSize < style.Size) {
        // The largest size that fits, to a hundredth of the range.
        float low = style.SmallestSize, high = style.Size;
        // Each step halves the range, so seven leave 1/128 of it: between 20 and 36 the result is
        // within 0.125 of the limit.
        for (int step = 0; step < 7; ++step) {
            const float middle = (low + high) / 2;
            (Break(fonts, style, middle, box, style.Wrap) ? low : high) = middle;
        }
        // The last size tried may have been one that failed, so the lines are broken again at the
        // chosen one. If no tried size fitted, this is the smallest size, which has not been
        // tested yet.
        _size = low;
        _fits = Break(fonts, style, _size, box, style.Wrap);
    }
    Place(fonts, style, box);
}

Vec2 TextLayout::Measure(Fonts& fonts, std::string_view markup, const TextStyle& style, float width) {
    ParseRichText(markup, style.Tint, _characters, style.Markup);
    // A box height of 0 switches off the height check, and without a width there is no wrapping.
    Break(fonts, style, style.Size, {width, 0}, width > 0 && style.Wrap);
    float widest = 0;
    for (const Line& line : _lines) widest = std::max(widest, line.Width);
    return {std::ceil(widest), std::ceil(HeightOf(fonts, style, style.Size, _lines.size()))};
}

float TextLayout::HeightOf(const Fonts& fonts, const TextStyle& style, float size, std::size_t lines) const {
    const float scale = size / GlyphSheet::DrawnSize;
    // The count is unsigned, so lines - 1 would wrap round to a huge number for 0.
    if (lines == 0) return 0;
    return (fonts.Ascent() + fonts.Descent() + (lines - 1) * fonts.LineHeight() * style.LineSpacing) * scale;
}

// Goes through the characters once, keeping the running width and the last possible break. Widths
// are summed from advances at the given size, so nothing carries over between sizes and Set can
// call this repeatedly.
bool TextLayout::Break(Fonts& fonts, const TextStyle& style, float size, Vec2 box, bool wrap) {
    const float scale = size / GlyphSheet::DrawnSize;
    _lines.clear();
    bool fits = true;
    std::size_t first = 0;
    float width = 0;
    // The last place where the line may break, and the line's width before it.
    std::size_t breakAt = 0;
    float widthAtBreak = 0;
    const auto end = [&](std::size_t at, float lineWidth, std::size_t next) {
        // Lines are half-open ranges. A break counts only when it lies after the line's first
        // character, so 0 stands for none.
        _lines.push_back({first, at, lineWidth});
        first = next;
        breakAt = 0;
    };

    for (std::size_t at = 0; at < _characters.size(); ++at) {
        const char32_t character = _characters[at].Character;
        if (character == '\n') {
            end(at, width, at + 1);
            width = 0;
            continue;
        }
        const float advance = fonts.GlyphOf(character, style.Weight).Advance * scale;
        // Spaces never cause a wrap themselves; they may hang over the edge and are trimmed below.
        if (IsSpace(character)) {
            breakAt = at;
            widthAtBreak = width;
            width += advance;
            continue;
        }
        // The break lies before this character, so if it does not fit it moves to the next line
        // itself.
        if (BreaksAnywhere(character) && at > first) {
            breakAt = at;
            widthAtBreak = width;
        }
        // Requiring a character before this one gives each wrapped line at least one, even in a
        // box narrower than a glyph.
        if (wrap && width + advance > box.x && at > first) {
            if (breakAt > first) {
                // A space at the break belongs to neither line, whereas an ideograph there starts
                // the next one.
                const std::size_t next = IsSpace(_characters[breakAt].Character) ? breakAt + 1 : breakAt;
                end(breakAt, widthAtBreak, next);
                width = 0;
                // What already stood after the break moves to the new line, so its width is summed
                // afresh.
                for (std::size_t rest = next; rest < at; ++rest) {
                    width += fonts.GlyphOf(_characters[rest].Character, style.Weight).Advance * scale;
                }
            } else {
                // A word longer than the line.
                fits = false;
                end(at, width, at);
                width = 0;
            }
        }
        width += advance;
    }
    // Runs even for empty text, so there is at least one line.
    end(_characters.size(), width, _characters.size());

    for (Line& line : _lines) {
        // Trailing spaces are dropped from the width too, so they do not shift centred or
        // right-aligned lines.
        while (line.End > line.First && IsSpace(_characters[line.End - 1].Character)) {
            line.Width -= fonts.GlyphOf(_characters[--line.End].Character, style.Weight).Advance * scale;
        }
        // Half a unit of slack absorbs rounding in the summed widths. Unwrapped text in a box
        // without width has no limit to exceed.
        if (line.Width > box.x + 0.5f && (wrap || box.x > 0)) fits = false;
    }
    if (box.y > 0 && HeightOf(fonts, style, size, _lines.size()) > box.y + 0.5f) fits = false;
    return fits;
}

void TextLayout::Place(Fonts& fonts, const TextStyle& style, Vec2 box) {
    const float scale = _size / GlyphSheet::DrawnSize;
    const float height = HeightOf(fonts, style, _size, _lines.size());
    // Y points up, so this is the height of the text's upper edge. Text 40 high in the middle of a
    // box of 100 starts at 70, with 30 free above and below.
    const float top = style.Anchor == TextAnchor::Top      ? box.y
                      : style.Anchor == TextAnchor::Bottom ? height
                                                           : (box.y + height) / 2;
    _glyphs.clear();
    _extent = {0, height};
    float baseline = top - fonts.Ascent() * scale;
    for (const Line& line : _lines) {
        _extent.x = std::max(_extent.x, line.Width);
        const float share = style.Align == TextAlign::Left ? 0 : style.Align == TextAlign::Center ? 0.5f : 1;
        // For a line wider than its box this is negative when centred or right-aligned, so it
        // sticks out on both sides or on the left.
        float pen = (box.x - line.Width) * share;
        for (std::size_t at = line.First; at < line.End; ++at) {
            const StyledCharacter& styled = _characters[at];
            const Glyph& glyph = fonts.GlyphOf(styled.Character, style.Weight);
            // Glyphs without an area, such as a space, yield no quad but still move the pen.
            if (glyph.Size.x > 0) {
                const Vec2 corner = Vec2(pen, baseline) + glyph.Offset * scale;
                _glyphs.push_back({{corner.x, corner.y, glyph.Size.x * scale, glyph.Size.y * scale},
                                   glyph.Corner,
                                   glyph.Size,
                                   styled.Tint});
            }
            pen += glyph.Advance * scale;
        }
        baseline -= fonts.LineHeight() * style.LineSpacing * scale;
    }
}

}  // namespace Platform
