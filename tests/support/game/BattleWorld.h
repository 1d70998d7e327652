#pragma once

#include "frame/messages/Messengers.h"
#include "support/game/HeroStage.h"
#include "units/registry/BattleUnits.h"

namespace Platform {
class SoundClip;
}
namespace Game::Config {
struct SpawnEnemyConfig;
}
namespace Game::Enemies {
class EnemyPoolWorker;
}

namespace Testing {

/// A shipped enemy of this spawn record from the battle scene's pool, set up for a spawn of trigger "Trigger_1" at
/// the place, in any world that has a battle scene loaded.
Game::Enemies::EnemyPoolWorker& SpawnShippedEnemy(TestWorld& world, const Game::Config::SpawnEnemyConfig& record,
                                                  Platform::Vec3 place);

/// The composed game, as the menu hands it to a battle, into which battle scenes load by name or as JSON.
class BattleWorld : public HeroWorld {
public:
    /// `assets` are added to the shipped ones, or take their place, before the game is composed: paths under the
    /// assets' folder with their JSON. Files under "config/" add to the configuration.
    explicit BattleWorld(const std::vector<std::pair<std::string, std::string>>& assets = {})
        : HeroWorld(TestSettings(), assets) {}
    /// The same with the test's own systems bound over the shipped ones, as stand-ins for the outside world.
    explicit BattleWorld(const std::function<void(Platform::Scope&)>& bindSystems)
        : HeroWorld(TestSettings(), {}, bindSystems) {}
    /// The same with the world's chance seeded with `seed`, for runs that should hold whatever the draws.
    BattleWorld(std::uint64_t seed, const std::vector<std::pair<std::string, std::string>>& assets)
        : HeroWorld(Seeded(seed), assets) {}

    /// The least a mission scene holds: the world's camera over an open yard, the interface's camera, the overlay with
    /// the stick, the view layers, the hero's spawn point at the origin and, when asked, one camera-bound volume.
    /// More components for the root, as JSON without braces, may bind services of the test's own.
    void LoadBattle(bool withCameraBounds = false, std::string_view moreComponents = {});

    /// The battle scene's scope.
    Platform::Scope& Battle() { return SceneRoot().NearestScope(); }
    Game::BattleMessenger& BattleBus();
    Game::BattleUnits& Units();
    /// A finger down on the centre of the named object's rectangle, and up again a frame later.
    void Tap(std::string_view path);
    void Tap(Platform::Object& target);
    /// Runs until the spawner has brought the hero in; none when it did not come.
    Game::IPlayerHero* WaitForHero(float seconds = 2);
    /// The clips the world's audio sources are playing now: a level's music and ambience among them.
    std::vector<const Platform::SoundClip*> PlayingClips();
    /// The enemy on the field that this spawner brought, if it has come: a boss, by the spawner it rises from.
    Game::IEnemy* EnemyFrom(std::string_view spawnerId);
    /// A shipped enemy of this spawn record from its pool, set up for a spawn of trigger "Trigger_1" at the place.
    Game::Enemies::EnemyPoolWorker& SpawnShipped(const std::string& recordId, Platform::Vec3 place);
    Game::Enemies::EnemyPoolWorker& SpawnShipped(const Game::Config::SpawnEnemyConfig& record, Platform::Vec3 place);

private:
    static Platform::WorldSettings Seeded(std::uint64_t seed) {
        Platform::WorldSettings settings = TestSettings();
        settings.Seed = seed;
        return settings;
    }
};

}  // namespace Testing
