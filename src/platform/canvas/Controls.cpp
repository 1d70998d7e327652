/*
 * Turns a finger's press, move and release into a button's look and its clicks. ShowPressed keeps
 * scale and tint in step, and a release clicks only if the button still accepts then. A toggle
 * listens to its own click stream, so Click() flips it as a finger does.
 */
#include "platform/canvas/Controls.h"

#include "platform/scene/Object.h"

namespace Platform {

void Button::OnCreate() {
    if (!_target) _target = GetObject().Find<Graphic>();
    ShowState();
}

void Button::OnDisable() {
    ShowPressed(false);
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) ShowPressed(false);
    ShowState();
}

void Button::Click() {
    if (Accepts()) _clicked.Emit();
}

void Button::ShowState() {
    if (_target) _target->SetStateTint(!_interactable ? _disabledTint : _pressed ? _pressedTint : Color{});
}

void Button::ShowPressed(bool pressed) {
    // Without this return a second press would store the shrunk scale as the normal one, and the
    // button would stay small.
    if (_pressed == pressed) return;
    Object& object = GetObject();
    if (pressed) {
        _normalScale = object.LocalScale();
        object.SetLocalScale(_normalScale * _pressedScale);
    } else {
        object.SetLocalScale(_normalScale);
    }
    _pressed = pressed;
    ShowState();
}

void Button::OnPress(const Pointer&) {
    ShowPressed(true);
}

void Button::OnMove(const Pointer& pointer) {
    // The look follows the finger, against the size that it had before it shrank.
    if (const Element* element = GetObject().Find<Element>()) {
        // A pressed button's space is shrunk: a finger 47 units from the pivot reads as 50 at
        // scale 0.94, and the factor brings it back to 47, so the look does not flicker at the
        // rim.
        const Vec2 local = element->ToLocal(pointer.Position) * _pressedScale / (_pressed ? 1.0f : _pressedScale);
        const Rect& rect = element->LocalRect();
        const bool inside =
            local.x >= rect.X && local.y >= rect.Y && local.x <= rect.Max().x && local.y <= rect.Max().y;
        ShowPressed(inside);
    }
}

void Button::OnRelease(const Pointer&, bool inside, bool cancelled) {
    ShowPressed(false);
    if (inside && !cancelled && Accepts()) _clicked.Emit();
}

void Toggle::OnCreate() {
    Button::OnCreate();
    // Set before subscribing, as the handler writes the property's value back into `_on`.
    _isOn.Set(_on);
    Own(_isOn.Subscribe([this](bool on) {
        _on = on;
        if (_mark) _mark->SetActive(on);
    }));
    Own(Clicked().Subscribe([this] { _isOn.Set(!_isOn.Value()); }));
}

}  // namespace Platform
