#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

/// A rectangle of the canvas, placed in its parent's rectangle. Its anchors are points of the parent's rectangle
/// from (0, 0) at the lower left to (1, 1) at the upper right. Where an axis's two anchors meet, `size` is its
/// width or height; where they differ, the element spans the distance between them plus `size`, so [-48, -48] with
/// anchors at (0, 0) and (1, 1) keeps 24 units inside the parent all round. The pivot is the point of its own
/// rectangle that lies at the anchors' matching point plus `position`; the layout puts the object's local position
/// there, so scaling and turning the object work round the pivot. Screen units; the origin is at the lower left.
class Element : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 Position() const { return _position; }
    Vec2 SizeDelta() const { return _size; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetPosition(Vec2 position);
    void SetSize(Vec2 size);
    /// Makes both anchors this point.
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    /// Fills the parent's rectangle.
    void Stretch();

    /// Its rectangle as last laid out, in its object's own space, where the pivot is the origin.
    const Rect& LocalRect() const { return _rect; }
    /// The rectangle that it covers on the screen as last laid out, along the screen's axes.
    Rect ScreenRect() const;
    Vec2 Size() const { return _rect.Size(); }
    /// Moves it so that its pivot lands on that screen point, as its parent now lies.
    void PlaceAt(Vec2 screenPoint);
    /// Whether a screen point lies on it.
    bool Contains(Vec2 screenPoint) const;
    /// From screen units to its own space.
    Vec2 ToLocal(Vec2 screenPoint) const;

    /// A layout group leaves it where it is.
    bool IgnoresLayout() const { return _ignoreLayout; }

    /// Works out its rectangle in a parent's rectangle, which lies in the parent's space, and puts its object at its
    /// pivot. The canvas calls this every frame.
    void Arrange(const Rect& parentRect);
    /// The rectangle that it gets in a parent's rectangle.
    Rect PlaceIn(const Rect& parentRect, Vec2& pivotPoint) const;

    /// Makes it cover a rectangle of its own space, as the root of a canvas covers the screen.
    void Cover(const Rect& rect) {
        _rect = rect;
        _parentRect = rect;
    }

    FIELDS(Element, (Component), _anchorMin, _anchorMax, _pivot, _position, _size, _ignoreLayout);

private:
    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f}, _position{0}, _size{100};
    bool _ignoreLayout = false;
    Rect _rect;
    Rect _parentRect;
};

/// The root of a canvas: its object covers the whole screen, whatever its element says. Canvases are drawn in the
/// order of `order`, then of their coming, and the later ones lie on top and take touches first.
class Canvas : public Component {
public:
    int Order() const { return _order; }

    FIELDS(Canvas, (Component), _order);

private:
    void OnEnable() override;
    void OnDisable() override;

    int _order = 0;
};

/// Fades everything below it, and can stop it taking touches. Alphas of nested groups multiply; alpha 0 still takes
/// touches.
class Group : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// Controls below it work only while every group above them is interactable.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When off, touches pass through everything below it.
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }

    FIELDS(Group, (Component), _alpha, _interactable, _takesTouches);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _takesTouches = true;
};

/// Cuts what lies below it to its rectangle, in drawing and in touches.
class Clip : public Component {
    FIELDS(Clip, (Component));
};

/// Whether every group above an object lets its controls work.
bool IsInteractableAt(const Object& object);

}  // namespace Platform
