#pragma once

#include <vector>

#include "platform/scene/Installer.h"
#include "support/platform/TestWorld.h"
#include "units/contracts/UnitContracts.h"
#include "units/contracts/UnitEvents.h"
#include "units/effects/UnitEffectController.h"
#include "units/health/HealthController.h"

namespace Testing {

/// A fighter to shoot at and to put effects on. It dies as an enemy does: when a hit or a tick takes its last health,
/// inside that write.
class TestUnit final : public Game::IEnemy {
public:
    TestUnit(Game::UnitMessenger& bus, Game::UnitParameters& parameters, Game::HealthController& health,
             Game::UnitEffectController& effects, Platform::Property<Platform::Handle<Game::IBattleUnit>>& owner,
             const Platform::Property<Platform::Handle<Game::IUnitWeaponModel>>& currentWeapon, Platform::Scope& scope);

    const Platform::Property<int>& MaxHealth() const override { return _health.MaxHealth(); }
    const Platform::Property<int>& Health() const override { return _health.Health(); }
    const Platform::Property<bool>& IsAlive() const override { return _health.IsAlive(); }
    Platform::Vec3 Position() const override { return Place; }
    Platform::Vec3 AttackPosition() const override { return Place + Platform::Vec3(0, 1, 0); }
    Platform::Vec3 Forward() const override { return Platform::WorldForward; }
    void TakeDamage(Game::DamageInfo damageInfo, Platform::Vec3 hitPosition, Game::IBattleUnit* attacker,
                    std::optional<Platform::Vec3> impulse = std::nullopt) override;

    bool AddEffect(std::unique_ptr<Game::UnitEffectBase> effect) override {
        return _effects.AddEffect(std::move(effect));
    }
    void CancelEffect(std::string_view effectId) override { _effects.CancelEffect(effectId); }
    bool HasEffect(std::string_view effectId) const override { return _effects.HasEffectWithId(effectId); }

    bool CanBeTarget() const override { return true; }
    void SetCanBeTarget(bool) override {}
    void ShowRequest() override {}
    void HideRequest() override {}
    bool IsShown() const override { return true; }

    const std::string& Uid() const override { return _uid; }
    Game::Attitude Attitude() const override { return Game::Attitude::Enemy; }
    const Platform::Property<Platform::Handle<Game::IUnitWeaponModel>>& CurrentWeapon() const override {
        return _currentWeapon;
    }
    const Platform::Property<bool>& IsActionFree() const override { return _actionFree; }
    const Game::IUnitParametersRead& UnitParameters() const override { return _parameters; }

    const std::string& SpawnRequestId() const override { return RequestId; }
    const std::string& SpawnTriggerId() const override { return TriggerId; }
    const std::string& SpawnerId() const override { return _uid; }
    const std::string& WaveSpawnInfoId() const override { return WaveId; }

    Game::UnitMessenger& Bus() { return _bus; }
    Platform::Scope& UnitScope() { return _scope; }
    Game::UnitEffectController& Effects() { return _effects; }
    Game::HealthController& Life() { return _health; }
    Game::BattleUnit::UnitParameters& Parameters() { return _parameters; }

    Platform::Vec3 Place{0};
    /// Where it was spawned from, as kills are counted.
    std::string TriggerId = "test-unit", RequestId = "test-unit", WaveId = "test-unit";
    /// What each hit took, as the unit's bus told it.
    std::vector<int> Hits;
    int Deaths = 0;

private:
    Game::UnitMessenger& _bus;
    Game::BattleUnit::UnitParameters& _parameters;
    Game::HealthController& _health;
    Game::UnitEffectController& _effects;
    const Platform::Property<Platform::Handle<Game::IUnitWeaponModel>>& _currentWeapon;
    Platform::Scope& _scope;
    Platform::Property<bool> _actionFree{true};
    /// Each unit its own, as each spawn of an enemy has.
    std::string _uid;
    Platform::Subscriptions _subscriptions;
};

/// The test unit's body as shots and blasts see it: put beside its installer with a collider, it passes their hits
/// to the unit.
class TestUnitHitbox final : public Platform::Component, public Game::IDamageable {
public:
    void Construct(TestUnit& unit) { _unit = &unit; }
    const Platform::Property<int>& MaxHealth() const override { return _unit->MaxHealth(); }
    const Platform::Property<int>& Health() const override { return _unit->Health(); }
    const Platform::Property<bool>& IsAlive() const override { return _unit->IsAlive(); }
    Platform::Vec3 Position() const override { return _unit->Position(); }
    Platform::Vec3 AttackPosition() const override { return _unit->AttackPosition(); }
    void TakeDamage(Game::DamageInfo damageInfo, Platform::Vec3 hitPosition, Game::IBattleUnit* attacker,
                    std::optional<Platform::Vec3> impulse) override {
        _unit->TakeDamage(damageInfo, hitPosition, attacker, impulse);
    }

    FIELDS(TestUnitHitbox, (Component));

private:
    TestUnit* _unit = nullptr;
};

/// Gives its object a unit of its own: bus, numbers, health, effects and, with weapon ids, the weapons.
class TestUnitInstaller final : public Platform::Installer {
public:
    void InstallBindings(Platform::Scope& scope) override;

private:
    int _health = 100;
    float _speed = 4;
    std::vector<std::string> _weaponIds;
    /// Armed as an enemy is: from its settings, at every spawn.
    bool _armedBySpawns = false;

    FIELDS(TestUnitInstaller, (Installer), _health, _speed, _weaponIds, _armedBySpawns);
};

/// A world whose templates may name the test unit's installer.
class UnitWorld : public TestWorld {
public:
    explicit UnitWorld(Platform::WorldSettings settings = TestSettings()) : TestWorld(std::move(settings)) {
        Types().Add<TestUnitInstaller, TestUnitHitbox>();
    }
    /// A new unit with these fields of its installer, as JSON without the braces.
    TestUnit& SpawnUnit(std::string_view fields = "");
    /// A walker that has appeared at this place, on the enemies' layer with a body that shots strike, and that the
    /// battle of this scope (the scene's, when none is given) knows of as an enemy.
    TestUnit& SpawnWalker(Platform::Vec3 place, Platform::Scope* battle = nullptr, int health = 1000000);
};

}  // namespace Testing
