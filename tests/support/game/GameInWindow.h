#pragma once

// The composed game in a real window on a display of its own, played as a user plays it: xdotool moves the mouse and
// presses the keys, and the presenter runs the frames as the game's own loop does.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "support/platform/VirtualDisplay.h"
#include "units/contracts/UnitContracts.h"

namespace Platform {
class Object;
class Presenter;
class Window;
class World;
}  // namespace Platform

namespace Testing {

/// A test's fixture: the window closes as the test ends, before the fixture's world goes.
class GameInWindow : public testing::Test {
public:
    GameInWindow();
    ~GameInWindow() override;
    void TearDown() override;

    /// Starts the display; call it first, and only once `VirtualDisplay::Missing()` says nothing is missing.
    void StartDisplay();
    /// Opens the window titled so over the world, as a phone's portrait screen, and gives it the focus.
    void OpenWindow(Platform::World& world, std::string_view title);

    void Frames(int count);
    /// Runs frames until the condition holds; false after `seconds` of real time.
    bool FramesUntil(const std::function<bool()>& condition, double seconds);
    /// Moves the mouse to a point of the game's screen, and there has xdotool do the rest, if any.
    void Mouse(Platform::Vec2 screen, std::vector<std::string> then = {});
    /// A click on the middle of the object's rectangle on the canvas.
    void Click(Platform::Object& object);
    /// The hero of the battle scene, once it has come.
    Game::IPlayerHero* Hero();

    std::unique_ptr<VirtualDisplay> display;

private:
    Platform::World* _world = nullptr;
    std::unique_ptr<Platform::Window> _window;
    std::unique_ptr<Platform::Presenter> _presenter;
    std::string _windowId;
};

}  // namespace Testing
