#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/reactive/Property.h"
#include "platform/reactive/Stream.h"

namespace Platform {

/// One finger on the canvas, in screen units.
struct Pointer {
    int FingerId = 0;
    Vec2 Position{0};
    /// Where it came down.
    Vec2 Start{0};
    /// Since the last frame.
    Vec2 Moved{0};
};

/// A component that the canvas tells about the fingers that came down on its element or below it. The nearest one
/// above the graphic that was touched gets the finger; once the finger has moved further than a tap would, the
/// nearest one that drags takes it over, and the first is told that it is cancelled.
class Touchable : public Component {
public:
    virtual void OnPress(const Pointer& pointer) = 0;
    virtual void OnMove(const Pointer&) {}
    /// `inside` tells whether it lies over the element that took the press; `cancelled` that the press does not count.
    virtual void OnRelease(const Pointer& pointer, bool inside, bool cancelled) = 0;
    /// Whether it takes a finger over that has moved, as a scroll view does.
    virtual bool Drags() const { return false; }
    /// Whether it can take a finger now.
    virtual bool Accepts() const { return IsInteractableAt(GetObject()); }
};

/// Calls `Clicked` when a finger comes down and goes up on it. It looks pressed while the finger is on it: its
/// graphic takes the pressed tint and its object shrinks a little.
class Button : public Touchable {
public:
    const Stream<>& Clicked() const { return _clicked; }
    /// A button that is not interactable shows its disabled tint and takes no clicks.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _pressed; }
    /// Clicks it as a finger would, if it can be clicked.
    void Click();

    bool Accepts() const override { return _interactable && Touchable::Accepts(); }
    void OnPress(const Pointer& pointer) override;
    void OnMove(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer, bool inside, bool cancelled) override;

    FIELDS(Button, (Touchable), _target, _pressedTint, _disabledTint, _pressedScale, _interactable);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);
    void ShowState();

    Graphic* _target = nullptr;
    Color _pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color _disabledTint{0.55f, 0.55f, 0.6f, 0.8f};
    float _pressedScale = 0.94f;
    bool _interactable = true;
    bool _pressed = false;
    Vec3 _normalScale{1};
    Stream<> _clicked;
};

/// A button that switches between on and off; `mark` is shown only while it is on.
class Toggle : public Button {
public:
    const Property<bool>& IsOn() const { return _isOn; }
    /// Also before the toggle is created, as on a panel that has not been opened yet: creation keeps it.
    void SetOn(bool on) {
        _on = on;
        _isOn.Set(on);
    }

    FIELDS(Toggle, (Button), _mark, _on);

private:
    void OnCreate() override;

    Object* _mark = nullptr;
    bool _on = false;
    Property<bool> _isOn;
};

}  // namespace Platform
