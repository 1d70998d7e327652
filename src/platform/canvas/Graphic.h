#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/canvas/Element.h"

namespace Platform {

class CanvasDrawing;
class CanvasSystem;
class Picture;

/// Something that the canvas draws in its object's element, and that can take touches there.
class Graphic : public Component {
public:
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    /// Its tint as drawn: `Tint` times the tint that a control gives it to show its state.
    Color ShownTint() const { return _tint * _stateTint; }
    const Color& StateTint() const { return _stateTint; }
    void SetStateTint(const Color& tint) { _stateTint = tint; }
    float Alpha() const { return _tint.A; }
    void SetAlpha(float alpha) { _tint.A = alpha; }
    /// Whether a touch on it stops there, whatever its alpha.
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }

    Element& GetElement() const { return *_element; }
    /// Adds its quads; `alpha` is that of the groups above it.
    virtual void Paint(CanvasDrawing& drawing, CanvasSystem& canvas, float alpha) = 0;
    /// Whether a point of its own space takes a touch; by default anywhere in its rectangle.
    virtual bool Hits(Vec2 localPoint, CanvasSystem& canvas);

    FIELDS(Graphic, (Component), _tint, _takesTouches);

protected:
    void OnCreate() override;

private:
    Color _tint;
    Color _stateTint;
    bool _takesTouches = true;
    Element* _element = nullptr;
};

/// A sprite, a picture made at run time, or without either a box with rounded corners, in its element.
class Image : public Graphic {
public:
    enum class Kind {
        /// Stretched over the rectangle.
        Simple,
        /// Nine parts: the corners keep their size and the edges and the middle stretch.
        Sliced,
        /// Only a share of it shows, by `fillAmount`.
        Filled,
    };
    NESTED_ENUM_NAMES(Kind, Simple, Sliced, Filled);
    enum class Fill { Horizontal, Vertical, Radial };
    NESTED_ENUM_NAMES(Fill, Horizontal, Vertical, Radial);

    const std::string& Sprite() const { return _sprite; }
    /// A sprite's name, as in the sprites folder; an unknown one draws nothing and is logged once.
    void SetSprite(std::string name) { _sprite = std::move(name); }
    /// A picture written by texels or drawn by a camera takes the sprite's place.
    void SetPicture(std::shared_ptr<Picture> picture) { _picture = std::move(picture); }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetKind(Kind kind) { _kind = kind; }
    void SetFill(Fill fill) { _fill = fill; }
    /// A touch counts only where the texel's alpha reaches this; 0 takes the whole rectangle.
    void SetHitAlpha(float threshold) { _hitAlpha = threshold; }

    void Paint(CanvasDrawing& drawing, CanvasSystem& canvas, float alpha) override;
    bool Hits(Vec2 localPoint, CanvasSystem& canvas) override;

    FIELDS(Image, (Graphic), _sprite, _kind, _fill, _fillAmount, _fillFrom, _clockwise, _border, _preserveAspect,
           _hitAlpha, _corner, _softness, _edgeTint, _radial, _bottomTint);

private:
    /// The part of the rectangle that the picture takes when it keeps its proportions.
    Rect Placed(Vec2 pictureSize) const;
    void PaintSliced(CanvasDrawing& drawing, const Rect& area, Vec4 uv, Vec2 texels, Color tint, int page);
    void PaintFilled(CanvasDrawing& drawing, const Rect& area, Vec4 uv, Color tint, int page);

    std::string _sprite;
    std::shared_ptr<Picture> _picture;
    Kind _kind = Kind::Simple;
    Fill _fill = Fill::Horizontal;
    float _fillAmount = 1;
    /// For a linear fill, 0 grows from the left or bottom and 1 from the right or top; for a radial one, the
    /// starting angle in degrees, counted clockwise from the top.
    float _fillFrom = 0;
    bool _clockwise = true;
    /// A sliced sprite's edges in its texels: left, bottom, right, top.
    Vec4 _border{0};
    bool _preserveAspect = false;
    float _hitAlpha = 0;
    /// Without a sprite or picture: the radius of the box's corners, and how far its edge blurs, for shadows.
    float _corner = 0;
    float _softness = 0;
    /// The box's colour at its rim, for a radial fill from `tint` in the middle.
    std::optional<Color> _edgeTint;
    bool _radial = false;
    /// The colour at the bottom, for a linear fill from `tint` at the top.
    std::optional<Color> _bottomTint;
};

}  // namespace Platform
