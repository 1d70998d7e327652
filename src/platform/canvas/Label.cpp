/*
 * Turns a label's text into glyph quads, and answers how large a text would be. Painting goes
 * through LayOut, which sets the text again only when the text, the style or the element's size
 * differs from last time. Measuring uses a second layout with its own memory, so asking for a size
 * leaves the painted glyphs alone. The setters just store values; the comparisons find the change
 * at the next call.
 */
#include "platform/canvas/Label.h"

#include "platform/canvas/CanvasDrawing.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/scene/Object.h"

namespace Platform {

void Label::SetText(std::string text) {
    _text = std::move(text);
}

// The graphic's own tint stays out of the style and is multiplied in by Paint, so a change of
// colour alone needs no new layout.
TextStyle Label::Style() const {
    return {.Size = _size,
            .Weight = _bold ? FontWeight::Bold : FontWeight::Regular,
            .Align = _align,
            .Anchor = _anchor,
            .Wrap = _wrap,
            .SmallestSize = _smallestSize,
            .LineSpacing = _lineSpacing,
            .Tint = Color{},
            .Markup = _markup};
}

const TextLayout& Label::LayOut(CanvasSystem& canvas) {
    const TextStyle style = Style();
    const Vec2 box = GetElement().Size();
    if (!_laid || _laidText != _text || _laidStyle != style || _laidBox != box) {
        _layout.Set(canvas.GetFonts(), _text, style, box);
        _laidText = _text;
        _laidStyle = style;
        _laidBox = box;
        _laid = true;
    }
    return _layout;
}

Vec2 Label::Measure(CanvasSystem& canvas, float width) {
    const TextStyle style = Style();
    if (_measuredWidth != width || _measuredText != _text || _measuredStyle != style) {
        _measured = _measuring.Measure(canvas.GetFonts(), _text, style, width);
        _measuredText = _text;
        _measuredStyle = style;
        _measuredWidth = width;
    }
    return _measured;
}

Vec2 Label::MeasureText(CanvasSystem& canvas, std::string_view text) {
    // Forgets the remembered width, so that the next Measure at a width of 0 or more works afresh
    // instead of answering from the last result.
    _measuredWidth = -1;
    return _measuring.Measure(canvas.GetFonts(), text, Style());
}

void Label::Paint(CanvasDrawing& drawing, CanvasSystem& canvas, float alpha) {
    if (_text.empty()) return;
    const TextLayout& layout = LayOut(canvas);
    const Mat4& matrix = GetObject().Matrix();
    const Rect& rect = GetElement().LocalRect();
    const float sheetScale = GlyphSheet::DrawnSize / layout.Size();
    Color outline = _outline;
    outline.A *= alpha;
    CanvasDrawing::Quad quad;
    quad.Shade = CanvasShade::Glyph;
    quad.Edge = ToTexel(outline);
    // The outline's width in sheet texels, which the distances are measured in; the spread bounds it.
    quad.Shape = {std::min(_outlineWidth * sheetScale, GlyphSheet::Spread - 0.5f), 0, 0, 0};
    const float side = GlyphSheet::Side;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        Color tint = glyph.Tint * ShownTint();
        tint.A *= alpha;
        // A clear fill with a visible outline still gets its quad; the glyph is dropped when
        // neither would show.
        if (tint.A <= 0 && outline.A <= 0) continue;
        const Texel texel = ToTexel(tint);
        const Rect area{rect.X + glyph.Area.X, rect.Y + glyph.Area.Y, glyph.Area.Width, glyph.Area.Height};
        const Vec2 low = Vec2(glyph.Corner) / side, high = Vec2(glyph.Corner + glyph.Size) / side;
        // Corners run lower left, lower right, upper right, upper left, and the Uvs below must
        // keep that order or the glyph comes out twisted.
        quad.Corners = {Vec2(matrix * Vec4(area.Min(), 0, 1)), Vec2(matrix * Vec4(area.Max().x, area.Y, 0, 1)),
                        Vec2(matrix * Vec4(area.Max(), 0, 1)), Vec2(matrix * Vec4(area.X, area.Max().y, 0, 1))};
        quad.Uvs = {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
        quad.Tints = {texel, texel, texel, texel};
        drawing.Add(quad);
    }
}

}  // namespace Platform
