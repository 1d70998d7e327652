#pragma once

#include <optional>

#include "frame/effects/Placeable.h"
#include "frame/effects/VfxManager.h"
#include "frame/pools/ComponentPool.h"
#include "frame/sound/AudioFxInfo.h"
#include "frame/sound/SoundPlayer.h"
#include "weapons/projectiles/Projectiles.h"
#include "weapons/strikes/Strikes.h"
#include "weapons/views/WeaponView.h"

namespace Game::Common {
class GameConstants;
}
namespace Game::Sound {
class SfxManager;
}
namespace Game::Services {
class DebugValuesService;
class GameConfigService;
}  // namespace Game::Services
namespace Game::Settings {
struct AssetReferenceRegistry;
}

namespace Game::Weapons {

/// The battle's shots, one pool per template.
using ProjectilePools = ::Skaltools::Pools::TemplatePoolCollection<ProjectileBase>;
/// The battle's area strikes and impact markers.
using SplashPools = ::Skaltools::Pools::TemplatePoolCollection<::Game::Battle::Weapons::SimpleSplashStrike>;
using MarkerPools = ::Skaltools::Pools::TemplatePoolCollection<::Game::Battle::Weapons::SplashStrikeHitMarker>;

/// Where a ballistic shot goes: its launch direction, speed and gravity, and where it will come down.
struct BallisticAim {
    Vec3 Direction{0, 0, 1};
    float Speed = 0;
    float Gravity = 0;
    float Angle = 0;
};

/// The view of every firearm, thrower and launcher. At each shot of its weapon (at the fire point of the unit's shot
/// animation, or at once) it aims, launches one shot or a fan, plays the muzzle flash and the shot's sound, and deals
/// the weapon's damage where a shot strikes. A ballistic weapon works out its arc from the distance to its target.
class RangedWeaponView final : public WeaponView {
public:
    static constexpr int ProjectilePreWarmCount = 5;
    static constexpr int SplashPreWarmCount = 5;

    void Construct(ProjectilePools& projectiles, GameMessenger& gameMessenger,
                   const ::Game::Battle::Weapons::WeaponVisualSettings& weaponVisualSettings,
                   const Property<Handle<IBattleUnit>>& ownerGetter, const ::Game::Common::GameConstants& constants,
                   Physics& physics, RandomSource& random, ::Common::Vfx::VfxManager* vfxManager,
                   SfxManager* sfxManager, SplashPools* splashPools, MarkerPools* markerPools,
                   const ::Game::Services::GameConfigService* configService,
                   const ::Game::Settings::AssetReferenceRegistry* assetReferenceRegistry,
                   const ::Game::Services::DebugValuesService* debugValuesService);

    /// The launch of a ballistic weapon over flat ground to a point `distance` away, with its barrel angle and speed
    /// (about 0 each: worked out). Always finite: out of reach, the shot goes at 45°.
    static BallisticAim AimBallistic(float distance, float reachDistance, float barrelAngle, float speed,
                                     bool flatTrajectory);

    /// Where the last ballistic shot was worked out to come down.
    const std::optional<Vec3>& PredictedHitPoint() const { return _predictedHitPoint; }

    FIELDS(RangedWeaponView, (WeaponView), _shotPoint, _muzzleFx, _projectileTemplate, _firstShotSound, _shotSounds,
           _tailShotSound, _hitSound, _reloadingSoundsInfo, _impulseValue, _isDebugOverridable, _splashStrike,
           _splashStrikeMarker);

private:
    void OnSuitableWeaponSelected(const ::Game::Battle::Weapons::SuitableWeaponSelectedEvent& event);
    void OnAnimationPointEvent(const ::Game::Battle::Weapons::ActiveWeaponAnimationPointEvent& event);
    void ShotStart(ShotKind shotKind);
    void ShotItself();
    Quat AimBallisticShot(Vec3 start, Vec3 target);
    void PredictHit(Vec3 start, Vec3 velocity, float gravity, float angle);
    IProjectile* LaunchProjectile(Quat rotation, std::function<void()> onHitCallback);
    void OnHit(Collider* collider, Vec3 position, Vec3 impulseDirection);
    void SplashHit(Vec3 position, float radius, ::Game::Weapons::DamageInfo damageInfo, LayerMask mask);
    void ReloadingStatusChanged(bool reloadingInProgress);
    void PlayShotSound();
    void PlaySound(const ::Game::Common::ToolsExtensions::AudioFxInfo& sound, Vec3 position, IPositioned* follow);
    Object& ShotPoint() const;

    std::string _shotPoint;
    TemplateRef _muzzleFx;
    TemplateRef _projectileTemplate;
    ::Game::Common::ToolsExtensions::AudioFxInfo _firstShotSound, _shotSounds, _tailShotSound, _hitSound;
    ::Game::Common::ToolsExtensions::AudioFxInfo _reloadingSoundsInfo;
    float _impulseValue = 0;
    /// The developer's switch that takes away the scatter of single shots applies to this view.
    bool _isDebugOverridable = false;
    TemplateRef _splashStrike;
    TemplateRef _splashStrikeMarker;

    GameMessenger* _gameMessenger = nullptr;
    ProjectilePools* _projectiles = nullptr;
    ::Skaltools::Pools::ComponentPool<ProjectileBase>* _projectilePool = nullptr;
    const ::Game::Common::GameConstants* _constants = nullptr;
    Physics* _physics = nullptr;
    RandomSource* _random = nullptr;
    ::Common::Vfx::VfxManager* _vfxManager = nullptr;
    SfxManager* _sfxManager = nullptr;
    const ::Game::Services::GameConfigService* _configService = nullptr;
    const ::Game::Settings::AssetReferenceRegistry* _assetReferenceRegistry = nullptr;
    bool _useOverridingSettings = false;
    bool _ignoreShootDispersion = false;
    Handle<IBattleUnit> _owner;
    Object* _shotPointObject = nullptr;
    bool _ignoreAnimationCallback = false;
    ShotKind _lastShotKind = ShotKind::First;
    float _bulletRadius = 0;
    bool _isBallistic = false;
    float _normalDispersionRadius = 0;
    float _modifiedG = 0;
    float _parameteredSpeed = 0;
    float _barrelAngle = 0;
    bool _flatTrajectory = false;
    float _splashRadius = 0;
    bool _useSplash = false;
    ::Skaltools::Pools::ComponentPool<::Game::Battle::Weapons::SimpleSplashStrike>* _splashesPool = nullptr;
    ::Skaltools::Pools::ComponentPool<::Game::Battle::Weapons::SplashStrikeHitMarker>* _markersPool = nullptr;
    std::optional<Vec3> _predictedHitPoint;
    std::optional<SoundStopper> _reloadingSound;
    HitDelegate _onHit;
    Subscriptions _weaponSubscriptions;
    Subscriptions _subscriptions;
};

}  // namespace Game::Weapons
