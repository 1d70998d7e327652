/*
 * Runs one weapon as a state machine that advances while the weapon is active, that is, while it
 * is the current one and its owner lives. Changes of owner, of the owner's life and of the current
 * weapon lead to UpdateActive, and changes of the active flag add or end the ticker that calls
 * Tick. Attack keeps the target and passes the request to the current state. After Dispose, Attack
 * and ForcedReload do nothing.
 */
#include "weapons/model/UnitWeaponModel.h"

#include "platform/container/Scope.h"
#include "platform/core/RandomSource.h"

namespace Game::Weapons {

using namespace States;

UnitWeaponModel::UnitWeaponModel(const Config::WeaponConfig& weaponSettings,
                                 const Property<Handle<IUnitWeaponModel>>& weaponSwitcher,
                                 const Property<Handle<IBattleUnit>>& ownerGetter, Scope& tickableManager,
                                 UnitMessenger& unitMessenger, const GameClock& clock, IdSource& ids)
    : _uid(ids.NewGuid().substr(0, 7)),
      _id(weaponSettings.Id),
      _weaponType(weaponSettings.WeaponType),
      _weaponSwitcher(weaponSwitcher),
      _tickableManager(tickableManager),
      _weaponParameters(weaponSettings) {
    _subscriptions += ownerGetter.Subscribe([this](const Handle<IBattleUnit>& owner) {
        _owner = owner;
        // The assignment replaces the subscription to the previous owner, so only the present
        // owner's life counts.
        _ownerAlive = owner ? owner->IsAlive().Changed().Subscribe([this] { UpdateActive(); }) : Subscription();
        UpdateActive();
    });
    _subscriptions += _weaponSwitcher.Changed().Subscribe([this] { UpdateActive(); });

    // All the states are built from this one cycle, so they work with the same parameters, attack
    // subject and flags.
    const FireCycle cycle{clock,          _weaponParameters,    _attackSubject,
                          _burstAwaiting, _reloadingInProgress, unitMessenger};
    std::vector<std::unique_ptr<UnitWeaponModelState>> states;
    states.push_back(std::make_unique<ArmedState>(cycle));
    states.push_back(std::make_unique<BurstDelayState>(cycle));
    states.push_back(std::make_unique<BurstState>(cycle));
    // The two reloading states are given different times: the ordinary one the weapon's clip
    // delay, the forced one the fast reloading time.
    states.push_back(std::make_unique<ReloadingState>(cycle, _weaponParameters.ClipDelay()));
    states.push_back(std::make_unique<FastReloadingState>(cycle, _fastReloadingTime));
    _stateMachine.SetStates(std::move(states), true);

    _subscriptions += _active.Changed().Subscribe([this](bool active) {
        if (active) {
            _ticking = _tickableManager.AddTicker(*this);
        } else {
            _ticking.End();
        }
    });
    UpdateActive();
    // A new weapon starts out armed, with no reload before its first attack.
    _stateMachine.SetState<ArmedState>();
}

// Its members end their subscriptions; nobody is told, as the unit goes with it.
UnitWeaponModel::~UnitWeaponModel() = default;

void UnitWeaponModel::UpdateActive() {
    if (_disposed) return;
    const IUnitWeaponModel* current = _weaponSwitcher.Value().Get();
    // Weapons are told apart by their record.
    const IBattleUnit* owner = _owner.Get();
    _active.Set(current && current->Id() == _id && owner && owner->IsAlive().Value());
}

void UnitWeaponModel::Attack(IDamageable* damageable) {
    if (_disposed) return;
    // Called every frame: the target is followed anew only when it changes.
    if (_target.Value().Get() != damageable || !_targetAliveSubscription) {
        // The old target is let go first, so that its death cannot clear the new one.
        _targetAliveSubscription.End();
        _target.Set(damageable);
        if (damageable) {
            _targetAliveSubscription = damageable->IsAlive().Subscribe([this](bool alive) {
                if (alive) return;
                // With the target cleared and the subscription ended, a later Attack on the same
                // object counts as a change and follows it afresh.
                _targetAliveSubscription.End();
                _target.Set(nullptr);
            });
        }
    }
    // Reached on every call, including those with an unchanged or null target; what comes of it is
    // up to the state.
    _stateMachine.CurrentState()->Attack();
}

void UnitWeaponModel::Tick() {
    if (UnitWeaponModelState* state = _stateMachine.CurrentState()) state->Update();
}

void UnitWeaponModel::ForcedReload() {
    // Replaces whatever state the weapon is in, even in the middle of a burst.
    if (!_disposed) _stateMachine.SetState<FastReloadingState>();
}

void UnitWeaponModel::Dispose() {
    if (std::exchange(_disposed, true)) return;
    _subscriptions.Clear();
    _ownerAlive.End();
    _targetAliveSubscription.End();
    // Clearing the subscriptions also removed the handler that ends the ticker when the weapon
    // turns inactive, so the ticker is ended by hand. Setting the flag last still informs
    // listeners outside this class.
    _ticking.End();
    _active.Set(false);
}

}  // namespace Game::Weapons
