/*
 * Drives a weapon's firing as a set of states that switch among themselves. An attack on an armed
 * weapon only opens a burst; further attacks fire, until the last round leads to a reload or the
 * last shot of the burst to a pause. Both of those end by themselves in Update and lead back to
 * armed.
 */
#include "weapons/states/FireStates.h"

#include <algorithm>
#include <cmath>

namespace Game::Weapons::States {

void ArmedState::OnEnter(UnitWeaponModelState*, const std::any&) {
    _cycle.Parameters.ReloadingProgress().Set(1);
}

void ArmedState::Attack() {
    SwitchTo<BurstState>();
}

BurstState::BurstState(FireCycle cycle)
    : UnitWeaponModelState(cycle), _burstLimitRestoreTime(cycle.Parameters.BurstLimitRestoreTime()) {
    const IWeaponParametersRead& parameters = cycle.Parameters;
    Follow(parameters.ShotDelay(), _shotDelay);
    Follow(parameters.BurstSize(), _burstSize);
    Follow(parameters.ClipSize(), _clipSize);
}

void BurstState::OnEnter(UnitWeaponModelState*, const std::any&) {
    _shootlessTimeStart = Now();
    _firstShot = true;
    // Without a clip the full burst is available. With one, 2 rounds left and a burst of 3 give 2
    // shots.
    _shotsRemain = _clipSize <= 0 ? _burstSize : std::min(_cycle.Parameters.Ammo().Value(), _burstSize);
}

void BurstState::Update() {
    // Entering the same state again refills the burst and makes the next shot a first one, so a
    // half-used burst is forgotten after a long enough quiet spell.
    if (Reached(_shootlessTimeStart + _burstLimitRestoreTime)) SwitchTo<BurstState>(true);
}

void BurstState::Attack() {
    if (!Reached(_nextShotTime)) return;
    _shootlessTimeStart = Now();
    _nextShotTime = Now() + _shotDelay;
    if (_clipSize > 0) {
        IntReactiveValue& ammo = _cycle.Parameters.Ammo();
        const int before = ammo.Value();
        ammo.Set(before - 1);
        // The clip is checked before the burst, so a round that ends both leads to the reload and
        // not to the pause.
        if (before == 1) {
            Emit(ShotKind::Tail);
            SwitchTo<ReloadingState>();
            return;
        }
    }
    // A burst of 3 emits First, Normal, Tail. A size of 0 or less never pauses.
    if (_burstSize > 0 && _shotsRemain-- == 1) {
        Emit(ShotKind::Tail);
        SwitchTo<BurstDelayState>();
        return;
    }
    Emit(std::exchange(_firstShot, false) ? ShotKind::First : ShotKind::Normal);
}

BurstDelayState::BurstDelayState(FireCycle cycle) : UnitWeaponModelState(cycle) {
    Follow(static_cast<const IWeaponParametersRead&>(cycle.Parameters).BurstDelay(), _burstDelay);
}

void BurstDelayState::OnEnter(UnitWeaponModelState*, const std::any&) {
    _cycle.BurstAwaiting.Set(true);
    _burstReadyTime = Now() + _burstDelay;
}

void BurstDelayState::OnExit(UnitWeaponModelState*) {
    _cycle.BurstAwaiting.Set(false);
}

void BurstDelayState::Update() {
    if (Reached(_burstReadyTime)) SwitchTo<ArmedState>();
}

ReloadingState::ReloadingState(FireCycle cycle, const Property<float>& clipDelay) : UnitWeaponModelState(cycle) {
    Follow(static_cast<const IWeaponParametersRead&>(cycle.Parameters).ClipSize(), _clipSize);
    Follow(clipDelay, _clipDelay);
}

void ReloadingState::OnEnter(UnitWeaponModelState*, const std::any&) {
    _framesInState = 0;
    _reloadedTime = Now() + _clipDelay;
    _cycle.Parameters.ReloadingProgress().Set(0);
}

void ReloadingState::Update() {
    // The counter reads 0 on the first tick and 1 on the second, which only announces the reload;
    // progress moves on again from the third.
    if (_framesInState++ == 1) {
        _cycle.ReloadingInProgress.Set(true);
        _cycle.Bus.RaiseEvent(WeaponReloadingEvent(_clipDelay));
        return;
    }
    // A delay of 0 or less has nothing to wait for.
    const float progress =
        _clipDelay <= 0 ? 1.0f : std::min(1.0f, 1.0f - static_cast<float>((_reloadedTime - Now()) / _clipDelay));
    // With a delay of 2 and half a second gone, progress is 1 - 1.5 / 2 = 0.25.
    _cycle.Parameters.ReloadingProgress().Set(progress);
    if (std::abs(progress - 1.0f) < 1e-6f) SwitchTo<ArmedState>();
}

void ReloadingState::OnExit(UnitWeaponModelState*) {
    // The clip is filled on leaving, so whichever way the state is left, the ammo is full.
    _cycle.Parameters.Ammo().Set(_clipSize);
    _cycle.ReloadingInProgress.Set(false);
}

}  // namespace Game::Weapons::States
