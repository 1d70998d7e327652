/*
 * Moves a content element under a finger, the wheel or its own momentum, and reports each move. A
 * press remembers where finger and content were, moves place the content relative to that, and
 * after the release OnFrame glides it on or springs it back. Every path sets the position through
 * Place, after checking that there is content, which Place itself does not.
 */
#include "platform/canvas/ScrollView.h"

#include "platform/scene/Object.h"

namespace Platform {

Vec2 ScrollView::Range() const {
    const Element* own = GetObject().Find<Element>();
    if (!_content || !own) return Vec2(0);
    // Content smaller than the view has a range of 0, so it rests at its start.
    return glm::max(_content->Size() - own->Size(), Vec2(0));
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Vec2 range = Range();
    // The content hangs from the upper left: it moves left and up as it scrolls.
    const Vec2 allowed = glm::clamp(position, Vec2(-range.x, 0), Vec2(0, range.y));
    return position - allowed;
}

Vec2 ScrollView::Scrolled() const {
    if (!_content) return Vec2(0);
    const Vec2 range = Range(), position = _content->Position();
    return {range.x > 0 ? Clamp01(-position.x / range.x) : 0, range.y > 0 ? Clamp01(position.y / range.y) : 0};
}

void ScrollView::Place(Vec2 position) {
    // An unchanged position tells nobody, so OnFrame can call this at rest without flooding the
    // listeners.
    if (position == _content->Position()) return;
    _content->SetPosition(position);
    _changed.Emit(Scrolled());
}

void ScrollView::ScrollTo(Vec2 share) {
    if (!_content) return;
    const Vec2 range = Range();
    _velocity = Vec2(0);
    Place({_horizontal ? -Clamp01(share.x) * range.x : _content->Position().x,
           _vertical ? Clamp01(share.y) * range.y : _content->Position().y});
}

void ScrollView::OnPress(const Pointer& pointer) {
    if (!_content) return;
    _dragged = true;
    _grabbedAt = pointer.Position;
    _contentAtGrab = _content->Position();
    _velocity = Vec2(0);
}

void ScrollView::OnMove(const Pointer& pointer) {
    if (!_dragged || !_content) return;
    const Vec2 axes(_horizontal ? 1 : 0, _vertical ? 1 : 0);
    Vec2 wanted = _contentAtGrab + (pointer.Position - _grabbedAt) * axes;
    // Past an end the content follows the finger only half as far.
    wanted -= Overshoot(wanted) * 0.5f;
    const float delta = std::max(Clock().RealDelta(), 1e-4f);
    // Moves 60 percent of the way to the newest speed, so that one jerky frame does not decide the
    // glide.
    _velocity = Lerp(_velocity, pointer.Moved * axes / delta, 0.6f);
    // Told last, so that a listener that puts it back and stops it is not overruled.
    Place(wanted);
}

void ScrollView::OnRelease(const Pointer&, bool, bool) {
    _dragged = false;
    if (!_inertia) _velocity = Vec2(0);
}

void ScrollView::Wheel(float notches) {
    if (!_content) return;
    // With both axes on, the wheel turns the vertical one.
    const Vec2 step = _vertical ? Vec2(0, -notches * _wheelStep) : Vec2(notches * _wheelStep, 0);
    const Vec2 wanted = _content->Position() + step;
    _velocity = Vec2(0);
    Place(wanted - Overshoot(wanted));
}

void ScrollView::OnFrame() {
    if (_dragged || !_content) return;
    const float delta = Clock().RealDelta();
    Vec2 position = _content->Position();
    const Vec2 over = Overshoot(position);
    for (int axis = 0; axis < 2; ++axis) {
        if (over[axis] != 0) {
            // Springs back, most of the way within the spring time.
            position[axis] -= over[axis] * std::min(1.0f, 1 - std::exp(-3 * delta / std::max(_springTime, 1e-3f)));
            if (const float left = Overshoot(position)[axis]; std::abs(left) < 0.5f) position[axis] -= left;
            _velocity[axis] = 0;
        } else if (_velocity[axis] != 0) {
            position[axis] += _velocity[axis] * delta;
            // The power of the frame time makes the slowing independent of the frame rate: at
            // 0.135, a speed of 1000 falls to 135 after a second.
            _velocity[axis] *= std::pow(_deceleration, delta);
            if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
        }
    }
    Place(position);
}

}  // namespace Platform
