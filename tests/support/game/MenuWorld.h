#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "records/Enums.h"
#include "support/game/Taps.h"
#include "support/platform/TestWorld.h"

namespace Game::Config {
struct GameConfig;
}

namespace Platform {
class Scope;
}

namespace Testing {

/// The game as the program starts it, over a data folder that may outlive it, standing in the menu with the
/// tutorial played, unless it is a new player's. Tests touch it only through the screen: taps on the centres of what
/// they name.
class MenuWorld : public TestWorld {
public:
    struct Options {
        /// Paths under the assets' folder with their JSON, in place of the shipped ones.
        std::vector<std::pair<std::string, std::string>> Assets;
        /// Changes a copy of the shipped configuration, which then replaces it.
        std::function<void(Game::Config::GameConfig&)> EditConfig;
        /// Binds the test's own services over the game's, before the menu comes up.
        std::function<void(Platform::Scope&)> Bind;
        /// Puts the test's own stand-ins for the world outside among the platform's systems, before the game is made.
        std::function<void(Platform::Scope&)> BindSystems;
        /// The wall clock, which a test keeps across restarts; a new one when empty.
        std::shared_ptr<ManualWallClock> Wall;
        /// A player who has not been through the training: the game stays where its load ends, before any scene.
        bool NewPlayer = false;
    };

    explicit MenuWorld(const std::filesystem::path& folder);
    MenuWorld(const std::filesystem::path& folder, Options options);

    template <class T>
    T& Get() {
        return ProjectScope().Get<T>();
    }

    /// Runs until the scene is up and playing.
    void Go(std::string_view scene);
    Platform::Object& At(std::string_view path);
    void Tap(std::string_view path) { TapOn(*this, At(path)); }
    void Tap(Platform::Object& target) { TapOn(*this, target); }
    /// A finger down at one point, drawn to the other over a third of a second, and lifted; then the list settles.
    void Drag(Platform::Vec2 from, Platform::Vec2 to);
    /// Drags the list that holds the object until all of it shows inside the list; false when it cannot.
    bool Reveal(Platform::Object& target);
    /// The menu's tab of that screen: "map", "hero" or "shop".
    void OpenTab(std::string_view screen);
    int Held(Game::Config::CurrencyType type);
    void Give(Game::Config::CurrencyType type, int amount);
    /// Saves as the game does when it is closed.
    void Quit();
};

}  // namespace Testing
