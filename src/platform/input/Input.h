#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace Platform {

enum class Key {
    A,
    D,
    S,
    V,
    W,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Space,
    Enter,
    Escape,
    Backspace,
    Delete,
    LeftControl,
    LeftShift,
    K,
    Digit1,
    Digit2,
    Count
};

/// One finger during one frame. A touch lasts at least two frames: it never begins and ends in the same one.
struct Touch {
    /// The lowest number that was free when the finger came down, so a lone finger is always 0.
    int FingerId = 0;
    glm::vec2 Position{};
    bool Began = false;
    /// Lifted in this frame; the touch is gone in the next.
    bool Ended = false;
    /// Ended by the system rather than by the player, so it must not count as a click.
    bool Cancelled = false;
};

/// One step of typing: a key that went down (or repeated), or else some text.
struct Keystroke {
    std::optional<Key> Pressed;
    std::string Text;
};

struct WheelTurn {
    glm::vec2 Position{};
    /// Positive away from the player.
    float Notches = 0;
};

/// What the player does in this frame, free of any device: the window feeds it, and so do tests.
/// Points are in screen units with the origin at the lower left. The mouse is a finger like any other.
class Input {
public:
    /// Tells one physical pointer from another.
    using Device = std::int64_t;
    static constexpr Device Mouse = -1;

    // Feeding. Everything takes effect at the next `BeginFrame`.
    void Press(Device device, glm::vec2 position);
    /// Ignored unless the device is pressed.
    void Move(Device device, glm::vec2 position);
    void Release(Device device, glm::vec2 position);
    /// May be called again while the key is down, for key repeat.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void Type(std::string_view utf8);
    void TurnWheel(glm::vec2 position, float notches);
    /// Lets go of every finger and key, as when the window loses the focus.
    void CancelAll();

    /// Makes what was fed since the last call the state of the new frame.
    void BeginFrame();

    /// In the order they began.
    std::span<const Touch> Touches() const { return _touches; }
    const Touch* FindTouch(int fingerId) const;
    bool IsHeld(Key key) const { return _held[static_cast<std::size_t>(key)]; }
    /// Whether the key went down in this frame.
    bool WasPressed(Key key) const { return _pressed[static_cast<std::size_t>(key)]; }
    /// "Horizontal" (A, D and the arrows) or "Vertical" (S, W and the arrows): -1, 0 or 1. Throws for other names.
    float Axis(std::string_view name) const;
    std::span<const Keystroke> Keystrokes() const { return _keystrokes; }
    const WheelTurn& Wheel() const { return _wheel; }

    /// True while a text field has the focus; the window then turns on text entry.
    bool WantsText() const { return _wantsText; }
    void SetWantsText(bool wanted) { _wantsText = wanted; }

private:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    /// The touch of the device that is still down, if any.
    Touch* TouchOf(Device device);

    /// Each applies one event, or answers false when it has to wait for the next frame.
    std::vector<std::function<bool(Input&)>> _queue;
    std::vector<Touch> _touches;
    std::vector<Device> _deviceOfFinger;
    Keys _held;
    Keys _pressed;
    std::vector<Keystroke> _keystrokes;
    WheelTurn _wheel;
    bool _wantsText = false;
};

}  // namespace Platform
