/*
 * Declares the traps a level can hold, each a component that is filled first and then given its
 * services by Construct. Construct already reads ids, templates and colliders named in FIELDS, so
 * these have to be in place before it runs. Services, pools and config records are kept as plain
 * pointers that the traps do not own, and they have to outlive the trap. Countdowns, intervals and
 * message subscriptions are held by the trap itself.
 */
#pragma once

#include <optional>
#include <vector>

#include "battle/pickups/Pickups.h"
#include "frame/messages/BattleMessages.h"
#include "frame/sound/AudioFxInfo.h"
#include "frame/sound/SoundPlayer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "records/BattleRecords.h"
#include "records/GameConfig.h"
#include "weapons/projectiles/Projectiles.h"
#include "weapons/strikes/Strikes.h"
#include "weapons/views/RangedWeaponView.h"

namespace Game::Settings {
struct AssetReferenceRegistry;
}
namespace Game::Services {
class GameConfigService;
}
namespace Game {
class BattleObjectInjector;
}

namespace Game::Battle::LevelObjects {

/// A mine the hero sets off by stepping near it: a ring on the ground counts down, then a blast hurts everything on
/// the hero's and the scenery's layers within its reach. Its numbers come from a `LandmineSettings` record.
class LandmineView final : public CollectableBase {
public:
    // Key of the blast among the registry's projectiles; the ring's key below is looked up among
    // its markers.
    static constexpr std::string_view SplashStrike = "splash_strike";
    static constexpr std::string_view Marker = "landmine_hit_marker";
    static constexpr int PoolSize = 3;

    void Construct(Services::GameConfigService& gameConfigService,
                   const Settings::AssetReferenceRegistry& assetReferenceRegistry,
                   ::Game::Battle::Weapons::SplashPoolCollection& splashPools,
                   ::Game::Battle::Weapons::HitMarkerPoolCollection& markerPools, BattleObjectInjector& injector,
                   const GameConstants& constants, Sound::SfxManager* sfxManager, RandomSource& random);
    // Call it after Construct, as it reads the config service. An id without a record destroys the
    // mine's root object, so do not count on the mine afterwards.
    void Setup(const std::string& settingsId);
    void SetDetectionRadius(float radius);
    // True from the step that sets the mine off until the blast has been struck.
    bool CountingDown() const { return static_cast<bool>(_sequence); }

    FIELDS(LandmineView, (CollectableBase), _settingsId, _explosionSounds);

private:
    // Returns true only when this call started the countdown. Which hero stepped on it makes no
    // difference.
    bool TryToCollect(PlayerHeroMono& hero) override;
    Routine Countdown();
    void PlayExplosionSfx(Vec3 position);

    std::string _settingsId;
    AudioFxInfo _explosionSounds;
    Services::GameConfigService* _gameConfigService = nullptr;
    Sound::SfxManager* _sfxManager = nullptr;
    RandomSource* _random = nullptr;
    // The layers the blast can hurt, taken from the game constants in Construct.
    LayerMask _hitMask;
    ::Skaltools::Pools::ComponentPool<::Game::Battle::Weapons::IHitMarker>* _markersPool = nullptr;
    ::Skaltools::Pools::ComponentPool<::Game::Battle::Weapons::ISplash>* _splashesPool = nullptr;
    // Null until Setup finds the record; while it is null the mine cannot be set off.
    const LandmineSettings* _settings = nullptr;
    Subscription _sequence;
};

/// A turret that fires its weapon's shots while its zone is active.
class PillBoxTrap final : public Component {
public:
    static constexpr int PoolSize = 3;

    void Construct(const GameConfig& gameConfig, BattleMessenger& battleMessenger,
                   ::Game::Weapons::ProjectilePools& projectilePools, BattleObjectInjector& injector,
                   Sound::SfxManager* sfxManager, RandomSource& random);
    // Fires one shot at once, whatever the state of the zone.
    void Shot();
    bool Shooting() const { return static_cast<bool>(_shootingInterval); }

    FIELDS(PillBoxTrap, (Component), _attitude, _zoneId, _weaponId, _shotPoint, _projectileTemplate, _muzzle,
           _shotSound);

private:
    void OnZoneRequest(const ZoneChangeStateRequestEvent& request);
    void OnHit(Collider* collider, Vec3 position, Vec3 direction);

    Attitude _attitude = Attitude::Enemy;
    std::string _zoneId;
    std::string _weaponId;
    // Optional: the turret's own object stands in when it is null.
    Object* _shotPoint = nullptr;
    TemplateRef _projectileTemplate;
    ParticleSystem* _muzzle = nullptr;
    AudioFxInfo _shotSound;
    // Null when the id matches no weapon, and the turret then never shoots.
    const WeaponConfig* _weaponConfig = nullptr;
    ::Skaltools::Pools::ComponentPool<::Game::Weapons::ProjectileBase>* _projectilePool = nullptr;
    Sound::SfxManager* _sfxManager = nullptr;
    RandomSource* _random = nullptr;
    Subscription _shootingInterval;
};

/// An electric fence: whatever touches its colliders takes damage over time until it lets go; it hums while its zone
/// is active.
class BarrierTrap final : public Component {
public:
    // One id for all fences, used both to add the effect and to cancel it.
    static constexpr std::string_view EFFECT_ID = "electroBarrierDamage";

    void Construct(const GameConfig& gameConfig, Sound::SfxManager* sfxManager, BattleMessenger& battleMessenger,
                   RandomSource& random);
    bool Humming() const { return _soundStopper.has_value(); }

    FIELDS(BarrierTrap, (Component), _zoneId, _weaponId, _hitColliders, _sound);

private:
    void OnZoneRequest(const ZoneChangeStateRequestEvent& request);
    void OnContactBegan(const Contact& contact);
    void OnContactEnded(const Contact& contact);
    void StopHum();

    std::string _zoneId;
    std::string _weaponId;
    std::vector<Collider*> _hitColliders;
    AudioFxInfo _sound;
    DamageInfo _damageInfo;
    // Time between two damage ticks, derived from the weapon's frequency.
    float _damageTimeInterval = 1;
    const WeaponConfig* _weaponConfig = nullptr;
    Sound::SfxManager* _sfxManager = nullptr;
    RandomSource* _random = nullptr;
    // Filled while the hum plays. It is the only means of stopping the looped sound, so it must
    // not be overwritten while filled.
    std::optional<SoundStopper> _soundStopper;
    // The units that carry the fence's effect now, each listed once. Handles are used because a
    // unit may go away while it touches the fence.
    std::vector<Handle<IEffectTarget>> _targets;
};

/// A patch of ground that slows (a swamp) or hastens the hero while it stands inside; placed in a level, or pooled
/// and grown by the spider boss's spit.
class EffectArea final : public ::Skaltools::Pools::PoolReadyComponent {
public:
    void Construct(Services::GameConfigService& gameConfigService);
    // Can be called again to give the area another effect; needs the config service from
    // Construct. An unknown id only logs a warning, and the area then has no effect on the hero.
    void Init(const std::string& effectId);
    void Activate();
    // Takes the effect off the hero, forgets the counts and switches the area off; Activate undoes
    // the switching.
    void Clear();
    // Touches the colliders alone; enters and exits are still judged by `_isActive`.
    void SwitchColliders(bool on);
    // Not stored but read from the signal: something listening for the area's return means that a
    // pool has lent it out.
    bool IsPoolSpawned() const { return ReturnToPoolSignal().SubscriberCount() > 0; }
    void OnDespawned() override;
    void OnSpawned() override;

    FIELDS(EffectArea, (PoolReadyComponent), _effectId);

private:
    // Enters and exits of one foreign collider over all of the area's own colliders; it is inside
    // while the two differ.
    struct EnterExitCount {
        Handle<Collider> Entering;
        int Enters = 0;
        int Exits = 0;
    };

    void OnCreate() override;
    void OnEnter(Collider* other);
    void OnExit(Collider* other);
    EnterExitCount& CountOf(Collider* other);
    std::unique_ptr<BattleUnit::Effects::UnitEffectBase> MakeEffect() const;

    std::string _effectId;
    std::vector<Collider*> _selfTriggerColliders;
    std::vector<EnterExitCount> _enterExitData;
    // Starts true, so an area placed in a level works without a call to Activate.
    bool _isActive = true;
    Services::GameConfigService* _gameConfigService = nullptr;
    const EffectPowerUpSettings* _settings = nullptr;
    std::string _uniqueId;
    // The hero who entered last, kept for Clear.
    Handle<IEffectTarget> _effectTarget;
};

/// Lets levels name the traps.
void AddTrapTypes(TypeTable& types);

}  // namespace Game::Battle::LevelObjects
