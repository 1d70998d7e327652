#pragma once

#include "frame/messages/Messengers.h"
#include "frame/states/StateMachine.h"
#include "platform/core/Clocks.h"
#include "units/contracts/UnitEvents.h"
#include "weapons/model/WeaponParameters.h"

// The fire cycle of one weapon: the delay between shots, the clip, bursts with a pause after each, reloads and a
// restart of the burst after a while without shooting. `Attack` comes from whoever wants the weapon to fire, as often
// as they like; `Update` once a frame while the weapon is its unit's current one. Neither allocates.
namespace Game::Weapons::States {

/// What every fire state takes: the clock, and the model's numbers and flags that the states keep up to date.
struct FireCycle {
    const GameClock& Clock;
    WeaponParameters& Parameters;
    Stream<ShotKind>& Shots;
    Property<bool>& BurstAwaiting;
    Property<bool>& ReloadingInProgress;
    UnitMessenger& Bus;
};

class UnitWeaponModelState : public State<UnitWeaponModelState> {
public:
    explicit UnitWeaponModelState(FireCycle cycle) : _cycle(cycle) {}
    virtual void Attack() {}
    virtual void Update() {}
    void Dispose() override { _subscriptions.Clear(); }

protected:
    double Now() const { return _cycle.Clock.Time(); }
    bool Reached(double moment) const { return _cycle.Clock.Reached(moment); }
    template <class S>
    void SwitchTo(bool allowTransitionToSelf = false) {
        GetStateMachine()->template SetState<S>({}, allowTransitionToSelf);
    }
    /// Keeps a copy of a parameter up to date.
    template <class T>
    void Follow(const Property<T>& source, T& copy) {
        _subscriptions += source.Subscribe([&copy](const T& value) { copy = value; });
    }

    FireCycle _cycle;

private:
    Subscriptions _subscriptions;
};

/// Ready: the next attack begins a burst, and fires nothing itself.
class ArmedState final : public UnitWeaponModelState {
public:
    using UnitWeaponModelState::UnitWeaponModelState;
    void OnEnter(UnitWeaponModelState* previous, const std::any& arg) override;
    void Attack() override;
};

/// Fires at most once a shot delay, until the burst or the clip runs out.
class BurstState final : public UnitWeaponModelState {
public:
    BurstState(FireCycle cycle);
    void OnEnter(UnitWeaponModelState* previous, const std::any& arg) override;
    void Attack() override;
    void Update() override;

private:
    void Emit(ShotKind kind) { _cycle.Shots.Emit(kind); }

    float _burstLimitRestoreTime;
    float _shotDelay = 0;
    int _burstSize = 0;
    int _clipSize = 0;
    int _shotsRemain = 0;
    /// Survives leaving the state, so that the delay also spans pauses and reloads.
    double _nextShotTime = 0;
    bool _firstShot = true;
    double _shootlessTimeStart = 0;
};

/// The pause after a burst.
class BurstDelayState final : public UnitWeaponModelState {
public:
    BurstDelayState(FireCycle cycle);
    void OnEnter(UnitWeaponModelState* previous, const std::any& arg) override;
    void OnExit(UnitWeaponModelState* next) override;
    void Update() override;

private:
    float _burstDelay = 0;
    double _burstReadyTime = 0;
};

/// Fills the clip over its delay. Its second tick tells the unit that it reloads; a reload already over at its
/// first tick ends without telling.
class ReloadingState : public UnitWeaponModelState {
public:
    ReloadingState(FireCycle cycle, const Property<float>& clipDelay);
    void OnEnter(UnitWeaponModelState* previous, const std::any& arg) override;
    void OnExit(UnitWeaponModelState* next) override;
    void Update() override;

private:
    int _clipSize = 0;
    float _clipDelay = 0;
    double _reloadedTime = 0;
    int _framesInState = 0;
};

/// A reload of a fixed short time, on request.
class FastReloadingState final : public ReloadingState {
public:
    using ReloadingState::ReloadingState;
};

}  // namespace Game::Weapons::States
