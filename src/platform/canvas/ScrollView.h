#pragma once

#include "platform/canvas/Controls.h"

namespace Platform {

/// Lets a finger drag its content about inside its own rectangle, which clips it. Let go, the content glides on and
/// slows down; dragged past its ends, it springs back.
class ScrollView : public Touchable {
public:
    /// How far it has scrolled on each axis, from 0 at the start (left, top) to 1 at the end.
    Vec2 Scrolled() const;
    void ScrollTo(Vec2 share);
    /// Tells where it has scrolled to, as `Scrolled` does, whenever its content moves: by a finger, the wheel, its
    /// glide or spring, or `ScrollTo`.
    const Stream<Vec2>& Changed() const { return _changed; }
    Vec2 Velocity() const { return _velocity; }

    void OnPress(const Pointer& pointer) override;
    void OnMove(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer, bool inside, bool cancelled) override;
    bool Drags() const override { return true; }
    bool Accepts() const override { return true; }
    /// Turns of the wheel over it scroll it too.
    void Wheel(float notches);

    FIELDS(ScrollView, (Touchable), _content, _horizontal, _vertical, _inertia, _deceleration, _springTime, _wheelStep);

private:
    void OnFrame() override;
    /// How far the content lies past the ends it may reach, per axis.
    Vec2 Overshoot(Vec2 position) const;
    Vec2 Range() const;
    void Place(Vec2 position);

    Element* _content = nullptr;
    bool _horizontal = false;
    bool _vertical = true;
    bool _inertia = true;
    /// The share of its speed that the content keeps after a second of gliding.
    float _deceleration = 0.135f;
    float _springTime = 0.1f;
    float _wheelStep = 120;
    bool _dragged = false;
    Vec2 _velocity{0};
    Vec2 _grabbedAt{0};
    Vec2 _contentAtGrab{0};
    Stream<Vec2> _changed;
};

}  // namespace Platform
