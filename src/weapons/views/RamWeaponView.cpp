/*
 * Turns body contacts into pushes while the unit is rushing. Unit events switch the rush flag, the
 * enemy settings supply the push and stun numbers, and each collision reads both before it looks
 * for a hero. The damage comes from the weapon the owner holds at the moment of contact, so
 * nothing about the weapon is cached here.
 */
#include "weapons/views/RamWeaponView.h"

#include "frame/animation/PhysCollisionDetector.h"
#include "frame/sound/SfxManager.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/Object.h"
#include "records/EnemySettings.h"
#include "weapons/model/UnitWeaponModel.h"
#include "weapons/model/WeaponParameters.h"

namespace Game::Weapons::Ram {

void RamWeaponView::Construct(View::PhysCollisionDetector& physCollisionDetector,
                              const ::Game::Enemies::EnemySettingsValue& enemySettings,
                              ::Game::Enemies::IUnitMover& mover, const Property<Handle<IEnemy>>& ownerGetter,
                              UnitMessenger& unitMessenger, ::Game::Sound::SfxManager* sfxManager,
                              RandomSource& random) {
    _mover = &mover;
    _sfxManager = sfxManager;
    _random = &random;
    _subscriptions += enemySettings.Subscribe(this, &RamWeaponView::OnGotEnemySettings);
    _subscriptions += ownerGetter.Subscribe([this](const Handle<IEnemy>& owner) { _owner = owner; });
    _subscriptions += unitMessenger.Subscribe<RushEnabledEvent>([this] { _rushActivated = true; });
    _subscriptions += unitMessenger.Subscribe<RushDisabledEvent>([this] { _rushActivated = false; });
    _subscriptions += physCollisionDetector.CollisionEnter().Subscribe(this, &RamWeaponView::OnCollisionEnter);
}

void RamWeaponView::OnGotEnemySettings(const std::shared_ptr<const Settings::EnemySettings>& settings) {
    if (!settings) {
        // Losing the settings also ends the rush, so contacts do nothing until another
        // `RushEnabledEvent`.
        _rushActivated = false;
        return;
    }
    // The lookup asks for a source of ram settings and not for one kind of enemy, so any special
    // settings that provide them will do.
    const auto* source = settings->GetSpecialEnemySettings<Config::IEnemySettingsSource<Config::RamSettings>>();
    if (source) {
        _ramSettings = source->GetSettings();
    } else {
        // Old numbers must not survive a change of settings; with none, `OnCollisionEnter` ignores
        // contacts and `PushForce` returns zero.
        _ramSettings.reset();
        Log::Error("{}: Ram weapon can belong only to Ram-similar enemy", GetObject().Path());
    }
}

Vec3 RamWeaponView::PushForce() const {
    // This is public and may be asked before `Construct` or without ram settings, hence the zero
    // vector.
    if (!_ramSettings || !_mover) return Vec3(0);
    return YawRotation(_ramSettings->PushAngle) * _mover->Forward() * _ramSettings->PushForce;
}

void RamWeaponView::OnCollisionEnter(const Contact& contact) {
    if (!_rushActivated || !_ramSettings) return;
    // The search goes up from the touched collider to a hero part, and the part names its hero, so
    // a contact with any such part counts as one with the hero.
    const auto* part = contact.Other.GetObject().FindAbove<IPlayerHeroPart>();
    IPlayerHero* hero = part ? part->Owner() : nullptr;
    if (!hero) return;
    IEnemy* owner = _owner.Get();
    // The weapons go with the death: a ram that died in its rush has nothing left to hit with.
    const IUnitWeaponModel* weapon = owner ? owner->CurrentWeapon().Value().Get() : nullptr;
    // A weapon found here also proves that `owner` is not null, which is why it is passed on below
    // without another check.
    if (!weapon) return;
    const IWeaponParametersRead& parameters = weapon->Parameters();
    const DamageInfo damage{.Damage = parameters.Damage().Value(), .Type = parameters.DamageType().Value()};
    hero->Push(PushForce(), damage, _ramSettings->StunTime, _ramSettings->NewStunProtectTime, owner);
    // The sound manager is optional; without it the push itself still happens, silently.
    if (_sfxManager && _pushSounds.HasClips()) {
        _sfxManager->PlaySfxSound(_pushSounds.GetClip(*_random), contact.Point, false, nullptr, 1, &_pushSounds);
    }
}

}  // namespace Game::Weapons::Ram
