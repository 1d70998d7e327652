/*
 * Picks an enemy for the hero and fires the weapon at it through a state machine ticked by the
 * control. The search state asks the chooser for the best enemy and hands it to the attack state
 * as the transition argument; the attack state goes back to searching once a condition for firing
 * at that enemy fails. Selecting and losing a target are announced on the unit messenger, where
 * the control turns them into LookAt calls, so the mover does the turning that the attack state
 * waits for. The two derived controls differ in what starts and stops the search.
 */
#include "battle/hero/HeroAttackControl.h"

#include <limits>

#include "battle/hero/HeroMovement.h"
#include "battle/hero/HeroUnit.h"
#include "frame/GameConstants.h"
#include "meta/config/DebugValuesService.h"
#include "meta/config/GameConfigService.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include "units/registry/BattleUnits.h"

namespace Game::PlayerAttackerStates {

namespace {
bool IsCandidate(const IEnemy& enemy) {
    return enemy.CanBeTarget() && enemy.IsAlive().Value();
}
}  // namespace

// Choosing

TargetChooser::TargetChooser(Object& eye, VisibilityChecker sight) : _eye(eye), _sight(sight) {}

Vec3 TargetChooser::SightPoint() const {
    return _eye.Position() + Vec3(0, GameConstants::UPWARD_SIGHT_OFFSET, 0);
}

float TargetChooser::EstimatePoint(const IEnemy& enemy) const {
    // The sight test aims at the enemy's attack point, while the distance below is taken to its
    // position. The largest float marks a hidden enemy, which therefore can't win a strict
    // comparison in Best.
    if (!EnemyIsVisible(enemy)) return std::numeric_limits<float>::max();
    return LengthSquared(enemy.Position() - SightPoint());
}

bool TargetChooser::EnemyIsVisible(const IEnemy& enemy) const {
    return _sight.PointIsPhysicVisible(SightPoint(), enemy.AttackPosition());
}

IEnemy* TargetChooser::Best(const EnemyList& enemies) const {
    // The first of the list starts as the best if it may be targeted, even unseen; any later one must be strictly
    // nearer, and an unseen one never is.
    IEnemy* best = nullptr;
    float bestValue = std::numeric_limits<float>::max();
    for (int index = 0; index < enemies.Count(); ++index) {
        IEnemy* enemy = enemies[index].Get();
        if (!enemy || !IsCandidate(*enemy)) continue;
        const float value = EstimatePoint(*enemy);
        // With a hidden enemy first and visible ones after it at squared distances 30 and 12, the
        // best goes from the first to 30 and then to 12. If the first entry was skipped as empty
        // or untargetable, no hidden enemy can be chosen. On a tie the earlier entry stays.
        if ((index == 0 && !best) || value < bestValue) {
            best = enemy;
            bestValue = value;
        }
    }
    return best;
}

// Searching

TargetSearchState::TargetSearchState(TargetChooser chooser, const EnemyList& enemies,
                                     const Property<Handle<IUnitWeaponModel>>& weaponGetter)
    : _chooser(chooser), _enemies(enemies) {
    _weaponChange = weaponGetter.Subscribe([this](const Handle<IUnitWeaponModel>& weapon) {
        // Without a weapon the last reach stays.
        if (!weapon) return;
        // The member holds one subscription, so the new weapon's range takes the place of the old
        // one's. The range is kept squared to be compared with squared distances: a reach of 8 is
        // stored as 64.
        _weaponSubscription =
            weapon->Parameters().MaxAttackRange().Subscribe([this](float range) { _sqrAttackRange = range * range; });
    });
}

void TargetSearchState::OnEnter(HeroAttackerState*, const std::any&) {
    TryToFindTarget();
}

void TargetSearchState::OnUpdate() {
    TryToFindTarget();
}

void TargetSearchState::TryToFindTarget() {
    if (_enemies.Count() == 0) return;
    IEnemy* best = _chooser.Best(_enemies);
    if (!best) return;
    // Reach is measured from the eye's own position, not from sight height, just as in the attack
    // state. Both also accept a distance equal to the reach, so a target taken at the limit isn't
    // dropped there at once for its distance.
    if (LengthSquared(best->Position() - _chooser.Eye().Position()) > _sqrAttackRange) return;
    GetStateMachine()->SetState<TargetAttackState>(Handle<IEnemy>(best));
}

// Attacking

TargetAttackState::TargetAttackState(TargetChooser chooser, BattleMessenger& battleMessenger, const EnemyList& enemies,
                                     UnitMessenger& unitMessenger,
                                     const Property<Handle<IUnitWeaponModel>>& weaponGetter,
                                     bool generalConfigAttackNearest, Services::DebugValuesService* debugValuesService)
    : _chooser(chooser),
      _battleMessenger(battleMessenger),
      _unitMessenger(unitMessenger),
      _debugValuesService(debugValuesService),
      _generalConfigAttackNearest(generalConfigAttackNearest),
      _enemies(enemies) {
    // Subscribed once in the constructor and kept across entries and exits, so the weapon and its
    // reach stay current while another state is running.
    _weaponChange = weaponGetter.Subscribe([this](const Handle<IUnitWeaponModel>& weapon) {
        if (!weapon) return;
        _weapon = weapon;
        _weaponSubscription = weapon->Parameters().MaxAttackRange().Subscribe(
            [this](float range) { _sqrMaxAttackRange = range * range; });
    });
}

void TargetAttackState::OnEnter(HeroAttackerState*, const std::any& arg) {
    // The pointer form of any_cast gives null instead of throwing when the argument is absent or
    // of another type. The target is then empty, and the next OnUpdate returns to searching.
    const Handle<IEnemy>* target = std::any_cast<Handle<IEnemy>>(&arg);
    _targetEnemy = target ? *target : Handle<IEnemy>();
    _enemyDeadSubscription =
        _battleMessenger.Subscribe<EnemyDestroyedEvent>(this, &TargetAttackState::OnEnemyDestroyed);
    // Raised after the target is stored, so a listener that asks for the current target finds the
    // new one.
    _unitMessenger.RaiseEvent(BattleUnit::TargetSelectedEvent(_targetEnemy.Get(), nullptr));
    // When the debug service is present its flag replaces the configured one altogether, whether
    // it is on or off.
    _useSettingsOverride = _debugValuesService != nullptr;
    _settingsOverrideSubscription = {};
    if (_useSettingsOverride) {
        _settingsOverrideSubscription = _debugValuesService->UseNearestTarget().Subscribe(
            [this](bool nearest) { _attackNearestOverridedValue = nearest; });
    }
}

void TargetAttackState::OnExit(HeroAttackerState*) {
    _enemyDeadSubscription = {};
    _settingsOverrideSubscription = {};
    // The control answers this by clearing the look target, which lets the mover turn along its
    // velocity again. It is raised on leaving for any state, including DontShootState and
    // DeathState.
    _unitMessenger.RaiseEvent(BattleUnit::TargetLostEvent());
}

// Beyond what OnExit releases, this also ends the weapon subscriptions, whose callbacks write to
// this object.
void TargetAttackState::Dispose() {
    _enemyDeadSubscription = {};
    _settingsOverrideSubscription = {};
    _weaponChange = {};
    _weaponSubscription = {};
}

void TargetAttackState::OnEnemyDestroyed(const EnemyDestroyedEvent& evnt) {
    // The first test matters because an event without an enemy would otherwise equal an empty
    // target handle.
    if (evnt.Enemy && evnt.Enemy == _targetEnemy.Get()) GetStateMachine()->SetState<TargetSearchState>();
}

void TargetAttackState::OnUpdate() {
    const bool retarget = _useSettingsOverride ? _attackNearestOverridedValue : _generalConfigAttackNearest;
    if (retarget) {
        IEnemy* best = _chooser.Best(_enemies);
        // If the target is 6 away and another visible enemy comes to 4, the best is no longer the
        // target, so the state leaves and the search chooses afresh. An empty result means that
        // the current target no longer qualifies either.
        if (!best || best != _targetEnemy.Get()) {
            GetStateMachine()->SetState<TargetSearchState>();
            return;
        }
    }
    IEnemy* target = _targetEnemy.Get();
    Object& eye = _chooser.Eye();
    // Each condition is tested again on every update, since the target may die, become
    // untargetable, walk out of reach or pass behind scenery after it was chosen. An empty handle
    // fails the first test and falls through to the search.
    if (target && target->IsAlive().Value() && target->CanBeTarget() &&
        LengthSquared(target->Position() - eye.Position()) <= _sqrMaxAttackRange && _chooser.EnemyIsVisible(*target)) {
        const Vec3 direction = Normalized(target->Position() - eye.Position());
        // Returning here keeps the target while the mover is still turning. At 30 degrees off the
        // dot product is about 0.87 and the weapon waits; at 10 degrees it is about 0.98 and it
        // fires. The direction isn't flattened, so a height difference counts towards the angle.
        if (glm::dot(direction, eye.Forward()) < FacingToFire) return;
        if (_weapon) _weapon->Attack(target);
        return;
    }
    GetStateMachine()->SetState<TargetSearchState>();
}

}  // namespace Game::PlayerAttackerStates

namespace Game::Hero::AttackControl {

using namespace PlayerAttackerStates;

HeroAttackControl::HeroAttackControl(Object& visualRoot, IHeroMovement& looker, BattleUnits& battleUnits,
                                     Services::GameConfigService& gameConfigService, BattleMessenger& battleMessenger,
                                     UnitMessenger& unitMessenger, Services::DebugValuesService* debugValuesService,
                                     const Property<Handle<IUnitWeaponModel>>& weaponGetter, Physics& physics,
                                     Navigation& navigation, GameConstants& constants) {
    // Both states get a copy of this chooser and the same enemy list, so they rank enemies alike.
    // If they ranked differently, the attack state with retargeting on could keep rejecting what
    // the search had picked.
    const TargetChooser chooser(visualRoot, VisibilityChecker(physics, navigation, constants.DefaultLayerMask()));
    std::vector<std::unique_ptr<HeroAttackerState>> states;
    states.push_back(std::make_unique<DontShootState>());
    states.push_back(std::make_unique<TargetSearchState>(chooser, battleUnits.EnemiesActive(), weaponGetter));
    states.push_back(std::make_unique<TargetAttackState>(
        chooser, battleMessenger, battleUnits.EnemiesActive(), unitMessenger, weaponGetter,
        gameConfigService.Config().GeneralConfig.AttackNearest, debugValuesService));
    states.push_back(std::make_unique<DeathState>());
    _stateMachine.SetStates(std::move(states), true);
    // A stun only stops the updates: the current state and its target are kept. Transitions raised
    // by messages, such as the death of the target, still take place.
    _subscriptions += unitMessenger.Subscribe<BattleUnit::UnitStunEvent>(
        [this](const BattleUnit::UnitStunEvent& evnt) { _active = !evnt.StunnedStatus; });
    // The selected target is what the unit turns to.
    _subscriptions += unitMessenger.Subscribe<BattleUnit::TargetSelectedEvent>(
        [mover = &looker](const BattleUnit::TargetSelectedEvent& evnt) { mover->LookAt(evnt.Target); });
    _subscriptions +=
        unitMessenger.Subscribe<BattleUnit::TargetLostEvent>([mover = &looker] { mover->LookAt(nullptr); });
}

void HeroAttackControl::Install(Scope& unitScope, Config::HeroAttackControlType type) {
    switch (type) {
        case Config::HeroAttackControlType::Quorvel: unitScope.Add<HeroAttackControlQuorvel>().Eager(); break;
        case Config::HeroAttackControlType::Brimwade: unitScope.Add<HeroAttackControlBrimwade>().Eager(); break;
    }
}

void HeroAttackControl::Tick() {
    if (_active && _stateMachine.CurrentState()) _stateMachine.CurrentState()->OnUpdate();
}

IEnemy* HeroAttackControl::Target() const {
    // The attack state keeps its last handle after it is left, so the target is read only while
    // that state is current.
    auto* attack = dynamic_cast<TargetAttackState*>(_stateMachine.CurrentState());
    return attack ? attack->Target() : nullptr;
}

HeroAttackControlQuorvel::HeroAttackControlQuorvel(BattleUnits& battleUnits,
                                                   Services::GameConfigService& gameConfigService,
                                                   BattleMessenger& battleMessenger, UnitMessenger& unitMessenger,
                                                   IHeroMovement& heroMovement, IRootPointData& rootPointData,
                                                   Services::DebugValuesService* debugValuesService,
                                                   const Property<Handle<IUnitWeaponModel>>& weaponSwitcher,
                                                   Physics& physics, Navigation& navigation, GameConstants& constants)
    : HeroAttackControl(*rootPointData.VisualRoot(), heroMovement, battleUnits, gameConfigService, battleMessenger,
                        unitMessenger, debugValuesService, weaponSwitcher, physics, navigation, constants),
      _heroMovement(heroMovement) {
    _subscriptions +=
        unitMessenger.Subscribe<BattleUnit::UnitIsDeadEvent>([this] { _stateMachine.SetState<DeathState>(); });
    _subscriptions += _heroMovement.IsMoving().Subscribe([this](bool moving) {
        // Without this test a change of movement after death would take the unit out of DeathState
        // and let it search again.
        if (IsIn<DeathState>()) return;
        if (moving) {
            // Leaving the attack state this way raises TargetLostEvent, so the mover stops facing
            // the old target as soon as the unit walks.
            _stateMachine.SetState<DontShootState>();
        } else {
            _stateMachine.SetState<TargetSearchState>();
        }
    });
}

HeroAttackControlBrimwade::HeroAttackControlBrimwade(Services::GameConfigService& gameConfigService,
                                                     BattleUnits& battleUnits, BattleMessenger& battleMessenger,
                                                     UnitMessenger& unitMessenger, IRootPointData& rootPointData,
                                                     IHeroMovement& heroMovement,
                                                     Services::DebugValuesService* debugValuesService,
                                                     const Property<Handle<IUnitWeaponModel>>& weaponGetter,
                                                     Physics& physics, Navigation& navigation, GameConstants& constants)
    : HeroAttackControl(*rootPointData.VisualRoot(), heroMovement, battleUnits, gameConfigService, battleMessenger,
                        unitMessenger, debugValuesService, weaponGetter, physics, navigation, constants) {
    _subscriptions += unitMessenger.Subscribe<BattleUnit::UnitIsDeadEvent>([this] {
        _active = false;
        _stateMachine.SetState<DeathState>();
    });
    // Entering the search tries for a target at once and may go straight on to attacking. The base
    // constructor has already subscribed to the target events, so the mover hears of that first
    // target too.
    _stateMachine.SetState<TargetSearchState>();
}

}  // namespace Game::Hero::AttackControl
