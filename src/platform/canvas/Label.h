#pragma once

#include <string>

#include "platform/canvas/Graphic.h"
#include "platform/text/TextLayout.h"

namespace Platform {

/// Text in its element, with colour tags (see `ParseRichText`), wrapping, alignment, shrinking to fit and an outline.
class Label : public Graphic {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetAlign(TextAlign align) { _align = align; }
    void SetMarkup(bool markup) { _markup = markup; }

    void Paint(CanvasDrawing& drawing, CanvasSystem& canvas, float alpha) override;
    /// As last set; empty until it is first laid out.
    const TextLayout& Laid() const { return _layout; }
    /// Sets the text now if anything changed since the last time.
    const TextLayout& LayOut(CanvasSystem& canvas);
    /// The size that its text would take up, wrapped at `width` when that is above 0.
    Vec2 Measure(CanvasSystem& canvas, float width);
    /// The size of another text in its style, unwrapped.
    Vec2 MeasureText(CanvasSystem& canvas, std::string_view text);

    FIELDS(Label, (Graphic), _text, _size, _bold, _align, _anchor, _wrap, _smallestSize, _lineSpacing, _outline,
           _outlineWidth, _markup);

private:
    TextStyle Style() const;

    std::string _text;
    float _size = 36;
    bool _bold = false;
    TextAlign _align = TextAlign::Center;
    TextAnchor _anchor = TextAnchor::Middle;
    bool _wrap = true;
    float _smallestSize = 0;
    float _lineSpacing = 1;
    Color _outline{0, 0, 0, 0};
    /// In screen units.
    float _outlineWidth = 0;
    /// Whether colour tags colour the text or show as they stand.
    bool _markup = true;

    TextLayout _layout;
    TextLayout _measuring;
    // What was last measured, which fitting asks for every frame.
    std::string _measuredText;
    TextStyle _measuredStyle;
    float _measuredWidth = -1;
    Vec2 _measured{0};
    TextStyle _laidStyle;
    Vec2 _laidBox{-1};
    std::string _laidText;
    bool _laid = false;
};

}  // namespace Platform
