#pragma once

#include "frame/messages/BattleMessages.h"
#include "frame/reactive/ReactiveList.h"
#include "frame/states/StateMachine.h"
#include "platform/container/Participants.h"
#include "platform/container/Scope.h"
#include "platform/core/LayerMask.h"
#include "records/Enums.h"
#include "units/contracts/UnitContracts.h"
#include "units/contracts/UnitEvents.h"
#include "units/sight/VisibilityChecker.h"
#include "weapons/model/UnitWeaponModel.h"

namespace Platform {
class Object;
class Physics;
}  // namespace Platform

namespace Game::Services {
class DebugValuesService;
class GameConfigService;
}  // namespace Game::Services

namespace Game::Common {
class GameConstants;
}
namespace Game {
class BattleUnits;
class IHeroMovement;
class IRootPointData;
}  // namespace Game

namespace Game::PlayerAttackerStates {

using EnemyList = ReactiveList<Handle<IEnemy>>;

/// One behaviour of the hero's attack machine; the control updates the current one every frame.
class HeroAttackerState : public State<HeroAttackerState> {
public:
    virtual void OnUpdate() {}
};

/// Neither searches nor attacks: the hero is on the move.
class DontShootState final : public HeroAttackerState {};

/// Done for good.
class DeathState final : public HeroAttackerState {};

/// How the states judge enemies: by line of sight over the scenery and by distance.
class TargetChooser {
public:
    TargetChooser(Object& eye, VisibilityChecker sight);

    /// The nearest visible enemy that can be targeted and lives. When none is visible, the first of the list if it is
    /// such an enemy, else none.
    IEnemy* Best(const EnemyList& enemies) const;
    /// True when no scenery stands between the eye, at sight height, and the enemy's attack point.
    bool EnemyIsVisible(const IEnemy& enemy) const;
    Object& Eye() const { return _eye; }

private:
    /// Smaller is better: the squared distance from the eye at sight height, or the largest float when hidden.
    float EstimatePoint(const IEnemy& enemy) const;
    /// The eye raised to sight height.
    Vec3 SightPoint() const;

    Object& _eye;
    VisibilityChecker _sight;
};

/// Looks for a target within the weapon's reach, on entry and every frame.
class TargetSearchState final : public HeroAttackerState {
public:
    TargetSearchState(TargetChooser chooser, const EnemyList& enemies,
                      const Property<Handle<IUnitWeaponModel>>& weaponGetter);

    void OnEnter(HeroAttackerState* prevState, const std::any& arg) override;
    void OnUpdate() override;

private:
    void TryToFindTarget();

    TargetChooser _chooser;
    const EnemyList& _enemies;
    float _sqrAttackRange = 0;
    Subscription _weaponChange;
    Subscription _weaponSubscription;
};

/// Faces its target and fires at it while it lives, stays in reach and in sight, and (retargeting on) stays the
/// best; else goes back to searching.
class TargetAttackState final : public HeroAttackerState {
public:
    /// How closely the hero must face its target to fire: the cosine of about 18 degrees.
    static constexpr float FacingToFire = 0.95f;

    TargetAttackState(TargetChooser chooser, BattleMessenger& battleMessenger, const EnemyList& enemies,
                      UnitMessenger& unitMessenger, const Property<Handle<IUnitWeaponModel>>& weaponGetter,
                      bool generalConfigAttackNearest, Services::DebugValuesService* debugValuesService);

    void OnEnter(HeroAttackerState* prevState, const std::any& arg) override;
    void OnExit(HeroAttackerState* nextState) override;
    void OnUpdate() override;
    void Dispose() override;

    IEnemy* Target() const { return _targetEnemy.Get(); }

private:
    void OnEnemyDestroyed(const EnemyDestroyedEvent& evnt);

    TargetChooser _chooser;
    BattleMessenger& _battleMessenger;
    UnitMessenger& _unitMessenger;
    Services::DebugValuesService* _debugValuesService;
    bool _generalConfigAttackNearest;
    const EnemyList& _enemies;
    Handle<IUnitWeaponModel> _weapon;
    Handle<IEnemy> _targetEnemy;
    Subscription _enemyDeadSubscription;
    // Ends with the state at the latest, so that a battle left in mid-fight leaves the project's debug values alone.
    Subscription _settingsOverrideSubscription;
    Subscription _weaponChange;
    Subscription _weaponSubscription;
    float _sqrMaxAttackRange = 0;
    bool _useSettingsOverride = false;
    bool _attackNearestOverridedValue = false;
};

}  // namespace Game::PlayerAttackerStates

namespace Game::Hero::AttackControl {

/// What both attack styles share: the machine of four states, driven every frame while the hero is not stunned.
class HeroAttackControl : public Ticker {
public:
    HeroAttackControl(const HeroAttackControl&) = delete;

    /// Binds the control of that style in a unit's scope, which must offer an `IHeroMovement` and an
    /// `IRootPointData`; an unknown style binds none.
    static void Install(Scope& unitScope, Config::HeroAttackControlType type);

    void Tick() override;
    PlayerAttackerStates::HeroAttackerState* CurrentState() const { return _stateMachine.CurrentState(); }
    template <class S>
    bool IsIn() const {
        return dynamic_cast<S*>(_stateMachine.CurrentState()) != nullptr;
    }
    /// The target of the attack state; none in the other states.
    IEnemy* Target() const;

protected:
    /// `looker` turns to the selected target.
    HeroAttackControl(Object& visualRoot, IHeroMovement& looker, BattleUnits& battleUnits,
                      Services::GameConfigService& gameConfigService, BattleMessenger& battleMessenger,
                      UnitMessenger& unitMessenger, Services::DebugValuesService* debugValuesService,
                      const Property<Handle<IUnitWeaponModel>>& weaponGetter, Physics& physics, Navigation& navigation,
                      GameConstants& constants);

    StateMachine<PlayerAttackerStates::HeroAttackerState> _stateMachine;
    bool _active = true;
    Subscriptions _subscriptions;
};

/// The shipped style: the unit fires only while it stands; moving drops the target. Serves the hero and its shadow
/// alike: each brings its own movement and visual root.
class HeroAttackControlQuorvel final : public HeroAttackControl {
public:
    HeroAttackControlQuorvel(BattleUnits& battleUnits, Services::GameConfigService& gameConfigService,
                             BattleMessenger& battleMessenger, UnitMessenger& unitMessenger,
                             IHeroMovement& heroMovement, IRootPointData& rootPointData,
                             Services::DebugValuesService* debugValuesService,
                             const Property<Handle<IUnitWeaponModel>>& weaponSwitcher, Physics& physics,
                             Navigation& navigation, GameConstants& constants);

private:
    IHeroMovement& _heroMovement;
};

/// The unit keeps its target and fires on the move too.
class HeroAttackControlBrimwade final : public HeroAttackControl {
public:
    HeroAttackControlBrimwade(Services::GameConfigService& gameConfigService, BattleUnits& battleUnits,
                              BattleMessenger& battleMessenger, UnitMessenger& unitMessenger,
                              IRootPointData& rootPointData, IHeroMovement& heroMovement,
                              Services::DebugValuesService* debugValuesService,
                              const Property<Handle<IUnitWeaponModel>>& weaponGetter, Physics& physics,
                              Navigation& navigation, GameConstants& constants);
};

}  // namespace Game::Hero::AttackControl
