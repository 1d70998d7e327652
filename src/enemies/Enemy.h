#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyValues.h"
#include "enemies/EnemyVisualData.h"
#include "frame/animation/AnimationPointCatcher.h"
#include "frame/animation/WalkAnimator.h"
#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/scene/Component.h"
#include "units/contracts/UnitContracts.h"
#include "units/contracts/UnitEvents.h"
#include "units/effects/UnitEffectController.h"
#include "units/health/HealthController.h"
#include "units/health/UnitParameters.h"
#include "units/movers/IUnitMover.h"
#include "weapons/model/UnitWeaponModel.h"

namespace Platform {
class IdSource;
class Collider;
}  // namespace Platform
namespace Game::BattleUnit {
class UnitAnimator;
}

namespace Game::Enemies {

class EnemyAppearance;

/// An enemy's health intake and the news of its death. It lasts as long as the enemy object; the facade it speaks
/// for is the current spawn's.
class EnemyLife {
public:
    EnemyLife(const EnemyFacadeValue& ownerGetter, BattleMessenger& battleMessenger, UnitMessenger& unitMessenger,
              HealthController& healthController, GameMessenger& gameMessenger);
    EnemyLife(const EnemyLife&) = delete;

    const Property<bool>& IsAlive() const { return _healthController.IsAlive(); }
    const Property<int>& Health() const { return _healthController.Health(); }
    const Property<int>& MaxHealth() const { return _healthController.MaxHealth(); }

    /// Nothing for a dead enemy; the hit reports itself only when it took health.
    void TakeDamage(DamageInfo damageInfo, IBattleUnit* attacker, std::optional<Vec3> impulse);

private:
    void OnAliveStatusChanged(bool isAlive);

    BattleMessenger& _battleMessenger;
    UnitMessenger& _unitMessenger;
    HealthController& _healthController;
    GameMessenger& _gameMessenger;
    Handle<IEnemy> _owner;
    Subscriptions _subscriptions;
};

/// One spawn of an enemy as the battle knows it. Made anew at every spawn of the pooled object, with a new id; what it
/// answers lives in the object's scope and goes on into the object's next spawn.
class Enemy final : public IEnemy {
public:
    Enemy(EnemyLife& enemyLife, const Property<Handle<IUnitWeaponModel>>& currentWeapon, Object& visualRoot,
          EnemyVisualData& enemyVisualData, IUnitMover& unitMover, UnitEffectController& unitEffectController,
          BattleUnit::UnitAnimator& unitAnimator, EnemyAppearance& enemyAppearance,
          const BattleUnit::IUnitParametersRead& unitParameters, const EnemySettingsValue& settingsGetter,
          IdSource& ids);
    Enemy(const Enemy&) = delete;

    const std::string& Uid() const override { return _uid; }
    Vec3 Forward() const override { return _unitMover.Forward(); }
    Game::Attitude Attitude() const override { return Game::Attitude::Enemy; }
    const Property<Handle<IUnitWeaponModel>>& CurrentWeapon() const override { return _currentWeapon; }
    const Property<bool>& IsActionFree() const override;
    const BattleUnit::IUnitParametersRead& UnitParameters() const override { return _unitParameters; }
    const Property<int>& MaxHealth() const override { return _enemyLife.MaxHealth(); }
    const Property<int>& Health() const override { return _enemyLife.Health(); }
    const Property<bool>& IsAlive() const override { return _enemyLife.IsAlive(); }
    Vec3 AttackPosition() const override;
    /// Hits count where the enemy stands, not where they struck.
    void TakeDamage(DamageInfo damageInfo, Vec3 hitPosition, IBattleUnit* attacker,
                    std::optional<Vec3> impulse = std::nullopt) override;
    Vec3 Position() const override;
    bool AddEffect(std::unique_ptr<BattleUnit::Effects::UnitEffectBase> effect) override;
    void CancelEffect(std::string_view effectId) override;
    bool HasEffect(std::string_view effectId) const override;
    bool CanBeTarget() const override { return _canBeTarget; }
    void SetCanBeTarget(bool canBeTarget) override { _canBeTarget = canBeTarget; }
    void ShowRequest() override;
    void HideRequest() override;
    bool IsShown() const override;

    /// Those of the spawn that the settings describe; empty once the facade has been released.
    const std::string& SpawnRequestId() const override;
    const std::string& SpawnTriggerId() const override;
    const std::string& SpawnerId() const override;
    const std::string& WaveSpawnInfoId() const override;

    /// The settings of its spawn; none once released.
    const Settings::EnemySettings* Settings() const { return _enemySettings.get(); }
    /// Stops following the settings.
    void Dispose() { _subscriptions.Clear(); }

private:
    std::string _uid;
    EnemyLife& _enemyLife;
    const Property<Handle<IUnitWeaponModel>>& _currentWeapon;
    Handle<Object> _visualRoot;
    IUnitMover& _unitMover;
    UnitEffectController& _unitEffectController;
    BattleUnit::UnitAnimator& _unitAnimator;
    const BattleUnit::IUnitParametersRead& _unitParameters;
    std::shared_ptr<const Settings::EnemySettings> _enemySettings;
    EnemyAppearance& _enemyAppearance;
    EnemyVisualData& _enemyVisualData;
    bool _canBeTarget = true;
    Subscriptions _subscriptions;
};

/// Switches the enemy's colliders: off until it has appeared, while hidden and once dead.
class EnemyPhysics {
public:
    EnemyPhysics(UnitMessenger& unitMessenger, Object& transform);
    EnemyPhysics(const EnemyPhysics&) = delete;

    void SetCollidersActive(bool isActive);

private:
    std::vector<Handle<Collider>> _enemyColliders;
    Subscriptions _subscriptions;
};

/// The enemy object as hits and scripts find it among colliders; it speaks for the current spawn, and gives the walk
/// cycle its top speed.
class EnemyMono final : public Component, public IDamageable, public View::IMoveSpeedInfo {
public:
    void Construct(const EnemyFacadeValue& ownerGetter, View::IMoveSpeedInfo& moveSpeedInfo);

    /// None between spawns.
    IEnemy* Owner() const { return _owner.Get(); }
    const Property<int>& MaxHealth() const override;
    const Property<int>& Health() const override;
    const Property<bool>& IsAlive() const override;
    Vec3 AttackPosition() const override;
    void TakeDamage(DamageInfo damageInfo, Vec3 hitPosition, IBattleUnit* attacker,
                    std::optional<Vec3> impulse = std::nullopt) override;
    Vec3 Position() const override;
    float MaxSpeed() const override { return _moveSpeedInfo ? _moveSpeedInfo->MaxSpeed() : 0; }

    FIELDS(EnemyMono, (Component));

private:
    Handle<IEnemy> _owner;
    View::IMoveSpeedInfo* _moveSpeedInfo = nullptr;
    Subscription _ownerSubscription;
};

/// On the idle state of a unit's animation: tells the unit's animator when the unit is free for its next action.
class IdleAnimationCatcher final : public StateBehaviour {
public:
    void Construct(Animation::IAnimationEventReceiver* animationEventReceiver);

    void OnEnter(Animator&, const StateInfo&) override;
    void OnUpdate(Animator&, const StateInfo&) override;
    void OnExit(Animator&, const StateInfo&) override;

    FIELDS(IdleAnimationCatcher, (StateBehaviour));

private:
    void SignalEnter();

    Animation::IAnimationEventReceiver* _animationEventReceiver = nullptr;
    bool _enterPending = false;
};

}  // namespace Game::Enemies
