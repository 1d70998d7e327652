/*
 * Builds enemies for battle tests on the game's own health, effect and parameter classes. The
 * installer fills a unit's scope, and damage runs from TakeDamage into the health controller,
 * whose alive property brings a death back to the unit. UnitWorld spawns such units from JSON, and
 * a walker is also announced on a battle's bus.
 */
#include "support/game/TestUnit.h"

#include "frame/messages/BattleMessages.h"
#include "frame/messages/Messengers.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "weapons/model/UnitEquipment.h"

namespace Testing {

using namespace Game;

namespace {

// Counts across all worlds of the process, so a unit's number depends on how many were made before
// it.
int UnitsMade = 0;

}  // namespace

TestUnit::TestUnit(UnitMessenger& bus, BattleUnit::UnitParameters& parameters, HealthController& health,
                   UnitEffectController& effects, Property<Handle<IBattleUnit>>& owner,
                   const Property<Handle<IUnitWeaponModel>>& currentWeapon, Platform::Scope& scope)
    : _bus(bus),
      _parameters(parameters),
      _health(health),
      _effects(effects),
      _currentWeapon(currentWeapon),
      _scope(scope),
      _uid("test-unit-" + std::to_string(++UnitsMade)) {
    owner.Set(this);
    _subscriptions += _health.IsAlive().Changed().Subscribe([this](bool alive) {
        if (alive) return;
        ++Deaths;
        _bus.RaiseEvent(UnitIsDeadEvent());
    });
}

void TestUnit::TakeDamage(DamageInfo damageInfo, Vec3 hitPosition, IBattleUnit* attacker, std::optional<Vec3> impulse) {
    if (!_health.IsAlive().Value()) return;
    // A killing hit raises the death event inside this call, so the bus hears of the death before
    // the hit itself.
    _health.TakeDamage(damageInfo);
    if (damageInfo.Damage <= 0) return;
    Hits.push_back(damageInfo.Damage);
    _bus.RaiseEvent(OwnerTakesDamageEvent(attacker, damageInfo, hitPosition, impulse));
}

void TestUnitInstaller::InstallBindings(Scope& scope) {
    Config::PlayerAllyConfig config;
    config.HpBase = _health;
    config.Speed = _speed;
    scope.Add<UnitMessenger>();
    scope.Keep<Property<Handle<IBattleUnit>>>();
    scope.Keep<BattleUnit::UnitParameters>(config);
    scope.Add<HealthController>();
    scope.Add<UnitEffectController>();
    // The unit holds its owner property before its weapons are built.
    scope.Add<TestUnit>().Eager();
    scope.Keep<Property<std::shared_ptr<const Settings::EnemySettings>>>();
    if (_weaponIds.empty() && !_armedBySpawns) {
        // The unit's constructor takes a weapon property even when unarmed, so an empty one is
        // kept.
        scope.Keep<Property<Handle<IUnitWeaponModel>>>();
    } else {
        UnitWeaponsInstaller::Install(scope, {_weaponIds, false});
    }
}

TestUnit& UnitWorld::SpawnUnit(std::string_view fields) {
    // Doubled braces come out single: the field "health": 50 gives {"components":
    // {"TestUnitInstaller": {"health": 50}}}.
    Object& object = SpawnJson(fmt::format(R"({{"components": {{"TestUnitInstaller": {{{}}}}}}})", fields));
    return object.NearestScope().Get<TestUnit>();
}

TestUnit& UnitWorld::SpawnWalker(Vec3 place, Scope* battle, int health) {
    Object& body = SpawnJson(fmt::format(R"({{"layer": "Enemy", "components": {{
        "TestUnitInstaller": {{"health": {}}}, "TestUnitHitbox": {{}},
        "CapsuleCollider": {{"radius": 0.45, "height": 2, "center": [0, 1, 0]}}}}}})",
                                         health),
                             {.Position = place});
    TestUnit& unit = body.NearestScope().Get<TestUnit>();
    // The unit reports Place as its position, not the object's, so it is set to match the collider
    // before listeners hear of the unit.
    unit.Place = place;
    auto& bus = (battle ? *battle : SceneRoot().NearestScope()).Get<BattleMessenger>();
    bus.RaiseEvent(EnemySpawnStartedEvent(&unit));
    bus.RaiseEvent(EnemySpawnCompletedEvent(&unit));
    return unit;
}

}  // namespace Testing
