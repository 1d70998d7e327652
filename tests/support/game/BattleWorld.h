#pragma once

#include <string_view>

#include "frame/messages/Messengers.h"
#include "support/game/TestUnit.h"
#include "units/registry/BattleUnits.h"

namespace Game::Services {
class HeroDataModel;
}

namespace Testing {

/// The composed game with the shipped default profile loaded, the game playing and the selected hero armed with its
/// class's weapon, as the menu hands it to a battle. Battle scenes load into it by name or as JSON.
class BattleWorld : public UnitWorld {
public:
    explicit BattleWorld(Platform::WorldSettings settings = TestSettings());

    template <class T>
    T& Project() {
        return ProjectScope().Get<T>();
    }
    /// The battle scene's scope.
    Platform::Scope& Battle() { return SceneRoot().NearestScope(); }
    Game::BattleMessenger& BattleBus();
    Game::BattleUnits& Units();
    /// Runs until the spawner has brought the hero in; none when it did not come.
    Game::IPlayerHero* WaitForHero(float seconds = 2);

    /// Loads the least mission scene: the world's camera over the street, the interface's, the overlay with the
    /// stick, the hero's spawn point at the origin, one camera-bound volume when asked, and these further children
    /// (JSON objects, comma-separated).
    Platform::Object& LoadBattle(bool withCameraBounds = false, std::string_view children = "");

    Game::Services::HeroDataModel& SelectedHero();
    /// Makes this hero class the selected one, armed with its class's weapon.
    void SelectHero(std::string_view classId);
    /// Gives the selected hero this weapon record, as a newly assigned item that fires with it would.
    void ArmWith(std::string_view weaponId);
};

}  // namespace Testing
