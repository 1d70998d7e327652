/*
 * Fires projectiles for a unit's weapon and applies what they hit. An attack signal leads to
 * `ShotItself`, either at once or at the `FirearmAttack` animation point, which chooses a
 * rotation, launches one projectile or a fan, and raises the shot events. Ballistic aiming also
 * leaves the speed, gravity and predicted landing point in fields that the launch then reads, so
 * aiming has to come before launching. Each projectile reports back through `_onHit`, where the
 * damage goes either to the struck target or to a splash.
 */
#include "weapons/views/RangedWeaponView.h"

#include <numbers>

#include "frame/GameConstants.h"
#include "frame/messages/GameMessages.h"
#include "frame/registries/AssetReferenceRegistry.h"
#include "frame/sound/SfxManager.h"
#include "meta/config/DebugValuesService.h"
#include "meta/config/GameConfigService.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace Game::Weapons {

namespace {

constexpr float Rad45 = std::numbers::pi_v<float> / 4;
constexpr float Rad90 = std::numbers::pi_v<float> / 2;
constexpr float DegToRad = std::numbers::pi_v<float> / 180;
/// A direct shot follows the unit's facing and is corrected toward its exact aim by at most this.
constexpr float MaxAimCorrection = 1 * DegToRad;
// Time between two points of the followed arc; the path between them is tested as a straight line.
constexpr float PredictionStep = 0.1f;
constexpr int GroundChecks = 10;

bool AboutZero(float value) {
    return Approximately(value, 0);
}

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

Quat Yaw(float degrees) {
    return glm::angleAxis(degrees * DegToRad, WorldUp);
}

Quat RotateTowards(Quat from, Quat to, float maxRadians) {
    // The dot product of unit quaternions is the cosine of half the angle between them, hence the
    // doubling below. The absolute value is needed because a quaternion and its negative are the
    // same rotation, and the cap at 1 keeps a rounding error from making `acos` return NaN.
    const float cosine = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float angle = 2 * std::acos(cosine);
    if (angle <= maxRadians || AboutZero(angle)) return to;
    // The fraction turns exactly `maxRadians` of the way: with rotations 4° apart and a limit of
    // 1° it is 0.25.
    return glm::slerp(from, to, maxRadians / angle);
}

}  // namespace

void RangedWeaponView::Construct(ProjectilePools& projectiles, GameMessenger& gameMessenger,
                                 const ::Game::Battle::Weapons::WeaponVisualSettings& weaponVisualSettings,
                                 const Property<Handle<IBattleUnit>>& ownerGetter, const GameConstants& constants,
                                 Physics& physics, RandomSource& random, ::Common::Vfx::VfxManager* vfxManager,
                                 SfxManager* sfxManager, SplashPools* splashPools, MarkerPools* markerPools,
                                 const Services::GameConfigService* configService,
                                 const Settings::AssetReferenceRegistry* assetReferenceRegistry,
                                 const Services::DebugValuesService* debugValuesService) {
    _configService = configService;
    _assetReferenceRegistry = assetReferenceRegistry;
    _projectiles = &projectiles;
    _gameMessenger = &gameMessenger;
    _ignoreAnimationCallback = weaponVisualSettings.IgnoreAnimationCallback();
    _constants = &constants;
    _physics = &physics;
    _random = &random;
    _vfxManager = vfxManager;
    _sfxManager = sfxManager;
    // A view without a template of its own has no pool until a selected weapon names a projectile.
    if (_projectileTemplate)
        _projectilePool = projectiles.GetPool(_projectileTemplate.Address, nullptr, ProjectilePreWarmCount);
    if (_vfxManager && _muzzleFx) _vfxManager->Prewarm(_muzzleFx, 2);
    _subscriptions += ownerGetter.Subscribe([this](const Handle<IBattleUnit>& owner) { _owner = owner; });
    _subscriptions += ViewBus().Subscribe<::Game::Battle::Weapons::SuitableWeaponSelectedEvent>(
        this, &RangedWeaponView::OnSuitableWeaponSelected);
    _subscriptions += ViewBus().Subscribe<::Game::Battle::Weapons::ActiveWeaponAnimationPointEvent>(
        this, &RangedWeaponView::OnAnimationPointEvent);
    // Only the presence of the debug service lets `ShotItself` consider dropping the dispersion.
    _useOverridingSettings = debugValuesService != nullptr;
    if (debugValuesService) {
        _subscriptions += debugValuesService->IgnoreShootDispersion().Subscribe(
            [this](bool ignore) { _ignoreShootDispersion = ignore; });
    }
    // One callback is built here and handed to every flight. It captures `this`, so the view has
    // to outlive the flights that may still call it.
    _onHit = [this](Collider* collider, Vec3 position, Vec3 impulseDirection) {
        OnHit(collider, position, impulseDirection);
    };
    if (splashPools && _splashStrike)
        _splashesPool = splashPools->GetPool(_splashStrike.Address, nullptr, SplashPreWarmCount);
    if (markerPools && _splashStrikeMarker) {
        _markersPool = markerPools->GetPool(_splashStrikeMarker.Address, nullptr, SplashPreWarmCount);
    }
}

// An assigned object wins, then a child found by name, then the view's own object, so callers
// always get a valid point. The name is looked up on each call.
Object& RangedWeaponView::ShotPoint() const {
    if (_shotPointObject) return *_shotPointObject;
    Object* found = _shotPoint.empty() ? nullptr : GetObject().FindNamed(_shotPoint);
    return found ? *found : GetObject();
}

void RangedWeaponView::OnSuitableWeaponSelected(const ::Game::Battle::Weapons::SuitableWeaponSelectedEvent& event) {
    IUnitWeaponModel& weapon = *event.Weapon;
    // Each binding replaces the last: a pooled shooter binds anew in every life.
    _weaponSubscriptions.Clear();
    _weaponSubscriptions += weapon.AttackObservable().Subscribe(this, &RangedWeaponView::ShotStart);
    // The subscription exists only when there are clips, which is why `ReloadingStatusChanged` can
    // take one without asking.
    if (_reloadingSoundsInfo.HasClips()) {
        _weaponSubscriptions += weapon.ReloadingInProgress().Subscribe(this, &RangedWeaponView::ReloadingStatusChanged);
    }
    const IWeaponParametersRead& parameters = weapon.Parameters();
    _isBallistic = parameters.IsBallistic();
    _barrelAngle = parameters.BarrelAngle();
    _normalDispersionRadius = parameters.TargetNormalDispersionRadius();
    _bulletRadius = parameters.BulletRadius();
    // This copy is kept apart from `ProjectileSpeed`, which `AimBallisticShot` overwrites with its
    // result; solving from that field would feed one shot's answer into the next.
    _parameteredSpeed = parameters.ProjectileSpeed().Value();
    _flatTrajectory = parameters.FlatTrajectory();
    _splashRadius = parameters.SplashRadius();
    // A splash radius of about zero means a direct hit, and `OnHit` chooses its kind of damage by
    // this flag.
    _useSplash = !AboutZero(_splashRadius);
    // The weapon's record may name a shot of its own, by its id in the reference registry; an id the registry does
    // not know keeps the view's own shot.
    const std::string& projectile = parameters.ProjectileId();
    const auto* entry = projectile.empty() || !_assetReferenceRegistry
                            ? nullptr
                            : Settings::AssetReferenceRegistry::Find(_assetReferenceRegistry->Projectiles, projectile);
    if (entry && entry->AssetReference) {
        if (auto* pool = _projectiles->GetPool(entry->AssetReference.Address, nullptr, ProjectilePreWarmCount)) {
            _projectilePool = pool;
        }
    }
}

// The kind is stored first because the shot may come later, from the animation, and
// `PlayShotSound` still needs it then.
void RangedWeaponView::ShotStart(ShotKind shotKind) {
    _lastShotKind = shotKind;
    if (_ignoreAnimationCallback) ShotItself();
    Bus().RaiseEvent(UnitShotStartEvent(shotKind));
}

void RangedWeaponView::OnAnimationPointEvent(const ::Game::Battle::Weapons::ActiveWeaponAnimationPointEvent& event) {
    // The flag is tested the opposite way in `ShotStart`, so an attack fires from one of the two
    // places and not from both.
    if (event.Point == AnimationPoint::FirearmAttack && !_ignoreAnimationCallback) ShotItself();
}

void RangedWeaponView::ShotItself() {
    IBattleUnit* owner = _owner.Get();
    // A shot that can't be made now is dropped, not queued. `LaunchProjectile` relies on the owner
    // check made here.
    if (BulletCount == 0 || !owner || !_projectilePool || !_projectilePool->IsReady()) return;
    Object& shotPoint = ShotPoint();
    if (_vfxManager && _muzzleFx) _vfxManager->Play(_muzzleFx, shotPoint.Position(), false, &shotPoint);
    // The last arc's landing point must go, or a shot that predicts none would show its marker
    // there.
    _predictedHitPoint.reset();
    const Vec3 start = shotPoint.Position();

    Quat rotation;
    IDamageable* target = Target.Get();
    if (!target) {
        rotation = FacingRotation(Normalized(Flat(owner->Forward())), WorldUp);
    } else if (!_isBallistic) {
        const Vec3 aim = Normalized(target->AttackPosition() - start);
        // The height of the aim is put into the unit's facing, so the shot is pitched toward the
        // target while its heading stays the unit's. The small correction follows: on level
        // ground, a unit facing 10° beside its target shoots 9° beside it.
        const Vec3 facing = Normalized(Vec3(owner->Forward().x, aim.y, owner->Forward().z));
        rotation = RotateTowards(FacingRotation(facing, WorldUp), FacingRotation(aim, WorldUp), MaxAimCorrection);
    } else {
        // This also sets `ProjectileSpeed`, `_modifiedG` and, if the arc meets something,
        // `_predictedHitPoint`.
        rotation = AimBallisticShot(start, target->AttackPosition());
    }

    if (BulletCount == 1) {
        const bool exact = _isDebugOverridable && _useOverridingSettings && _ignoreShootDispersion;
        // The random turn is centred on the aim and applied about the shot's own up axis: with a
        // `ShotAngle` of 10, a roll of 0 gives +5°, 0.5 gives 0° and 1 gives -5°.
        if (!exact && !AboutZero(ShotAngle)) rotation = rotation * Yaw((0.5f - _random->Value()) * ShotAngle);
        std::function<void()> onFlightEnd;
        // Only a ballistic aim fills the predicted point, so straight shots get no marker.
        if (_predictedHitPoint && _markersPool) {
            if (auto* marker = _markersPool->GetObject()) {
                marker->Init(*_predictedHitPoint, _splashRadius, 0);
                // The marker goes when the shot lands, however it lands.
                onFlightEnd = [marker = Handle<::Game::Battle::Weapons::SplashStrikeHitMarker>(marker)] {
                    if (auto* shown = marker.Get()) shown->ReturnToPool();
                };
            }
        }
        IProjectile* projectile = LaunchProjectile(rotation, std::move(onFlightEnd));
        ViewBus().RaiseEvent(::Game::Battle::Weapons::ProjectileLaunchedEvent(projectile));
        Bus().RaiseEvent(UnitShotsEvent());
        if (IUnitWeaponModel* weapon = WeaponModel()) {
            _gameMessenger->RaiseEvent(UnitShotsGameEvent(weapon->Id(), owner->Attitude()));
        }
        PlayShotSound();
        return;
    }
    // A fan spreads evenly over the dispersion angle.
    for (int index = 0; index < BulletCount; ++index) {
        // The outermost shots lie on the edges of the angle: 4 bullets over 30° leave at -15°,
        // -5°, 5° and 15°. A count of 1 would divide by zero, and it has already returned above.
        const float yaw = ShotAngle / static_cast<float>(BulletCount - 1) * static_cast<float>(index) - ShotAngle / 2;
        IProjectile* projectile = LaunchProjectile(rotation * Yaw(yaw), {});
        ViewBus().RaiseEvent(::Game::Battle::Weapons::ProjectileLaunchedEvent(projectile));
    }
    PlayShotSound();
    Bus().RaiseEvent(UnitShotsEvent());
}

// Solves a level-ground arc, where distance = speed² · sin(2 · angle) / gravity, for whatever the
// weapon leaves open. An angle or speed of about zero counts as not given, which makes four cases:
// speed is solved from the angle, both are chosen, the angle is solved from the speed, or, with
// both given, gravity is adjusted.
BallisticAim RangedWeaponView::AimBallistic(float distance, float reachDistance, float barrelAngle, float speed,
                                            bool flatTrajectory) {
    const float g = GameConstants::AccelerationOfGravity;
    const float r = distance;
    float theta = barrelAngle * DegToRad;
    // Where the given numbers allow no arc (no distance, a flat or reversed barrel, out of reach), the shot goes at
    // 45°: at the weapon's speed when it has one, else at the speed that reaches the point.
    const auto fallback = [&](float fallbackSpeed) { return BallisticAim{{}, fallbackSpeed, g, Rad45}; };
    BallisticAim aim;
    if (!AboutZero(barrelAngle) && AboutZero(speed)) {
        const float sin2 = std::sin(2 * theta);
        if (sin2 <= 0 || AboutZero(r)) {
            aim = fallback(std::sqrt(r * g));
        } else {
            // With gravity taken as 10, a distance of 40 at 45° needs the root of 400, a speed of
            // 20.
            aim = {{}, std::sqrt(r * g / sin2), g, theta};
        }
    } else if (AboutZero(barrelAngle) && AboutZero(speed)) {
        aim = fallback(std::sqrt(r * g));
    } else if (AboutZero(barrelAngle)) {
        const float reach = r * g / (speed * speed);
        // `reachDistance` is the way to the target before scatter and `r` the way to the scattered
        // point. If either is too far for this speed, no arc is solved; `asin` has no answer above
        // 1.
        if (reachDistance > speed * speed / g || reach > 1) {
            aim = fallback(speed);
        } else {
            theta = std::asin(reach) / 2;
            // Two angles reach the same point, and `asin` yields the lower. A ratio of 0.5 gives
            // 15° for a flat trajectory and 75° for a lobbed one.
            if (!flatTrajectory && theta < Rad45) theta = Rad90 - theta;
            aim = {{}, speed, g, theta};
        }
    } else {
        const float sinTheta = std::sin(theta);
        const float sin2 = std::sin(2 * theta);
        if (sin2 <= 0 || AboutZero(r)) {
            aim = fallback(std::sqrt(r * g));
        } else {
            // Angle and distance are both fixed here, so gravity is bent to make the arc fit, and
            // the launch speed comes out as `cosS` instead of the given speed. For 45°, speed 10
            // and distance 20: `s` is 20, `cosS` about 14.14, gravity 200 / 20 = 10, and the
            // launch speed about 14.14.
            const float s = speed / (sinTheta * sinTheta);
            const float cosS = std::cos(theta) * s;
            const float gravity = sin2 * cosS * cosS / r;
            aim = {{}, std::sqrt(r * gravity / sin2), gravity, theta};
        }
    }
    return aim;
}

Quat RangedWeaponView::AimBallisticShot(Vec3 start, Vec3 target) {
    // Measured before the scatter, so that the reach test concerns the target itself and not only
    // the point drawn around it.
    const float reachDistance = Length(Flat(target) - Flat(start));
    Vec3 aimPoint = target;
    if (!AboutZero(_normalDispersionRadius)) {
        // A scattered point that lands on something solid is drawn again, ten times at most.
        for (int check = 0; check < GroundChecks; ++check) {
            Vec3 offset;
            do {
                // Points are drawn in a cube until one falls inside the unit ball, then flattened,
                // so the horizontal scatter never exceeds the radius. With radius 2, an offset of
                // (0.6, 0.5, 0) moves the aim by 1.2 along x.
                offset = {_random->Between(-1, 1), _random->Between(-1, 1), _random->Between(-1, 1)};
            } while (LengthSquared(offset) > 1);
            aimPoint = target + Flat(offset * _normalDispersionRadius);
            // The ray starts 20 above the point and ends 1 below it. If the last draw is blocked
            // too, that point is used anyway.
            if (!_physics->CastRay(aimPoint + Vec3(0, 20, 0), -WorldUp, 21, _constants->DefaultLayerMask())) break;
        }
    }
    const Vec3 flatWay = Flat(aimPoint) - Flat(start);
    // Only horizontal distances go in, so a solved arc is back at the muzzle's height above the
    // aim point, whatever the target's own height.
    BallisticAim aim = AimBallistic(Length(flatWay), reachDistance, _barrelAngle, _parameteredSpeed, _flatTrajectory);
    _modifiedG = aim.Gravity;
    ProjectileSpeed = aim.Speed;
    // An aim point straight above or below the muzzle gives no heading, so the shot point's
    // forward direction stands in.
    const Vec3 way = LengthSquared(flatWay) > 0 ? Normalized(flatWay) : Normalized(Flat(ShotPoint().Forward()));
    const Vec3 side = glm::cross(WorldUp, way);
    // The angle is negative because a positive turn about `side` would tip the direction down;
    // this one lifts it by `aim.Angle`.
    const Vec3 direction = glm::angleAxis(-aim.Angle, LengthSquared(side) > 0 ? Normalized(side) : WorldRight) * way;
    PredictHit(start, direction * aim.Speed, aim.Gravity, aim.Angle);
    return FacingRotation(direction, WorldUp);
}

void RangedWeaponView::PredictHit(Vec3 start, Vec3 velocity, float gravity, float angle) {
    // Time until the arc is back at its starting height. Zero gravity makes it infinite or NaN,
    // and the next check stops both.
    const float flight = 2 * std::sin(angle) * Length(velocity) / gravity;
    // Only a flight of finite, positive length can be followed.
    if (!std::isfinite(flight) || flight <= 0) return;
    const Vec3 acceleration{0, -gravity, 0};
    // The search begins at the top of the arc, so obstacles on the way up are not considered, and
    // runs on to twice the flight time to find ground below the muzzle. A flight of 2 s is
    // followed from 1 s to about 4 s.
    for (float t = flight / 2; t < 2 * flight;) {
        const Vec3 from = start + CalculationHelpers::GetPositionBallisticDelta(acceleration, velocity, t);
        t += PredictionStep;
        const Vec3 to = start + CalculationHelpers::GetPositionBallisticDelta(acceleration, velocity, t);
        // The mask names the default and ground layers only; with no hit along the way the
        // prediction stays empty.
        if (const auto hit = _physics->CastLine(from, to, _constants->DefaultAndGroundLayerMask())) {
            _predictedHitPoint = hit->Point;
            return;
        }
    }
}

IProjectile* RangedWeaponView::LaunchProjectile(Quat rotation, std::function<void()> onHitCallback) {
    ProjectileBase* projectile = _projectilePool->GetObject();
    if (!projectile) return nullptr;
    Object& shotPoint = ShotPoint();
    IBattleUnit& owner = *_owner.Get();
    const Vec3 body = owner.Position();
    // Unless the configuration limits them to the weapon's range, shots fly as far as any may.
    const bool limited = !_configService || _configService->Config().GeneralConfig.LimitProjectileFlight;
    // The constant is a squared distance, hence the root. Without a configuration service, the
    // weapon's range is the limit.
    const float maxDistance = limited ? MaxAttackRange : std::sqrt(GameConstants::MAX_SQR_PROJECTILE_FLIGHT_DISTANCE);
    // The last position passed is the owner's place on the ground plan, raised to the muzzle's
    // height.
    projectile->Flight(shotPoint, rotation, ProjectileSpeed, owner.Attitude(), _onHit, maxDistance,
                       Vec3(body.x, shotPoint.Position().y, body.z), _bulletRadius, _modifiedG,
                       std::move(onHitCallback));
    return projectile;
}

void RangedWeaponView::OnHit(Collider* collider, Vec3 position, Vec3) {
    IBattleUnit* owner = _owner.Get();
    // Once the owner is gone, a projectile still in flight lands without sound, damage or event.
    if (!owner) return;
    IDamageable* target = collider ? collider->GetObject().FindAbove<IDamageable>() : nullptr;
    PlaySound(_hitSound, position, nullptr);
    // The blast looks for the side opposite the owner: a hero's shot searches the enemy layers,
    // any other the player's.
    const LayerMask mask =
        owner->Attitude() == Attitude::PlayerHero ? _constants->EnemyLayerMask() : _constants->PlayerLayerMask();
    // The two kinds of damage exclude each other, so a target struck directly by a splash shot
    // isn't given the direct damage as well.
    if (_useSplash) {
        SplashHit(position, _splashRadius, DamageInfo, mask);
    } else if (target) {
        std::optional<Vec3> impulse;
        // The push runs from the point of impact toward the target's position, with
        // `_impulseValue` as its length.
        if (!AboutZero(_impulseValue)) impulse = Normalized(target->Position() - position) * _impulseValue;
        target->TakeDamage(DamageInfo, position, owner, impulse);
    }
    // Raised for walls and other objects too, in which case the target is null.
    ViewBus().RaiseEvent(::Game::Battle::Weapons::ProjectileHitEvent(position, collider, target));
}

void RangedWeaponView::SplashHit(Vec3 position, float radius, ::Game::Weapons::DamageInfo damageInfo, LayerMask mask) {
    if (!_splashesPool) return;
    // The blast is the owner's hit, as a direct one is: it charges the hero's abilities and counts as its damage.
    if (auto* strike = _splashesPool->GetObject()) strike->Strike(position, radius, damageInfo, mask, 0, _owner);
}

void RangedWeaponView::ReloadingStatusChanged(bool reloadingInProgress) {
    if (!reloadingInProgress) {
        if (_reloadingSound) _reloadingSound->Stop(0);
        // The handle is kept only while the reload sound may need stopping.
        _reloadingSound.reset();
        return;
    }
    if (!_sfxManager) return;
    _reloadingSound = _sfxManager->PlaySfxSoundOn(_reloadingSoundsInfo.GetClip(*_random), ShotPoint().Position(), false,
                                                  _owner.Get(), 1, _reloadingSoundsInfo.Channel());
}

void RangedWeaponView::PlayShotSound() {
    // The ordinary shot sounds remain the choice when the first or tail shot has no clips of its
    // own.
    const auto* sound = &_shotSounds;
    if (_lastShotKind == ShotKind::First && _firstShotSound.HasClips()) sound = &_firstShotSound;
    if (_lastShotKind == ShotKind::Tail && _tailShotSound.HasClips()) sound = &_tailShotSound;
    PlaySound(*sound, ShotPoint().Position(), _owner.Get());
}

void RangedWeaponView::PlaySound(const ::Game::Common::ToolsExtensions::AudioFxInfo& sound, Vec3 position,
                                 IPositioned* follow) {
    // Callers can pass any sound unchecked, since a missing manager or an empty clip list ends
    // here.
    if (!_sfxManager || !sound.HasClips()) return;
    _sfxManager->PlaySfxSoundOn(sound.GetClip(*_random), position, false, follow, 1, sound.Channel());
}

}  // namespace Game::Weapons
