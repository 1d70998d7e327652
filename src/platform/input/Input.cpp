/*
 * Turns device events into a state that stays the same for a whole frame. Feeding methods only
 * queue closures; `BeginFrame` clears what belonged to the last frame, then runs the closures in
 * order until one answers that it must wait. That one and everything behind it, keys included,
 * stay queued for the next frame. A quick tap is thereby spread out: the press shows in one frame,
 * the release in the next, and the touch is gone in the third.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Platform {

void Input::Press(Device device, glm::vec2 position) {
    _queue.push_back([=](Input& input) {
        // A second press from a device that is already down is dropped.
        if (input.TouchOf(device)) return true;
        // A quick second tap waits until the first has gone, so that it is finger 0 again.
        if (std::ranges::any_of(input._touches, &Touch::Ended)) return false;

        int finger = 0;
        while (input.FindTouch(finger)) ++finger;
        input._touches.push_back({.FingerId = finger, .Position = position, .Began = true});
        input._deviceOfFinger.resize(std::max<std::size_t>(input._deviceOfFinger.size(), finger + 1));
        input._deviceOfFinger[finger] = device;
        return true;
    });
}

void Input::Move(Device device, glm::vec2 position) {
    _queue.push_back([=](Input& input) {
        Touch* touch = input.TouchOf(device);
        if (!touch) return true;
        // The first frame of a touch shows where the finger came down.
        if (touch->Began) return false;
        touch->Position = position;
        return true;
    });
}

void Input::Release(Device device, glm::vec2 position) {
    // The move brings the touch to its final position. It also waits while the touch is new, and
    // so holds back the release queued behind it.
    Move(device, position);
    _queue.push_back([=](Input& input) {
        if (Touch* touch = input.TouchOf(device)) touch->Ended = true;
        return true;
    });
}

void Input::PressKey(Key key) {
    _queue.push_back([key](Input& input) {
        // Key repeat adds keystrokes but does not count as a new press. A key pressed and released
        // within one frame still reads as pressed, though no longer as held.
        if (!input.IsHeld(key)) input._pressed.set(static_cast<std::size_t>(key));
        input._held.set(static_cast<std::size_t>(key));
        input._keystrokes.push_back({.Pressed = key});
        return true;
    });
}

void Input::ReleaseKey(Key key) {
    _queue.push_back([key](Input& input) {
        input._held.reset(static_cast<std::size_t>(key));
        return true;
    });
}

void Input::Type(std::string_view utf8) {
    _queue.push_back([text = std::string(utf8)](Input& input) {
        input._keystrokes.push_back({.Text = text});
        return true;
    });
}

void Input::TurnWheel(glm::vec2 position, float notches) {
    _queue.push_back([=](Input& input) {
        // Turns within one frame add up, and the latest position wins.
        input._wheel = {position, input._wheel.Notches + notches};
        return true;
    });
}

void Input::CancelAll() {
    _queue.push_back([](Input& input) {
        // Waits like a move does, so that a new touch is seen to begin before it is cancelled.
        if (std::ranges::any_of(input._touches, &Touch::Began)) return false;
        for (Touch& touch : input._touches) {
            if (!touch.Ended) touch.Ended = touch.Cancelled = true;
        }
        input._held.reset();
        return true;
    });
}

void Input::BeginFrame() {
    // Ended touches must go before the queue runs, since a waiting press is held back as long as
    // one remains.
    std::erase_if(_touches, [](const Touch& touch) { return touch.Ended; });
    for (Touch& touch : _touches) touch.Began = false;
    _pressed.reset();
    _keystrokes.clear();
    _wheel = {};

    auto waiting = _queue.begin();
    while (waiting != _queue.end() && (*waiting)(*this)) ++waiting;
    _queue.erase(_queue.begin(), waiting);
}

const Touch* Input::FindTouch(int fingerId) const {
    const auto found = std::ranges::find(_touches, fingerId, &Touch::FingerId);
    return found == _touches.end() ? nullptr : &*found;
}

float Input::Axis(std::string_view name) const {
    // A letter and its arrow together still count as 1, and opposite directions cancel out to 0.
    const auto either = [this](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.0f : 0.0f; };
    if (name == "Horizontal") return either(Key::D, Key::Right) - either(Key::A, Key::Left);
    if (name == "Vertical") return either(Key::W, Key::Up) - either(Key::S, Key::Down);
    throw std::invalid_argument(fmt::format("There is no input axis \"{}\"", name));
}

Touch* Input::TouchOf(Device device) {
    // Entries of `_deviceOfFinger` outlive their touches, so the search starts from the touches
    // and reads only the entries of fingers in use.
    const auto found = std::ranges::find_if(
        _touches, [&](const Touch& touch) { return !touch.Ended && _deviceOfFinger[touch.FingerId] == device; });
    return found == _touches.end() ? nullptr : &*found;
}

}  // namespace Platform
