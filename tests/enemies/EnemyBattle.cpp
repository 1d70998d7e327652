/*
 * Sets up a small battle with a hero on flat ground, where tests spawn enemies and steer them
 * directly. The constructor returns once the hero is there; Spawn adds an enemy, by default with
 * its own decisions switched off, and Hunt can then chase and strike in their place.
 */
#include "EnemyBattle.h"

#include "enemies/EnemyValues.h"
#include "meta/config/GameConfigService.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Object.h"
#include "units/registry/BattleUnits.h"

namespace Game::Enemies {

// The installers find their objects by the names of the children, so renaming a child means
// changing both.
EnemyBattle::EnemyBattle() {
    world.LoadSceneJson(R"({
        "components": {
          "BattleSceneInstaller": {"camera3d": "Camera", "camera2d": "Interface", "canvas": "Overlay",
                                   "heroSpawnPoint": "Spawn", "ui2dRoot": "Overlay", "enemyPoolPrewarmPoint": "Enemies",
                                   "coinTemplate": "Coin", "gateKeyTemplate": "GateKey"},
          "ControlInstaller": {"uiJoystick": "Overlay/MoveJoystick"},
          "NavigationSurface": {}},
        "children": [
          {"name": "Camera", "position": [0, 16, -10], "rotation": [51, 0, 0], "components": {"Camera": {}}},
          {"name": "Interface", "components": {"Camera": {"screenSpace": true}}},
          {"name": "Overlay", "extends": "BattleOverlay"},
          {"name": "Spawn"},
          {"name": "Enemies", "position": [0, -50, 0]},
          {"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
           "components": {"BoxCollider": {"size": [30, 1, 30]}}}]})");
    world.WaitForHero();
}

const Config::GameConfig& EnemyBattle::Configuration() {
    return Project<Services::GameConfigService>().Config();
}

// An enemy that has no child named Decisions is returned as it is.
EnemyPoolWorker& EnemyBattle::Spawn(const Config::SpawnEnemyConfig& record, Vec3 place, bool ownDecisions) {
    EnemyPoolWorker& worker = world.SpawnShipped(record, place);
    if (ownDecisions) return worker;
    // Unless asked, these tests move and strike with the enemy themselves, so its own decisions stay out of it.
    if (Object* decisions = worker.GetObject().FindNamed("Decisions")) decisions->SetActive(false);
    return worker;
}

// The enemy's scope must already hold its facade, as the value is dereferenced at once.
IEnemy& EnemyBattle::Facade(EnemyPoolWorker& worker) {
    return *ScopeOf(worker).Get<EnemyFacadeValue>().Value();
}

// Counts all active enemies, not just those a test spawned, and more than the count will do.
bool EnemyBattle::WaitUntilActive(int count, float seconds) {
    return world.RunUntil([&] { return Units().EnemiesActiveCount() >= count; }, seconds);
}

// The caller must keep the subscription for the hunt to go on, and drop it before the enemy or
// this battle goes: the handler holds references to both.
Subscription EnemyBattle::Hunt(EnemyPoolWorker& worker) {
    Scope& scope = ScopeOf(worker);
    auto& mover = scope.Get<IUnitMover>();
    auto& weapon = scope.Get<Property<Handle<IUnitWeaponModel>>>();
    mover.Pursue(&Hero());
    mover.HoldInSight(&Hero());
    return world.GetScheduler().On(Phase::Tick).Subscribe([&mover, &weapon, this] {
        // Read anew on each tick, so a change of weapon is followed and a tick without one is
        // skipped.
        IUnitWeaponModel* current = weapon.Value().Get();
        if (!current) return;
        if (Distance(mover.Position(), Hero().Position()) <= current->Parameters().MaxAttackRange().Value()) {
            current->Attack(&Hero());
        }
    });
}

}  // namespace Game::Enemies
