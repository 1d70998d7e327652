/*
 * Logs spawn requests as they are raised and, on key presses polled in Tick, damages units or
 * times ground searches. The damage goes through the units' own TakeDamage, so a death takes the
 * same path as in play. The searches log their time and mark a hit with a sphere that the world's
 * scheduler later removes.
 */
#include "ui/debug/BattleDebugTools.h"

#include <chrono>

#include "battle/hero/HeroUnit.h"
#include "frame/GameConstants.h"
#include "frame/debug/DebugTools.h"
#include "frame/messages/BattleMessages.h"
#include "frame/tools/Tools.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/input/Input.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "records/SpawnRecords.h"
#include "units/registry/BattleUnits.h"

namespace Game::TestsAndMocks {

namespace {

// The steady clock never runs backwards, so a change of system time cannot spoil a reading. The
// double keeps fractions: 1500 microseconds give 1.5.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

SpawnShow::SpawnShow(BattleMessenger& battleMessenger) {
    _subscription = battleMessenger.Subscribe<SpawnRequestEvent>([](const SpawnRequestEvent& request) {
        Log::Info("SpawnShow: {}", request.Request ? request.Request->Id : std::string("(no record)"));
    });
}

void KillEmAll::Tick() {
    if (!_input.WasPressed(Key::K)) return;
    // A copy: the dying leave the list under the loop.
    std::vector<Handle<IEnemy>> enemies;
    for (const Handle<IEnemy>& enemy : _battleUnits.EnemiesActive()) enemies.push_back(enemy);
    for (const Handle<IEnemy>& enemy : enemies) {
        // The handle is empty if an earlier hit in this loop has already removed this enemy.
        if (IEnemy* alive = enemy.Get()) {
            alive->TakeDamage({.Damage = _damage, .Type = DamageType::Physical}, Vec3(0, 0, -1), nullptr);
        }
    }
}

void KillHero::Tick() {
    if (!_input.WasPressed(Key::Enter)) return;
    // The hero is looked up at each press, so a replaced hero is still found and a missing one is
    // skipped.
    if (IPlayerHero* hero = _hero.Value().Get()) {
        hero->TakeDamage({.Damage = Damage, .Type = DamageType::Physical}, Vec3(0), nullptr);
    }
}

void NavMeshTest::Tick() {
    if (_input.WasPressed(Key::Digit1)) WideSearch();
    if (_input.WasPressed(Key::Digit2)) NarrowSearch();
}

Vec3 NavMeshTest::RandomPoint() {
    const Object* root = _heroVisualData.VisualRoot();
    const Vec3 around = root ? root->Position() : Vec3(0);
    // Lands at most Scatter, 6, away from the hero on the ground plane, or from the origin when
    // there is no visual root.
    return around + ToGround3d(_world.Random().InsideUnitCircle()) * Scatter;
}

void NavMeshTest::Mark(Vec3 point) {
    Handle<Object> gizmo(&DebugTools::RuntimeGizmos::SpawnSphereGizmo(_world, point, 5, Color(1, 0, 0, 1)));
    _gizmos += _world.GetScheduler().After(2, [gizmo] {
        // The sphere may have gone before the two seconds are up, hence the handle.
        if (Object* shown = gizmo.Get()) shown->Destroy();
    });
}

void NavMeshTest::WideSearch() {
    const auto start = std::chrono::steady_clock::now();
    const std::optional<Vec3> found =
        _navigation.NearestPoint(RandomPoint(), WideRadius, GameConstants::WALKABLE_AREAS);
    if (!found) return;
    // Read before Mark, so spawning the sphere is not counted.
    const double elapsed = MillisecondsSince(start);
    Mark(*found);
    Log::Info("BigRadiusTest takes {:.3f} ms", elapsed);
}

void NavMeshTest::NarrowSearch() {
    const auto start = std::chrono::steady_clock::now();
    std::optional<Vec3> found;
    int failed = 0;
    // Each try takes a new random point, and the time covers all of them. A hit on the fourth try
    // logs 3 failures; 30 misses end the search.
    while (!found && failed < NarrowTries) {
        found = _navigation.NearestPoint(RandomPoint(), NarrowRadius, GameConstants::WALKABLE_AREAS);
        if (!found) ++failed;
    }
    const double elapsed = MillisecondsSince(start);
    if (found) {
        Mark(*found);
    } else {
        Log::Info("Point not found");
    }
    Log::Info("SmallRadiusTest takes {:.3f} ms ({})", elapsed, failed);
}

}  // namespace Game::TestsAndMocks
