#pragma once

#include <string>
#include <vector>

#include "battle/abilities/HeroAbilities.h"
#include "battle/registries/EnemyKillRegistryService.h"
#include "battle/registries/ZoneService.h"
#include "frame/touch/TouchUI2DRaycaster.h"
#include "platform/scene/Installer.h"
#include "units/contracts/UnitContracts.h"
#include "units/health/UnitParameters.h"
#include "units/registry/BattleUnits.h"
#include "weapons/model/UnitWeaponModel.h"
#include "weapons/model/WeaponParameters.h"

namespace Testing {

/// A weapon with real numbers and no fire cycle: tests write its ammunition and reload as the cycle would.
class StandInWeapon final : public Game::IUnitWeaponModel {
public:
    explicit StandInWeapon(const Game::Config::WeaponConfig& config) : Numbers(config), _id(config.Id) {}

    const std::string& Uid() const override { return _id; }
    const std::string& Id() const override { return _id; }
    Game::Weapons::WeaponType WeaponType() const override { return Game::Weapons::WeaponType::Unknown; }
    const Platform::Property<bool>& Active() const override { return _active; }
    const Platform::Property<Platform::Handle<Game::IDamageable>>& Target() const override { return _target; }
    const Platform::Stream<Game::ShotKind>& AttackObservable() const override { return _attacks; }
    const Platform::Property<bool>& BurstAwaiting() const override { return _burstAwaiting; }
    const Platform::Property<bool>& ReloadingInProgress() const override { return Reloading; }
    const Game::Weapons::IWeaponParametersRead& Parameters() const override { return Numbers; }
    void Attack(Game::IDamageable*) override {}
    void ForcedReload() override {}

    Game::Weapons::WeaponParameters Numbers;
    Platform::Property<bool> Reloading{false};

private:
    std::string _id;
    Platform::Property<bool> _active{true}, _burstAwaiting{false};
    Platform::Property<Platform::Handle<Game::IDamageable>> _target;
    Platform::Stream<Game::ShotKind> _attacks;
};

/// A hero that stands where it is put, carries what it is handed and notes what it is asked to do.
class StandInHero final : public Game::IPlayerHero {
public:
    const Platform::Property<int>& MaxHealth() const override { return _health; }
    const Platform::Property<int>& Health() const override { return _health; }
    const Platform::Property<bool>& IsAlive() const override { return Alive; }
    Platform::Vec3 Position() const override { return Place; }
    Platform::Vec3 AttackPosition() const override { return Place; }
    Platform::Vec3 Forward() const override { return Platform::WorldForward; }
    void TakeDamage(Game::DamageInfo, Platform::Vec3, Game::IBattleUnit*, std::optional<Platform::Vec3>) override {}
    bool AddEffect(std::unique_ptr<Game::UnitEffectBase>) override { return false; }
    void CancelEffect(std::string_view) override {}
    bool HasEffect(std::string_view) const override { return false; }
    bool CanBeTarget() const override { return true; }
    void SetCanBeTarget(bool) override {}
    void ShowRequest() override {}
    void HideRequest() override {}
    bool IsShown() const override { return true; }
    const std::string& Uid() const override { return _uid; }
    Game::Attitude Attitude() const override { return Game::Attitude::PlayerHero; }
    const Platform::Property<Platform::Handle<Game::IUnitWeaponModel>>& CurrentWeapon() const override {
        return Weapon;
    }
    const Platform::Property<bool>& IsActionFree() const override { return Alive; }
    const Game::IUnitParametersRead& UnitParameters() const override { return _parameters; }
    void ReloadWeapon() override { Asked.push_back("reload"); }
    void Heal() override { Asked.push_back("heal"); }
    void Heal(float) override { Asked.push_back("part"); }
    void Push(Platform::Vec3, Game::DamageInfo, float, float, Game::IBattleUnit*) override {}

    Platform::Vec3 Place{0};
    /// What it was asked to do, in order: "reload", "heal" and "part" (a heal by a share).
    std::vector<std::string> Asked;
    Platform::Property<bool> Alive{true};
    Platform::Property<Platform::Handle<Game::IUnitWeaponModel>> Weapon;

private:
    std::string _uid = "hero";
    Platform::Property<int> _health{100};
    Game::Config::PlayerAllyConfig _config;
    Game::BattleUnit::UnitParameters _parameters{_config};
};

/// Gives its object a hero's unit scope as the hero's own installer will: the hero, its current weapon, its bus and
/// its head (`head`, a path below the object).
class StandInHeroInstaller final : public Platform::Installer {
public:
    void InstallBindings(Platform::Scope& scope) override {
        scope.Keep<StandInHero>().As<Game::IPlayerHero>();
        scope.Share(std::as_const(scope.Get<StandInHero>().Weapon));
        scope.Add<Game::UnitMessenger>();
        scope.Share(*_head).WithId("unitHead");
    }
    FIELDS(StandInHeroInstaller, (Installer), _head);

private:
    Platform::Object* _head = nullptr;
};

/// What the battle scene gives its overlay: the touch targets' raycaster, the battle bus, the register of units and
/// the zones with their kill counts.
class OverlayInstaller final : public Platform::Installer {
public:
    void InstallBindings(Platform::Scope& scope) override {
        scope.Add<TouchUI2DRaycaster>();
        scope.Add<Game::BattleMessenger>();
        scope.Add<Game::BattleUnits>();
        scope.Add<Game::HeroAbilities::HeroAbilitiesSystem>();
        scope.Add<Game::HeroAbilities::HeroAbilityFactory>();
        scope.Add<Game::Services::EnemyKillRegistryService>();
        scope.Add<Game::Services::ZoneService>();
    }
    FIELDS(OverlayInstaller, (Installer));
};

}  // namespace Testing
