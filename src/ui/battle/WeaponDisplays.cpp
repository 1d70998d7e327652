/*
 * Shows the current weapon's ammunition and reload progress as text and a bar. The battle's hero
 * leads to its weapon, and the weapon to its parameters; a change at one level replaces the
 * subscriptions below it. Parameter callbacks only set the bar's target, and OnFrame moves the
 * fill towards it.
 */
#include "ui/battle/WeaponDisplays.h"

#include "platform/scene/Object.h"
#include "units/registry/BattleUnits.h"
#include "weapons/model/UnitWeaponModel.h"

namespace Game {

void WeaponReloadingDisplay::Construct(GameMessenger&, BattleUnits& battleUnits) {
    if (_reloadingIndicatorRoot) _reloadingIndicatorRoot->SetActive(false);
    Own(battleUnits.PlayerHero().Subscribe(this, &WeaponReloadingDisplay::OnHeroChanged));
}

void WeaponReloadingDisplay::OnHeroChanged(Handle<IPlayerHero> hero) {
    // Only the hero that the battle holds now is followed: a replaced one no longer reaches the indicator.
    _heroSubscription =
        hero ? hero->CurrentWeapon().Subscribe(this, &WeaponReloadingDisplay::OnWeaponChanged) : Subscription();
    // No weapon callback can come without a hero, so an empty weapon is passed by hand to drop the
    // old subscriptions and hide the indicator.
    if (!hero) OnWeaponChanged({});
}

void WeaponReloadingDisplay::OnWeaponChanged(Handle<IUnitWeaponModel> weapon) {
    _weaponSubscriptions.Clear();
    if (!weapon) {
        if (_reloadingIndicatorRoot) _reloadingIndicatorRoot->SetActive(false);
        return;
    }
    if (_reloadingIndicatorRoot) _reloadingIndicatorRoot->SetActive(true);

    const ::Game::Weapons::IWeaponParametersRead& parameters = weapon->Parameters();
    _weaponSubscriptions += parameters.Ammo().Subscribe([this](int ammo) {
        // Skipped without a clip, so that a number does not overwrite the endless sign.
        if (_ammoText && _clipSize > 0) _ammoText->SetText(std::to_string(ammo));
    });
    // The clip size is read afresh for each shot: the stored one may still be the previous weapon's.
    _weaponSubscriptions += parameters.Ammo().Subscribe([this, &parameters](int ammo) {
        const int clipSize = parameters.ClipSize().Value();
        // With 6 shots left of 8 the bar heads for 0.75; a clip size of 0 never reaches the
        // division.
        if (clipSize > 0) SetBar(static_cast<float>(ammo) / static_cast<float>(clipSize));
    });
    _weaponSubscriptions += parameters.ReloadingProgress().Subscribe([this](float progress) { SetBar(progress); });
    _weaponSubscriptions += parameters.ClipSize().Subscribe([this, &parameters](int clipSize) {
        _clipSize = clipSize;
        if (_reloadingIndicatorRoot) _reloadingIndicatorRoot->SetActive(clipSize > 0);
        // The count is written here too, because the ammo callback skips the text while the stored
        // clip size is still 0.
        if (_ammoText) _ammoText->SetText(clipSize > 0 ? std::to_string(parameters.Ammo().Value()) : "∞");
    });
}

void WeaponReloadingDisplay::SetBar(float value) {
    _barValue = std::clamp(value, 0.f, 1.f);
}

void WeaponReloadingDisplay::OnFrame() {
    if (!_barBase) return;
    const float shown = _barBase->FillAmount();
    const float step = BarSpeed * Clock().Delta();
    // The min and max stop the bar at its target: a frame of 0.05 s gives a step of 0.2, so 0.9
    // heading for 1 ends at 1.
    _barBase->SetFillAmount(shown < _barValue ? std::min(shown + step, _barValue) : std::max(shown - step, _barValue));
}

}  // namespace Game
