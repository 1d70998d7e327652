#pragma once

#include <gmock/gmock.h>

#include "battle/hero/HeroUnit.h"
#include "enemies/EnemyPool.h"
#include "records/GameConfig.h"
#include "support/game/BattleWorld.h"

namespace Game::Enemies {

/// A street composed as a mission scene is, with the armed hero standing at the origin facing north and the battle's
/// enemy pools. Enemies come from their pools as a spawner hands them out.
class EnemyBattle : public testing::Test {
protected:
    EnemyBattle();

    template <class T>
    T& Project() {
        return world.ProjectScope().Get<T>();
    }
    Scope& SceneScope() { return world.Battle(); }
    BattleUnits& Units() { return world.Units(); }
    IPlayerHero& Hero() { return *Units().PlayerHero().Value(); }
    Object& HeroObject() { return *SceneScope().Get<PlayerHeroSpawner>().Hero(); }
    const Config::GameConfig& Configuration();
    /// For a test to change the shipped numbers before a spawn reads them.
    template <class T>
    T& Edit(std::string_view id) {
        return const_cast<T&>(*Configuration().GetElement<T>(id));
    }

    /// An enemy of that spawn record from its pool, set up for a spawn of the first wave at this place. Unless
    /// told to keep them, its own decisions stay off, so that the test moves and strikes with it.
    EnemyPoolWorker& Spawn(const Config::SpawnEnemyConfig& record, Vec3 place, bool ownDecisions = false);
    EnemyPoolWorker& Spawn(std::string_view enemyId, Vec3 place, bool ownDecisions = false) {
        return Spawn(*Configuration().GetElement<Config::SpawnEnemyConfig>(enemyId), place, ownDecisions);
    }
    static Scope& ScopeOf(EnemyPoolWorker& worker) { return worker.GetObject().NearestScope(); }
    static IEnemy& Facade(EnemyPoolWorker& worker);
    /// Until that many enemies have appeared.
    bool WaitUntilActive(int count = 1, float seconds = 3);
    /// What decisions would do with a fighter of the near kind: chase the hero, face it, strike whenever it is
    /// within reach. For as long as the subscription lasts.
    Subscription Hunt(EnemyPoolWorker& worker);

    Testing::BattleWorld world;
};

}  // namespace Game::Enemies
