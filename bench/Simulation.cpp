// A whole headless frame of a battle: that many live enemies of the shipped kinds, mixed, closing on a hero who
// fires at them. They are too tough to fall while it is measured.

#include "Benchmark.h"
#include "meta/config/GameConfigService.h"
#include "records/EnemyRecords.h"
#include "support/game/AiBattle.h"
#include "units/effects/UnitEffects.h"

namespace Bench {
namespace {

using namespace Platform;

double Simulating(int size) {
    Testing::AiBattle battle;
    // The hero stands through it all, so that the battle never pauses for a revive.
    battle.Hero->AddEffect(std::make_unique<Game::BattleUnit::Effects::ImmortalEffect>("bench", 1e6f));
    auto& config = const_cast<Game::Config::GameConfig&>(battle.Project<Game::Services::GameConfigService>().Config());
    for (auto& enemy : config.CommonEnemyParameters) enemy.Health = 1000000;
    const char* kinds[] = {"Zombie", "ZombieGunner", "Zombie", "Pyro", "Zombie", "Scout", "ZombieOfficer", "Ram"};
    for (int index = 0; index < size; ++index) {
        const Vec3 place(-14 + static_cast<float>(index % 20) * 1.4f, 0, 8 + static_cast<float>(index / 20) * 1.2f);
        battle.SpawnShipped(kinds[index % std::size(kinds)], place);
    }
    // Until they have all risen out of the ground.
    battle.RunUntil([&] { return battle.Units().EnemiesActive().Count() >= size; }, 20);
    if (battle.Units().EnemiesActive().Count() < size) throw std::runtime_error("not every enemy appeared");
    // A graze from the hero wakes each one, so that all of them chase it.
    for (const auto& enemy : battle.Units().EnemiesActive()) {
        if (Game::IEnemy* alive = enemy.Get()) alive->TakeDamage({.Damage = 1}, alive->Position(), battle.Hero);
    }
    battle.RunSeconds(0.5f);
    const double milliseconds = FrameMilliseconds([&] { battle.RunFrames(); }, 60, 60);
    if (!battle.Hero->IsAlive().Value() || battle.Units().EnemiesActive().Count() < size) {
        throw std::runtime_error("the battle did not stay whole while it was measured");
    }
    return milliseconds;
}

const Benchmark simulating100("sim_ms_100", [] { return Simulating(100); });
const Benchmark simulating400("sim_ms_400", [] { return Simulating(400); });

}  // namespace
}  // namespace Bench
