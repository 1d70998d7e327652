#pragma once

#include "frame/messages/Messengers.h"
#include "support/game/TestUnit.h"
#include "units/registry/BattleUnits.h"

namespace Testing {

/// The composed game with the shipped default profile loaded, the game playing and the selected hero armed with its
/// class's weapon, as the menu hands it to a battle. Battle scenes load into it by name or as JSON.
class BattleWorld : public UnitWorld {
public:
    BattleWorld();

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
};

}  // namespace Testing
