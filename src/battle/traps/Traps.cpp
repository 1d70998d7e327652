/*
 * Runs four hazards: a mine, a turret, an electric fence and a patch that slows or hastens the
 * hero. Each gets its services in Construct, which has to come before anything that reads settings
 * or plays a sound. The mine goes from a step to a countdown to a blast. The turret's shooting and
 * the fence's hum follow zone requests, while the fence's damage follows contact alone. The patch
 * pairs enters with exits to know when the hero has really left it.
 */
#include "battle/traps/Traps.h"

#include "battle/hero/HeroUnit.h"
#include "frame/GameConstants.h"
#include "frame/messages/BattleMessages.h"
#include "frame/pools/BattleObjectInjector.h"
#include "frame/registries/AssetReferenceRegistry.h"
#include "frame/sound/SfxManager.h"
#include "meta/config/GameConfigService.h"
#include "platform/assets/TypeTable.h"
#include "platform/scene/World.h"
#include "units/effects/UnitEffects.h"

namespace Game::Battle::LevelObjects {

namespace {

// The result points into the config's own list, so it holds only as long as that list stays in
// place. An unknown id gives null.
const WeaponConfig* FindWeapon(const GameConfig& config, const std::string& id) {
    const auto found =
        std::ranges::find_if(config.WeaponConfigs, [&](const WeaponConfig& each) { return each.Id == id; });
    return found == config.WeaponConfigs.end() ? nullptr : &*found;
}

void PlayOnce(Sound::SfxManager* sfx, AudioFxInfo& sound, RandomSource& random, Vec3 position) {
    if (sfx && sound.HasClips()) sfx->PlaySfxSound(sound.GetClip(random), position, false, 1, &sound);
}

}  // namespace

// The landmine

void LandmineView::Construct(Services::GameConfigService& gameConfigService,
                             const Settings::AssetReferenceRegistry& assetReferenceRegistry,
                             ::Game::Battle::Weapons::SplashPoolCollection& splashPools,
                             ::Game::Battle::Weapons::HitMarkerPoolCollection& markerPools,
                             BattleObjectInjector& injector, const GameConstants& constants,
                             Sound::SfxManager* sfxManager, RandomSource& random) {
    _gameConfigService = &gameConfigService;
    _sfxManager = sfxManager;
    _random = &random;
    _hitMask = constants.PlayerAndDefaultLayerMask();
    using Registry = Settings::AssetReferenceRegistry;
    // With no registry entry the pool stays null, and the countdown then runs without its ring.
    // The same goes for the splash below, where the blast is what falls away.
    if (const auto* marker = Registry::Find(assetReferenceRegistry.Markers, Marker)) {
        _markersPool = &markerPools.GetPool(marker->AssetReference.Address, nullptr, PoolSize, [&injector](auto& made) {
            // The pool deals in an interface that does not lead to a scene object, so the injector
            // gets there through the component behind it.
            if (auto* component = dynamic_cast<Component*>(&made)) injector.Inject(component->GetObject());
        });
    }
    if (const auto* splash = Registry::Find(assetReferenceRegistry.Projectiles, SplashStrike)) {
        _splashesPool =
            &splashPools.GetPool(splash->AssetReference.Address, nullptr, PoolSize, [&injector](auto& made) {
                if (auto* component = dynamic_cast<Component*>(&made)) injector.Inject(component->GetObject());
            });
    }
    // Last, because Setup reads the config service stored above. A mine without an id stays inert
    // until someone calls Setup, since TryToCollect refuses while there are no settings.
    if (!_settingsId.empty()) Setup(_settingsId);
}

void LandmineView::Setup(const std::string& settingsId) {
    _settingsId = settingsId;
    _settings = _gameConfigService->Config().GetElement<LandmineSettings>(settingsId);
    if (!_settings) {
        Log::Warning("cant setup landmine settings id:{}. no settings for this id. destroying object", settingsId);
        Root().Destroy();
        return;
    }
    SetDetectionRadius(_settings->ActivationRadius);
}

void LandmineView::SetDetectionRadius(float radius) {
    // A round collider takes the radius itself; for another shape the whole object is scaled by
    // it. A radius of 3 thus gives either a collider radius of 3 or a scale of 3.
    if (auto* round = dynamic_cast<RoundCollider*>(SelfCollider())) {
        round->SetRadius(radius);
    } else {
        GetObject().SetLocalScale(Vec3(radius));
    }
}

bool LandmineView::TryToCollect(PlayerHeroMono&) {
    // A countdown under way refuses a second step, so one mine cannot blast twice. The collider
    // goes off next, which ends detection for the rest of the mine's life.
    if (!_settings || _sequence) return false;
    if (SelfCollider()) SelfCollider()->SetEnabled(false);
    // Owned by the mine: a scene left mid-countdown ends it with the mine.
    _sequence = RunOwned(Countdown());
    return true;
}

Routine LandmineView::Countdown() {
    // Taken once before the wait, so the ring and the blast share one spot even if the mine is
    // moved in between.
    const Vec3 at = Root().Position();
    ::Game::Battle::Weapons::IHitMarker* marker = nullptr;
    if (_markersPool && _markersPool->IsReady()) {
        marker = _markersPool->GetObject();
        // The ring gets the same radius and delay as the blast, so what the player sees matches
        // what will hurt.
        if (marker) marker->Init(at, _settings->ExplosionRadius, _settings->ExplosionDelay);
    }
    co_await Seconds(_settings->ExplosionDelay);
    if (_splashesPool && _splashesPool->IsReady()) {
        if (auto* splash = _splashesPool->GetObject()) {
            splash->Strike(at, _settings->ExplosionRadius,
                           DamageInfo{.Damage = _settings->Damage, .Type = DamageType::Physical}, _hitMask, 0, {});
        }
    }
    PlayExplosionSfx(at);
    // The ring was borrowed for the whole wait and is handed back here, by the mine.
    if (marker) marker->ReturnToPool();
    _sequence = {};
    Finish();
}

void LandmineView::PlayExplosionSfx(Vec3 position) {
    PlayOnce(_sfxManager, _explosionSounds, *_random, position);
}

// The pillbox

void PillBoxTrap::Construct(const GameConfig& gameConfig, BattleMessenger& battleMessenger,
                            ::Game::Weapons::ProjectilePools& projectilePools, BattleObjectInjector& injector,
                            Sound::SfxManager* sfxManager, RandomSource& random) {
    _sfxManager = sfxManager;
    _random = &random;
    _weaponConfig = FindWeapon(gameConfig, _weaponId);
    // Returning before the subscription keeps a turret without a weapon from ever hearing a zone
    // request, which is why OnZoneRequest can read the attack delay unchecked.
    if (!_weaponConfig) {
        Log::Error("PillBoxTrap: no weapon config found (id: {})", _weaponId);
        return;
    }
    if (_projectileTemplate) {
        _projectilePool = projectilePools.GetPool(_projectileTemplate.Address, nullptr, PoolSize,
                                                  [&injector](auto& made) { injector.Inject(made.GetObject()); });
    }
    Own(battleMessenger.Subscribe<ZoneChangeStateRequestEvent>(this, &PillBoxTrap::OnZoneRequest));
}

void PillBoxTrap::OnZoneRequest(const ZoneChangeStateRequestEvent& request) {
    _shootingInterval.End();
    if (request.ZoneId != _zoneId || request.ZoneTargetState != Zones::ZoneState::Activated) return;
    _shootingInterval = GetWorld().GetScheduler().Every(_weaponConfig->AttackDelay, [this] { Shot(); });
}

void PillBoxTrap::Shot() {
    // Shot is public and can be called without a running interval, so it checks the weapon and the
    // pool itself. An empty answer from the pool skips the shot, with neither flash nor sound.
    if (!_weaponConfig || !_projectilePool) return;
    auto* projectile = _projectilePool->GetObject();
    if (!projectile) return;
    // Without a shot point the turret fires from its own position and along its own rotation.
    Object& point = _shotPoint ? *_shotPoint : GetObject();
    projectile->Flight(
        point, point.Rotation(), _weaponConfig->ProjectileFlightSpeed, _attitude,
        [this](Collider* collider, Vec3 position, Vec3 direction) { OnHit(collider, position, direction); },
        _weaponConfig->MaxAttackRange, std::nullopt, 0, 0, {});
    if (_muzzle) _muzzle->Play();
    PlayOnce(_sfxManager, _shotSound, *_random, GetObject().Position());
}

void PillBoxTrap::OnHit(Collider* collider, Vec3 position, Vec3) {
    if (!collider || !_weaponConfig) return;
    // The collider hit may sit on a child of the unit, so the search goes upwards. Scenery with
    // nothing damageable above it takes the hit without effect.
    if (IDamageable* target = collider->GetObject().FindAbove<IDamageable>()) {
        target->TakeDamage(_weaponConfig->DamageInfo(), position, nullptr);
    }
}

// The barrier

void BarrierTrap::Construct(const GameConfig& gameConfig, Sound::SfxManager* sfxManager,
                            BattleMessenger& battleMessenger, RandomSource& random) {
    _sfxManager = sfxManager;
    _random = &random;
    _weaponConfig = FindWeapon(gameConfig, _weaponId);
    // Subscribed before the weapon check, so a fence without a weapon still hums with its zone,
    // though it does no damage.
    Own(battleMessenger.Subscribe<ZoneChangeStateRequestEvent>(this, &BarrierTrap::OnZoneRequest));
    if (!_weaponConfig) {
        Log::Error("BarrierTrap: no weapon config found (id: {})", _weaponId);
        return;
    }
    _damageInfo = _weaponConfig->DamageInfo();
    // The interval is the inverse of the frequency. A frequency of zero or less falls back to 1,
    // which also keeps the division away from zero.
    _damageTimeInterval = _weaponConfig->DotFrequency > 0 ? 1 / _weaponConfig->DotFrequency : 1;
    for (Collider* collider : _hitColliders) {
        if (!collider) continue;
        Own(collider->ContactBegan().Subscribe(this, &BarrierTrap::OnContactBegan));
        Own(collider->ContactEnded().Subscribe(this, &BarrierTrap::OnContactEnded));
    }
}

void BarrierTrap::OnContactBegan(const Contact& contact) {
    IEffectTarget* target = contact.Other.GetObject().FindAbove<IEffectTarget>();
    if (!target) return;
    // A unit can touch the fence with several colliders, or touch several of its parts. All of
    // them lead to the same target, which gets the effect only once.
    if (std::ranges::any_of(_targets, [target](const auto& each) { return each.Get() == target; })) return;
    target->AddEffect(std::make_unique<BattleUnit::Effects::PeriodicDamageEffect>(std::string(EFFECT_ID), _damageInfo,
                                                                                  _damageTimeInterval, -1));
    _targets.emplace_back(target);
}

void BarrierTrap::OnContactEnded(const Contact& contact) {
    IEffectTarget* target = contact.Other.GetObject().FindAbove<IEffectTarget>();
    const auto found = std::ranges::find_if(_targets, [target](const auto& each) { return each.Get() == target; });
    // The test for null is needed even after a match: a handle whose unit is gone can compare
    // equal to a null target, and the call below would then go through null.
    if (!target || found == _targets.end()) return;
    target->CancelEffect(EFFECT_ID);
    // Forgetting the target lets its next touch add the damage again.
    _targets.erase(found);
}

void BarrierTrap::OnZoneRequest(const ZoneChangeStateRequestEvent& request) {
    // States other than the two below leave the hum as it is.
    if (request.ZoneId != _zoneId) return;
    if (request.ZoneTargetState == Zones::ZoneState::Activated) {
        // A second activation keeps the hum that plays: another one would play on for ever, out of reach.
        if (_soundStopper) return;
        if (_sfxManager && _sound.HasClips()) {
            _soundStopper =
                _sfxManager->PlaySfxSound(_sound.GetClip(*_random), GetObject().Position(), true, 1, &_sound);
        }
    } else if (request.ZoneTargetState == Zones::ZoneState::Deactivated) {
        StopHum();
    }
}

void BarrierTrap::StopHum() {
    if (_soundStopper) _soundStopper->Stop(0);
    // Emptied after stopping, since OnZoneRequest takes a filled stopper for a hum still playing
    // and would ignore the next activation. With nothing playing the whole method does nothing.
    _soundStopper.reset();
}

// The effect area

void EffectArea::OnCreate() {
    // Inactive children are included, so a part switched on later already works as a trigger of
    // this area.
    _selfTriggerColliders = GetObject().FindAllBelow<Collider>(Search::InactiveToo);
    for (Collider* collider : _selfTriggerColliders) {
        collider->SetTrigger(true);
        Own(collider->TriggerEntered().Subscribe(this, &EffectArea::OnEnter));
        Own(collider->TriggerExited().Subscribe(this, &EffectArea::OnExit));
    }
}

void EffectArea::Construct(Services::GameConfigService& gameConfigService) {
    _gameConfigService = &gameConfigService;
    Init(_effectId);
}

void EffectArea::Init(const std::string& effectId) {
    _effectId = effectId;
    _settings = _gameConfigService->Config().GetElement<EffectPowerUpSettings>(effectId);
    // The effect's id comes from the object's address, so two areas alive at once have different
    // ids, and leaving one does not cancel the effect of the other.
    _uniqueId = std::to_string(reinterpret_cast<std::uintptr_t>(&GetObject()));
    if (!_settings) Log::Warning("no effect settings for id {}", effectId);
}

// Finds the tally of one collider, or starts it at 0 enters and 0 exits. The reference points into
// a vector, so use it before the next call, which may move the entries.
EffectArea::EnterExitCount& EffectArea::CountOf(Collider* other) {
    for (EnterExitCount& count : _enterExitData) {
        if (count.Entering.Get() == other) return count;
    }
    return _enterExitData.emplace_back(EnterExitCount{Handle<Collider>(other)});
}

std::unique_ptr<BattleUnit::Effects::UnitEffectBase> EffectArea::MakeEffect() const {
    using namespace BattleUnit::Effects;
    // Haste carries its own time from the settings. The swamp gets none from them and is taken off
    // by OnExit or Clear. Other kinds give null, and OnEnter then neither counts nor adds.
    switch (_settings->PowerUpType) {
        case PowerUpType::Swamp: return std::make_unique<SwampEffect>(_uniqueId, _settings->Value, -1);
        case PowerUpType::Haste: return std::make_unique<HasteEffect>(_uniqueId, _settings->Value, _settings->Time);
        default: return nullptr;
    }
}

void EffectArea::OnEnter(Collider* other) {
    if (!_isActive) return;
    auto* hero = other->GetObject().FindAbove<PlayerHeroMono>();
    if (!hero) return;
    // Remembered so that Clear can take the effect off a hero who is still inside.
    _effectTarget = Handle<IEffectTarget>(hero);
    if (!_settings) return;
    std::unique_ptr<BattleUnit::Effects::UnitEffectBase> effect = MakeEffect();
    if (!effect) return;
    EnterExitCount& count = CountOf(other);
    // Equal counts mean this collider was outside. If it enters two overlapping parts, the first
    // enter (0 and 0) adds the effect and the second (1 and 0) does not; the first exit leaves 2
    // and 1, and only the second, at 2 and 2, cancels it.
    if (count.Enters == count.Exits) hero->AddEffect(std::move(effect));
    count.Enters += 1;
}

void EffectArea::OnExit(Collider* other) {
    if (!_isActive) return;
    auto* hero = other->GetObject().FindAbove<PlayerHeroMono>();
    if (!hero) return;
    EnterExitCount& count = CountOf(other);
    count.Exits += 1;
    if (count.Enters == count.Exits) hero->CancelEffect(_uniqueId);
}

void EffectArea::SwitchColliders(bool on) {
    for (Collider* collider : _selfTriggerColliders) collider->SetEnabled(on);
}

void EffectArea::Clear() {
    // The hero may be gone by now, so the handle is asked first. Without this cancel, a hero
    // standing in a vanishing area would be left with its effect.
    if (IEffectTarget* target = _effectTarget.Get()) target->CancelEffect(_uniqueId);
    _effectTarget = {};
    // Old counts would upset the comparison in OnEnter when the area is used again.
    _enterExitData.clear();
    SwitchColliders(false);
    _isActive = false;
    GetObject().SetActive(false);
}

void EffectArea::Activate() {
    SwitchColliders(true);
    _isActive = true;
    GetObject().SetActive(true);
}

void EffectArea::OnDespawned() {
    Clear();
}

void EffectArea::OnSpawned() {
    Activate();
}

void AddTrapTypes(TypeTable& types) {
    types.Add<LandmineView, PillBoxTrap, BarrierTrap, EffectArea>();
}

}  // namespace Game::Battle::LevelObjects
