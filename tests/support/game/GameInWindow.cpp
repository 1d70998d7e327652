/*
 * Runs a world in a window on a virtual display and drives it with xdotool input. StartDisplay
 * comes first, then OpenWindow, which sets the world, presenter and window id the other methods
 * rely on. Frames advance only when a method here runs them, so mouse input is followed by two
 * frames.
 */
#include "support/game/GameInWindow.h"

#include <chrono>

#include "platform/canvas/Element.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/window/Presenter.h"
#include "platform/window/Window.h"
#include "units/registry/BattleUnits.h"

namespace Testing {

using namespace Platform;

GameInWindow::GameInWindow() = default;
GameInWindow::~GameInWindow() = default;

void GameInWindow::TearDown() {
    _presenter.reset();
    _window.reset();
}

void GameInWindow::StartDisplay() {
    display = std::make_unique<VirtualDisplay>(glm::ivec2(900, 1400));
}

void GameInWindow::OpenWindow(World& world, std::string_view title) {
    _world = &world;
    _window = std::make_unique<Window>(
        WindowSettings{.Title = std::string(title), .ScreenSize = world.Settings().ScreenSize, .Size = {{400, 866}}});
    _presenter = std::make_unique<Presenter>(*_window, world);
    // The search below blocks this thread until a window of that title appears, and no frames run
    // meanwhile.
    Frames(2);
    _windowId = display->Xdotool({"search", "--sync", "--name", std::string(title)});
    // Drops the trailing newline, which would otherwise become part of the id in later commands.
    _windowId.erase(_windowId.find_last_not_of('\n') + 1);
    display->Xdotool({"windowfocus", "--sync", _windowId});
}

void GameInWindow::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) _presenter->RunFrame();
}

bool GameInWindow::FramesUntil(const std::function<bool()>& condition, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds gives true without a
    // frame, even with zero seconds.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        Frames(1);
    }
    return true;
}

void GameInWindow::Mouse(Vec2 screen, std::vector<std::string> then) {
    display->MoveMouse(*_window, _windowId, _world->Settings().ScreenSize, screen, std::move(then));
    Frames(2);
}

void GameInWindow::Click(Object& object) {
    Mouse(object.Get<Element>().ScreenRect().Center(), {"click", "1"});
}

Game::IPlayerHero* GameInWindow::Hero() {
    auto* units = _world->SceneRoot().NearestScope().Find<Game::BattleUnits>();
    return units ? units->PlayerHero().Value().Get() : nullptr;
}

}  // namespace Testing
