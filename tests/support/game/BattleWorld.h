#pragma once

#include "frame/messages/Messengers.h"
#include "support/game/TestUnit.h"
#include "units/registry/BattleUnits.h"

namespace Testing {

/// The composed game with the shipped default profile loaded, the game playing and the selected hero armed with its
/// class's weapon, as the menu hands it to a battle. Battle scenes load into it by name or as JSON.
class BattleWorld : public UnitWorld {
public:
    /// `assets` are added to the shipped ones, or take their place, before the game is composed: paths under the
    /// assets' folder with their JSON. Files under "config/" add to the configuration.
    explicit BattleWorld(const std::vector<std::pair<std::string, std::string>>& assets = {});

    /// The least a mission scene holds: the world's camera over an open yard, the interface's camera, the overlay with
    /// the stick, the view layers, the hero's spawn point at the origin and, when asked, one camera-bound volume.
    void LoadBattle(bool withCameraBounds = false);

    template <class T>
    T& Project() {
        return ProjectScope().Get<T>();
    }
    /// The battle scene's scope.
    Platform::Scope& Battle() { return SceneRoot().NearestScope(); }
    Game::BattleMessenger& BattleBus();
    Game::BattleUnits& Units();
    /// A finger down on the centre of the named object's rectangle, and up again a frame later.
    void Tap(std::string_view path);
    void Tap(Platform::Object& target);
    /// Runs until the spawner has brought the hero in; none when it did not come.
    Game::IPlayerHero* WaitForHero(float seconds = 2);
};

}  // namespace Testing
