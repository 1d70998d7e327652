#pragma once

#include <optional>
#include <vector>

#include "platform/canvas/Element.h"
#include "platform/container/Participants.h"
#include "platform/core/Handle.h"
#include "platform/reactive/Stream.h"
#include "platform/scene/Component.h"
#include "records/Namespaces.h"

namespace Platform {
class CanvasSystem;
class Input;
}  // namespace Platform

class TouchUI2DRaycaster;

/// A touch target of the battle's interface: the rectangle of its element, read by the touch raycasters rather than
/// by the canvas. Near its centre lies a dead zone, inside which holding reports the centre itself.
class Touch2dCollider final : public ::Platform::Component {
public:
    void Construct(::Platform::All<TouchUI2DRaycaster> touchUI2DRaycasters);

    const ::Platform::Stream<::Platform::Vec2>& OnPointerDown() const { return _onPointerDown; }
    const ::Platform::Stream<>& OnRelease() const { return _onRelease; }
    const ::Platform::Stream<::Platform::Vec2>& OnPointerEnter() const { return _onPointerEnter; }
    const ::Platform::Stream<::Platform::Vec2>& OnPointerExit() const { return _onPointerExit; }
    const ::Platform::Stream<::Platform::Vec2>& OnDrag() const { return _onDrag; }
    const ::Platform::Stream<::Platform::Vec2>& OnHold() const { return _onHold; }
    const ::Platform::Stream<::Platform::Vec2>& OnHoldInside() const { return _onHoldInside; }
    const ::Platform::Stream<::Platform::Vec2>& OnDragInside() const { return _onDragInside; }

    void PointerDown(::Platform::Vec2 position) { _onPointerDown.Emit(position); }
    void PointerUp() { _onRelease.Emit(); }
    void PointerEnter(::Platform::Vec2 position) { _onPointerEnter.Emit(position); }
    void PointerExit(::Platform::Vec2 position) { _onPointerExit.Emit(position); }
    void PointerHold(::Platform::Vec2 position) { _onHold.Emit(position); }
    void PointerHoldInside(::Platform::Vec2 position) { _onHoldInside.Emit(position); }
    void PointerDrag(::Platform::Vec2 position) { _onDrag.Emit(position); }
    void PointerDragInside(::Platform::Vec2 position) { _onDragInside.Emit(position); }

    /// Its rectangle on the screen.
    ::Platform::Rect Collider() const;
    /// As its element is laid out now.
    float DeadZoneScreenRadius() const;

    FIELDS(Touch2dCollider, (Component), _deadZoneRatio);

private:
    void OnCreate() override;
    void OnDestroy() override;

    ::Platform::Stream<::Platform::Vec2> _onPointerDown;
    ::Platform::Stream<> _onRelease;
    ::Platform::Stream<::Platform::Vec2> _onPointerEnter, _onPointerExit, _onDrag, _onHold, _onHoldInside,
        _onDragInside;
    float _deadZoneRatio = 0;
    std::vector<::Platform::Handle<TouchUI2DRaycaster>> _touchUI2DRaycasters;
    ::Platform::Element* _collider = nullptr;
};

namespace Game::UI::TouchUI2D::Raycaster {

/// Where the followed finger is, and the target under it.
struct TouchHit {
    Vec2 ScreenPosition{0};
    Touch2dCollider* Collider = nullptr;
};

}  // namespace Game::UI::TouchUI2D::Raycaster

/// Follows one finger over the battle's touch targets once a frame, after the frame's updates, and turns its
/// movement into the pressed target's events. A touch that lies on the interface canvas counts as none.
class TouchUI2DRaycaster final : public ::Platform::Tracked, public ::Platform::LateTicker {
public:
    using TouchHit = ::Game::UI::TouchUI2D::Raycaster::TouchHit;

    /// Follows the first finger.
    explicit TouchUI2DRaycaster(::Platform::Input& input, ::Platform::CanvasSystem* canvas = nullptr);
    ~TouchUI2DRaycaster() override;

    void LateTick() override;

    void AddCollider(Touch2dCollider& collider);
    void RemoveCollider(Touch2dCollider& collider);
    /// Lets go of the target if it is the one under the finger, without a release; a finger still down presses
    /// again in the next frame.
    void ForgetTouch(Touch2dCollider& collider);

    bool TouchPresents() const;
    ::Platform::Vec2 LastTouchPosition() const { return _lastTouchPosition; }
    bool GetTouchPosition(::Platform::Vec2& position);
    bool TryTouch(TouchHit& hit);

    bool IsPressed() const { return _pressed.has_value(); }

private:
    /// The state of a press, from the frame the finger came down on a target.
    struct Pressed {
        ::Platform::Handle<Touch2dCollider> FirstCollider;
        ::Platform::Handle<Touch2dCollider> LastTouched;
        std::optional<::Platform::Vec2> LastScreenPosition;
        ::Platform::Vec2 FirstColliderScreenCenter{0};
        bool WereOutOfDeadZone = false;
    };

    void UpdateNormal();
    void UpdatePressed(Pressed& pressed);

    ::Platform::Input& _input;
    ::Platform::CanvasSystem* _canvas;
    std::vector<::Platform::Handle<Touch2dCollider>> _touchColliders;
    ::Platform::Vec2 _lastTouchPosition{0};
    int _touchFingerId = 0;
    std::optional<Pressed> _pressed;
};
