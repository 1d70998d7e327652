/*
 * Runs a dying enemy's delayed blast. Two subscriptions made in `Construct` feed it: the facade
 * value resets the state and starts watching the new owner's life, while the settings value
 * supplies the blast's numbers. Death shows the ring and starts a countdown, whose end deals the
 * damage, plays sound and effect, and hides the ring.
 */
#include "enemies/PyroExplosion.h"

#include "frame/GameConstants.h"
#include "frame/sound/SfxManager.h"
#include "platform/physics/Physics.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "weapons/strikes/Strikes.h"

namespace Game::Enemies {

void PyroExplosionDisplay::Construct(const EnemySettingsValue& enemySettingsGetter,
                                     ::Game::Sound::SfxManager* sfxManager, const EnemyFacadeValue& ownerGetter,
                                     Physics& physics, const ::Game::Common::GameConstants& constants,
                                     RandomSource& random) {
    _sfxManager = sfxManager;
    _physics = &physics;
    _random = &random;
    _blastLayers = constants.DefaultLayerMask() | constants.EnemyLayerMask() | constants.PlayerLayerMask();
    // Taken once, before any blast rescales the ring, so that sizes do not build up from spawn to
    // spawn.
    if (_potentialRadiusGO) _radiusFxLocalScale = _potentialRadiusGO->LocalScale();
    ShowRing(false);
    Own(ownerGetter.Subscribe(this, &PyroExplosionDisplay::OnOwnerKnown));
    Own(enemySettingsGetter.Subscribe([this](const std::shared_ptr<const Settings::EnemySettings>& settings) {
        _pyroSettings = settings ? settings->GetSpecialEnemySettings<Config::PyroSettings>() : nullptr;
    }));
}

void PyroExplosionDisplay::OnOwnerKnown(const Handle<IEnemy>& owner) {
    // The clearing comes before the null check, so an empty facade also stops the countdown.
    _ownerSubscriptions.Clear();
    _countdown.End();
    // A countdown cut short by the pool would otherwise leave the ring lying round the next spawn.
    ShowRing(false);
    _owner = owner;
    IEnemy* enemy = owner.Get();
    if (!enemy) return;
    _ownerSubscriptions += enemy->IsAlive().Changed().Subscribe([this](bool alive) {
        if (!alive) ShowExplosion();
    });
}

void PyroExplosionDisplay::ShowExplosion() {
    if (!_pyroSettings) return;
    if (_explosionFx) {
        _explosionFx->StopAndClear();
        _explosionFx->GetObject().SetActive(false);
    }
    if (_potentialRadiusGO) {
        // Doubled because the scale spans a diameter: at a stored scale of 1, a radius of 3 gives
        // 6.
        _potentialRadiusGO->SetLocalScale(_radiusFxLocalScale * (_pyroSettings->DeathExplosionRadius * 2));
    }
    ShowRing(true);
    _countdown = GetWorld().GetScheduler().After(_pyroSettings->ExplosionDelay, [this] { Explode(); });
}

void PyroExplosionDisplay::Explode() {
    _countdown.End();
    // Checked again because the delay has passed since the death. Without an owner or settings the
    // damage is left out, but sound and effect still play.
    if (IEnemy* owner = _owner.Get(); owner && _pyroSettings) {
        // Friend and foe alike, each once.
        ::Game::Battle::Weapons::DamageAround(
            *_physics, owner->Position(), _pyroSettings->DeathExplosionRadius, _blastLayers,
            {_pyroSettings->DeathExplosionDamage, ::Game::Weapons::DamageType::Physical});
    }
    if (_sfxManager && _explosionSfx && _explosionSfx->HasClips()) {
        _sfxManager->PlaySfxSound(_explosionSfx->GetClip(*_random), GetObject().Position(), false, 1, &*_explosionSfx);
    }
    if (_explosionFx) {
        _explosionFx->GetObject().SetActive(true);
        _explosionFx->Play();
    }
    ShowRing(false);
}

void PyroExplosionDisplay::ShowRing(bool shown) {
    if (_potentialRadiusGO) _potentialRadiusGO->SetActive(shown);
}

}  // namespace Game::Enemies
