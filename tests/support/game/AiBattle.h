#pragma once

#include <functional>
#include <memory>
#include <string>

#include "enemies/EnemyValues.h"
#include "enemies/EnemyVisualData.h"
#include "platform/scene/Installer.h"
#include "records/EnemySettings.h"
#include "support/game/BattleWorld.h"
#include "units/contracts/UnitContracts.h"

namespace Game::BattleUnit {
class UnitAnimator;
}

namespace Testing {

/// An enemy as the AI sees it: it stands where its mover has taken it and lives by its own health.
class AiTestEnemy;

/// Gives its object what an enemy's scope gives its AI: bus, numbers, health, effects, a walking mover, a body
/// animator, weapons armed from each spawn's settings and the spawn's facade.
class AiTestEnemyInstaller final : public Platform::Installer {
public:
    void InstallBindings(Platform::Scope& scope) override;
    FIELDS(AiTestEnemyInstaller, (Installer), _speed);

private:
    float _speed = 2.2f;
    Game::Enemies::EnemyVisualData _visualData;
};

/// A battle on open ground with the hero at the origin, into which enemies with a decision graph are spawned.
class AiBattle : public BattleWorld {
public:
    /// `scenery`: more of the scene's top objects, as JSON list items, to be baked into its ground.
    explicit AiBattle(std::string_view scenery = "") : AiBattle(scenery, nullptr) {}
    /// `prepare` runs before the scene loads: to choose the hero or change the configuration it is composed from.
    AiBattle(std::string_view scenery, const std::function<void(AiBattle&)>& prepare);
    /// An enemy object whose decisions follow the graph; it is not yet alive.
    Platform::Object& SpawnEnemy(std::string_view graph, Platform::Vec3 place);
    /// One life of the enemy, as the spawners start it: settings, facade, then, unless told otherwise, the
    /// appearance's end.
    Game::Enemies::IEnemy& Begin(Platform::Object& enemy, std::shared_ptr<const Game::Settings::EnemySettings> settings,
                                 bool appear = true);
    /// Back to the pool.
    void Release(Platform::Object& enemy);
    /// The next life of a shipped enemy in a fight that is played again: the hero back at the origin and healed,
    /// then the enemy from its pool. From the second life on it must be the object of the last life, `last`, which
    /// then points at it.
    Game::Enemies::EnemyPoolWorker& SpawnNextLife(const std::string& recordId, Platform::Vec3 place,
                                                  Platform::Object*& last);
    /// Settings of an enemy kind made here, armed with this weapon. The special settings are not copied.
    static std::shared_ptr<const Game::Settings::EnemySettings> Settings(
        const std::string& weaponId, float sightDistance = 9,
        const Game::Config::SpecialEnemySettings* special = nullptr);
    static std::shared_ptr<const Game::Settings::EnemySettings> Settings(
        std::vector<std::string> weaponIds, float sightDistance, const Game::Config::SpecialEnemySettings* special);

    Game::IPlayerHero* Hero = nullptr;
};

/// The state that an enemy's decisions are in, or "off" while they do not run.
std::string DecisionState(const Platform::Object& enemy);

}  // namespace Testing
