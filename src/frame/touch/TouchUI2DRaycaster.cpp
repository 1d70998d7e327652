/*
 * Registers touch targets with the raycasters and turns one finger's movement into events on the
 * target it first pressed. Each LateTick either looks for a new press or carries on the current
 * one, and both paths find the finger and the topmost target through TryTouch. Hold, drag and
 * release go to the first target, while enter and exit go to whichever target the finger passes
 * over. Event handlers run in the middle of this and may end the press through ForgetTouch, so the
 * press state is checked again after them.
 */
#include "frame/touch/TouchUI2DRaycaster.h"

#include <algorithm>

#include "platform/canvas/CanvasSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"

using namespace Platform;

void Touch2dCollider::Construct(All<TouchUI2DRaycaster> touchUI2DRaycasters) {
    for (TouchUI2DRaycaster* raycaster : touchUI2DRaycasters) _touchUI2DRaycasters.emplace_back(raycaster);
}

// Construct must have run before this, since the registration goes through the raycasters it
// stored.
void Touch2dCollider::OnCreate() {
    _collider = &GetObject().Get<Element>();
    for (const auto& raycaster : _touchUI2DRaycasters) {
        if (raycaster) raycaster->AddCollider(*this);
    }
}

// Half the longer side times the ratio: a 200 by 100 rectangle with a ratio of 0.5 gives a radius
// of 50.
float Touch2dCollider::DeadZoneScreenRadius() const {
    const Rect rect = Collider();
    return std::max(rect.Width, rect.Height) / 2 * _deadZoneRatio;
}

void Touch2dCollider::OnDestroy() {
    for (const auto& raycaster : _touchUI2DRaycasters) {
        if (raycaster) raycaster->RemoveCollider(*this);
    }
}

// Before OnCreate there is no element, and the result is an empty rectangle.
Rect Touch2dCollider::Collider() const {
    return _collider ? _collider->ScreenRect() : Rect{};
}

TouchUI2DRaycaster::TouchUI2DRaycaster(Input& input, CanvasSystem* canvas) : _input(input), _canvas(canvas) {}

TouchUI2DRaycaster::~TouchUI2DRaycaster() = default;

void TouchUI2DRaycaster::AddCollider(Touch2dCollider& collider) {
    // Removing first prevents a double entry and moves a target that is added again to the end,
    // which is the top.
    RemoveCollider(collider);
    _touchColliders.emplace_back(&collider);
}

void TouchUI2DRaycaster::RemoveCollider(Touch2dCollider& collider) {
    std::erase_if(_touchColliders, [&](const Handle<Touch2dCollider>& each) { return !each || each == &collider; });
}

// A finger lifted in this frame is still among the input's touches, for the canvas's clicks; here it is gone, so that
// the pressed target hears of the lift in the frame of the lift.
bool TouchUI2DRaycaster::TouchPresents() const {
    return std::ranges::any_of(_input.Touches(), [](const Touch& touch) { return !touch.Ended; });
}

// Without a live finger both the result and the remembered position become zero. TryTouch skips
// this call when no touch is present, so the remembered position then stays as it was.
bool TouchUI2DRaycaster::GetTouchPosition(Vec2& position) {
    const Touch* touch = _input.FindTouch(_touchFingerId);
    if (touch && touch->Ended) touch = nullptr;
    position = touch ? touch->Position : Vec2(0);
    _lastTouchPosition = position;
    return touch != nullptr;
}

// True means that the finger is down and off the canvas elements, not that it hit something:
// hit.Collider may still be null.
bool TouchUI2DRaycaster::TryTouch(TouchHit& hit) {
    hit = {};
    Vec2 position;
    if (!TouchPresents() || !GetTouchPosition(position)) return false;
    if (_canvas && _canvas->IsOverElement(position)) return false;
    hit.ScreenPosition = position;
    // The target added last lies on top.
    for (auto each = _touchColliders.rbegin(); each != _touchColliders.rend(); ++each) {
        Touch2dCollider* target = each->Get();
        if (target && target->IsRunning() && target->Collider().Contains(position)) {
            hit.Collider = target;
            break;
        }
    }
    return true;
}

void TouchUI2DRaycaster::LateTick() {
    if (_pressed) {
        // Handlers may end the press, so the frame works on a copy.
        Pressed pressed = *_pressed;
        UpdatePressed(pressed);
    } else {
        UpdateNormal();
    }
}

void TouchUI2DRaycaster::UpdateNormal() {
    TouchHit hit;
    if (!TryTouch(hit) || !hit.Collider) return;
    hit.Collider->PointerDown(hit.ScreenPosition);
    // The centre is fixed at the press, so the dead zone does not follow an element that moves.
    // LastTouched starts empty, which makes the next frame send PointerEnter to the target under
    // the finger.
    _pressed = Pressed{.FirstCollider = hit.Collider, .FirstColliderScreenCenter = hit.Collider->Collider().Center()};
}

void TouchUI2DRaycaster::UpdatePressed(Pressed& pressed) {
    Touch2dCollider* first = pressed.FirstCollider.Get();
    TouchHit hit;
    // A target that has gone ends the press without a word.
    if (!first) {
        _pressed.reset();
        return;
    }
    // Sliding onto a canvas element ends the press just as a lift does, with a release but no
    // PointerExit.
    if (!TryTouch(hit)) {
        first->PointerUp();
        _pressed.reset();
        return;
    }
    const Vec2 position = hit.ScreenPosition;
    // Leaving the dead zone counts for the rest of the press. With the centre at (100, 100) and a
    // radius of 50, a finger at (130, 100) reports the centre; after a trip to (160, 100), the
    // same spot reports (130, 100).
    const bool inDeadZone = !pressed.WereOutOfDeadZone &&
                            Distance(pressed.FirstColliderScreenCenter, position) < first->DeadZoneScreenRadius();
    first->PointerHold(inDeadZone ? pressed.FirstColliderScreenCenter : position);
    if (hit.Collider == first) first->PointerHoldInside(position);
    if (!inDeadZone) {
        pressed.WereOutOfDeadZone = true;
        // The first frame of holding has no earlier position and so no drag. After that a drag
        // needs a move of at least one unit since the previous frame; smaller steps do not add up.
        if (pressed.LastScreenPosition && LengthSquared(position - *pressed.LastScreenPosition) >= 1) {
            if (hit.Collider == first) first->PointerDragInside(position);
            first->PointerDrag(position);
        }
    }
    // A handler above may have ended the press; going on would write into an empty optional.
    if (!_pressed) return;
    _pressed->WereOutOfDeadZone = pressed.WereOutOfDeadZone;
    Touch2dCollider* last = pressed.LastTouched.Get();
    // Exit comes before enter, and over empty space only the exit is sent.
    if (last && last != hit.Collider) last->PointerExit(position);
    if (hit.Collider && hit.Collider != last) hit.Collider->PointerEnter(position);
    // The enter and exit handlers may end the press too, and storing the copy would then bring it
    // back.
    if (!_pressed) return;
    pressed.LastTouched = hit.Collider;
    pressed.LastScreenPosition = position;
    *_pressed = pressed;
}

void TouchUI2DRaycaster::ForgetTouch(Touch2dCollider& collider) {
    // Compares with the target under the finger at the last completed update, not with the one
    // first pressed. Before the first such update nothing matches.
    if (_pressed && _pressed->LastTouched == &collider) _pressed.reset();
}
