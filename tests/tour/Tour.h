#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/window/Window.h"
#include "support/game/BattleWorld.h"
#include "support/platform/TestWorld.h"

namespace Tour {

/// Builds worlds and takes their pictures through one off-screen window.
class Studio {
public:
    Studio(Platform::Window& window, std::filesystem::path folder);

    /// A fresh world with the shipped assets; the one before it is gone.
    Testing::TestWorld& NewWorld(glm::vec2 screenSize = {1080, 2338}) {
        return NewWorldOf<Testing::TestWorld>(screenSize);
    }
    /// The same, of a kind of test world that takes the settings.
    template <class World>
    World& NewWorldOf(glm::vec2 screenSize = {1080, 2338}) {
        _world.reset();
        std::unique_ptr<World> world;
        if constexpr (std::is_constructible_v<World, Platform::WorldSettings>) {
            world = std::make_unique<World>(Settings(screenSize));
        } else {
            world = std::make_unique<World>();
        }
        World& made = *world;
        _world = std::move(world);
        return made;
    }
    /// A world made from these arguments, for kinds that need more than settings; the one before it is gone.
    template <class World, class... Arguments>
    World& NewWorldFrom(Arguments&&... arguments) {
        _world.reset();
        auto world = std::make_unique<World>(std::forward<Arguments>(arguments)...);
        World& made = *world;
        _world = std::move(world);
        return made;
    }
    /// Draws the world as it is and writes `<name>.png`, that many pixels large.
    void Shoot(const std::string& name, glm::ivec2 pixels = {540, 1169});
    /// Places a template or model alone on the studio's floor, with the camera framing it, and shoots it.
    void ShootPiece(const std::string& address);
    /// Turns the camera of the world's stage to frame what is below this object, and shoots it.
    void ShootFramed(Platform::Object& piece, const std::string& name);

private:
    static Platform::WorldSettings Settings(glm::vec2 screenSize);

    std::filesystem::path _folder;
    std::unique_ptr<Testing::TestWorld> _world;
};

/// One picture of the tour. Defining it at namespace scope is all it takes to add it:
///
///     const Stop corner("outskirts_corner", [](Studio& studio) { ...; studio.Shoot("outskirts_corner"); });
struct Stop {
    Stop(std::string name, std::function<void(Studio&)> take);
};

/// The street round a yard the tour builds for itself, as the first entries of a scene's children: pavements either
/// side of the road 60 long, burnt-out houses beyond them, and the road's cracks, stains, litter and a manhole. None
/// of it is solid.
extern const char* const StreetSides;

}  // namespace Tour
