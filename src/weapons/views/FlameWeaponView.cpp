/*
 * Turns the fire points of a shot animation into a flame that switches on and off, and hurts what
 * its trigger volume touches. Selecting a weapon puts the flame out and subscribes to that
 * weapon's reach, angle and rate; the first two rebuild the volume. SetFlame is the one switch,
 * through which reloads, weapon changes and the owner's death pass too. Contact starts a repeating
 * tick per target, and the ticks live in a map that SetFlame empties when the flame goes out.
 */
#include "weapons/views/FlameWeaponView.h"

#include <numbers>

#include "frame/sound/SfxManager.h"
#include "platform/assets/Assets.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace Game::Weapons {

namespace {

constexpr float DegToRad = std::numbers::pi_v<float> / 180;
constexpr float SoundFade = 0.15f;

}  // namespace

void FlameWeaponView::Construct(const Property<Handle<IBattleUnit>>& ownerGetter, UnitMessenger& unitMessenger,
                                ::Game::Battle::Weapons::WeaponViewMessenger& weaponViewMessenger,
                                ::Game::Sound::SfxManager* sfxManager, RandomSource& random) {
    _sfxManager = sfxManager;
    _random = &random;
    _subscriptions += ownerGetter.Subscribe(this, &FlameWeaponView::OnOwnerKnown);
    _subscriptions += weaponViewMessenger.Subscribe<::Game::Battle::Weapons::SuitableWeaponSelectedEvent>(
        this, &FlameWeaponView::OnSuitableWeaponSelected);
    _subscriptions += weaponViewMessenger.Subscribe<::Game::Battle::Weapons::ActiveWeaponAnimationPointEvent>(
        this, &FlameWeaponView::OnAnimationPointEvent);
    _subscriptions += unitMessenger.Subscribe<UnitIsDeadEvent>([this] { OnOwnerIsDead(); });
}

Object& FlameWeaponView::ShotPoint() const {
    return _shotPoint ? *_shotPoint : GetObject();
}

void FlameWeaponView::OnOwnerKnown(const Handle<IBattleUnit>& owner) {
    // Ended first, so that the death of a former owner cannot put out the new one's flame.
    _ownerSubscription.End();
    _owner = owner;
    if (IBattleUnit* unit = owner.Get()) {
        _ownerSubscription = unit->IsAlive().Changed().Subscribe([this](bool alive) {
            if (!alive) SetFlame(false);
        });
    }
}

void FlameWeaponView::OnSuitableWeaponSelected(const ::Game::Battle::Weapons::SuitableWeaponSelectedEvent& event) {
    // Comes before the new subscriptions, so that the old weapon's sound, effects and burn ticks
    // do not carry over.
    SetFlame(false);
    _mainSubscriptions.Clear();
    _flaming = false;
    IUnitWeaponModel& weapon = *event.Weapon;
    // Each shot plays the unit's shot animation, whose fire points switch the flame.
    _mainSubscriptions += weapon.AttackObservable().Subscribe(
        [this](ShotKind shotKind) { Bus().RaiseEvent(UnitShotStartEvent(shotKind)); });
    _mainSubscriptions += weapon.ReloadingInProgress().Subscribe(this, &FlameWeaponView::OnReloadingStatusChanged);
    // A flame left burning by a weapon that is put away would go on hurting unseen.
    _mainSubscriptions += weapon.Active().Changed().Subscribe([this](bool active) {
        if (!active) SetFlame(false);
    });
    const IWeaponParametersRead& parameters = weapon.Parameters();
    _attackAreaAppearanceTime = parameters.AttackAreaAppearanceTime();
    _mainSubscriptions += parameters.MaxAttackRange().Subscribe(this, &FlameWeaponView::OnDistanceChange);
    _mainSubscriptions += parameters.DispersionAngle().Subscribe(this, &FlameWeaponView::OnAngleChange);
    // A frequency of 4 gives a tick every 0.25 seconds; zero or less falls back to 1 second. Ticks
    // already running keep the delay they started with.
    _mainSubscriptions +=
        parameters.DotFrequency().Subscribe([this](float frequency) { _dotDelay = frequency > 0 ? 1 / frequency : 1; });
}

void FlameWeaponView::OnAnimationPointEvent(const ::Game::Battle::Weapons::ActiveWeaponAnimationPointEvent& event) {
    if (event.Point == AnimationPoint::FirearmAttack && IsEnabled()) SetFlame(!_flaming);
}

void FlameWeaponView::OnReloadingStatusChanged(bool isReloading) {
    if (isReloading) SetFlame(false);
}

void FlameWeaponView::OnOwnerIsDead() {
    // Drops the weapon's subscriptions alone; the flame itself is put out by the watch set in
    // OnOwnerKnown.
    _mainSubscriptions.Clear();
}

void FlameWeaponView::OnDistanceChange(float newDistance) {
    _flameDistance = newDistance;
    BuildFlame();
}

void FlameWeaponView::OnAngleChange(float newAngle) {
    _flameAngle = newAngle;
    // Half the width, since the angle is measured from the forward line to either side: 60 degrees
    // gives cos 30, about 0.866.
    _flameAngleCos = std::cos(newAngle * DegToRad * 0.5f);
    BuildFlame();
}

std::vector<Vec3> FlameWeaponView::SectorPoints(float radius, float angle) {
    std::vector<Vec3> points{Vec3(0)};
    const float half = angle / 2;
    // A width of 25 degrees gives arc points at -12.5, -2.5, 7.5 and 12.5, five points with the
    // origin. Clamping to half makes the last step land on the edge, which ends the loop.
    for (float degrees = -half;; degrees = std::min(degrees + FLAME_ARC_MIN_ANGLE, half)) {
        points.emplace_back(radius * std::sin(degrees * DegToRad), 0, radius * std::cos(degrees * DegToRad));
        if (degrees >= half) break;
    }
    return points;
}

void FlameWeaponView::BuildFlame() {
    // Reach and angle arrive separately, and the volume waits for both.
    if (!_flameDistance || !_flameAngle) return;
    if (Object* old = _flameObject.Get()) old->Destroy();
    World& world = GetWorld();
    Object& flame = world.NewObject("Flame", &ShotPoint());
    if (const std::optional<int> layer = world.GetAssets().Layer("HeroChecker")) flame.SetLayer(*layer);
    flame.SetLocalPosition(Vec3(0));
    flame.SetLocalRotation(Quat(1, 0, 0, 0));
    _flameNormalScale = flame.LocalScale();
    auto& collider = flame.Add<ConvexCollider>(SectorPoints(*_flameDistance, *_flameAngle));
    collider.SetTrigger(true);
    _flameStays = collider.TriggerStayed().Subscribe(this, &FlameWeaponView::OnColliderStaysFlame);
    flame.SetActive(_flaming);
    _flameObject = Handle<Object>(&flame);
}

void FlameWeaponView::SetFlame(bool flameIsActive) {
    _flaming = flameIsActive;
    Object* flame = _flameObject.Get();
    if (flameIsActive) {
        if (_fireFx) _fireFx->Play();
        // The volume starts at one physics step's share of its size.
        _unfolding = 0.0f;
        // Run by hand before the volume is activated, or it would appear at the size the last
        // flame left it.
        OnFixedStep();
        if (_sfxManager && _flameSfx && _flameSfx->HasClips()) {
            _soundStopper =
                _sfxManager->PlaySfxSound(_flameSfx->GetClip(*_random), GetObject().Position(), false, 1, &*_flameSfx);
        }
        if (flame) flame->SetActive(true);
        return;
    }
    _unfolding.reset();
    if (_soundStopper) _soundStopper->Stop(SoundFade);
    _soundStopper.reset();
    if (_fireFx) _fireFx->Stop();
    // Dropping the ticks also forgets who was burning, so the next flame hurts them at once on
    // contact.
    _dotAttacks.clear();
    // An owner may die before its flame was ever built.
    if (flame) flame->SetActive(false);
}

void FlameWeaponView::OnFixedStep() {
    Object* flame = _flameObject.Get();
    if (!_unfolding || !flame) return;
    const float step = GameClock::FixedStep;
    // An appearance time of ten steps grows it by 0.1 a step; zero or less opens it fully at once.
    _unfolding = _attackAreaAppearanceTime > 0 ? std::min(*_unfolding + step / _attackAreaAppearanceTime, 1.0f) : 1.0f;
    flame->SetLocalScale(_flameNormalScale * *_unfolding);
    if (Approximately(*_unfolding, 1)) _unfolding.reset();
}

void FlameWeaponView::OnColliderStaysFlame(Collider* other) {
    if (!_flaming) return;
    IDamageable* target = other->GetObject().FindAbove<IDamageable>();
    // Stay events repeat while contact lasts, so a target already in the map must not get a second
    // tick.
    if (!target || _dotAttacks.contains(target)) return;
    Handle<IDamageable> handle(target);
    Subscription ticks = GetWorld().GetScheduler().Every(_dotDelay, [this, handle] {
        if (IDamageable* burning = handle.Get()) Burn(*burning);
    });
    _dotAttacks.emplace(target, std::make_pair(handle, std::move(ticks)));
    Burn(*target);
}

void FlameWeaponView::Burn(IDamageable& target) {
    // The angle is tested at each hit, so a target that steps out of it is spared but keeps its
    // tick, and burns again when it comes back.
    if (CheckTargetInFlame(target)) target.TakeDamage(DamageInfo, Vec3(0), _owner.Get());
}

bool FlameWeaponView::CheckTargetInFlame(const IPositioned& target) const {
    const Object& nozzle = ShotPoint();
    Vec3 toTarget = target.Position() - nozzle.Position();
    toTarget.y = 0;
    // A target right over or under the nozzle has no direction on the ground to normalize and
    // counts as outside.
    if (LengthSquared(toTarget) <= 0) return false;
    Vec3 forward = nozzle.Forward();
    forward.y = 0;
    // A larger cosine means a smaller angle: with a level nozzle and a limit of 0.866, a target 20
    // degrees off (0.94) is hit and one 40 degrees off (0.77) is not.
    return glm::dot(Normalized(toTarget), forward) > _flameAngleCos;
}

}  // namespace Game::Weapons
