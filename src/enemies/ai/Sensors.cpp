/*
 * Computes the values that the AI's decision graph reads about an enemy, its target, weapon, mover
 * and memory. Most sensors are polled: Update combines _isActive, null checks and a test, then
 * writes the result to IsOn, so switching them off also turns the value off. The wound, attack
 * number, idle timeout and damage sensors work by subscription alone, and their handlers don't
 * look at _isActive. Target sensors share one Update and supply only a Test; weapon-based ones add
 * a second Test that also receives the weapon.
 */
#include "enemies/ai/Sensors.h"

#include <cmath>

#include "battle/registries/ZoneService.h"
#include "platform/scene/Object.h"
#include "units/contracts/UnitEvents.h"
#include "units/sight/VisibilityChecker.h"
#include "weapons/model/WeaponParameters.h"

namespace Game::AiResearch::Sensors {
namespace {

constexpr float DegreesToRadians = 0.017453292f;

/// Whether the point lies within the cone about the mover's flat forward whose half-angle has this cosine.
bool InCone(const Enemies::IUnitMover& mover, Vec3 point, float angleCos) {
    // Both vectors are flattened, so a height difference doesn't push a point out of the cone. A
    // larger cosine means a smaller angle: with a limit of 0.707, a point 30 degrees off gives
    // 0.866 and is inside, one 60 degrees off gives 0.5 and is outside.
    const Vec3 direction = Normalized(Flat(point - mover.Position()));
    return angleCos <= glm::dot(direction, Flat(mover.Forward()));
}

}  // namespace

// The target is kept as a handle and replaced by the subscription, so the derived tests needn't
// read the property themselves.
TargetBoolSensor::TargetBoolSensor(const TargetGetter& targetGetter, Enemies::IUnitMover& mover) : _unitMover(mover) {
    _subscribes += targetGetter.Subscribe([this](const Handle<IBattleUnit>& target) { _target = target; });
}

void TargetBoolSensor::Update() {
    const IBattleUnit* target = _target.Get();
    // The order matters: Test takes a reference, so it may run only after the null check.
    IsOn.Set(_isActive && target && Test(*target));
}

TargetWeaponBoolSensor::TargetWeaponBoolSensor(const TargetGetter& targetGetter, Enemies::IUnitMover& mover,
                                               const WeaponGetter& weaponGetter)
    : TargetBoolSensor(targetGetter, mover), _weaponGetter(weaponGetter) {}

// Bridges the two Test overloads: it looks up the weapon anew on each call, so a swapped weapon
// counts from the next Update, and the weapon property must outlive the sensor.
bool TargetWeaponBoolSensor::Test(const IBattleUnit& target) const {
    const IUnitWeaponModel* weapon = _weaponGetter.Value().Get();
    return weapon && Test(target, *weapon);
}

PlayerInSightBoolSensor::PlayerInSightBoolSensor(const TargetGetter& targetGetter, Enemies::IUnitMover& mover,
                                                 float sightDistance)
    : TargetBoolSensor(targetGetter, mover), _squaredSightDistance(sightDistance * sightDistance) {}

bool PlayerInSightBoolSensor::Test(const IBattleUnit& target) const {
    return SquaredDistance(target) < _squaredSightDistance;
}

bool TargetIsBehindBoolSensor::Test(const IBattleUnit& target) const {
    // Only the sign matters: negative means more than 90 degrees off the forward direction, while
    // a target exactly to the side isn't behind. Height counts here, unlike in InCone.
    return glm::dot(_unitMover.Forward(), Normalized(target.Position() - _unitMover.Position())) < 0;
}

bool BelowMaxAttackRangeBoolSensor::Test(const IBattleUnit& target, const IUnitWeaponModel& weapon) const {
    const float range = weapon.Parameters().MaxAttackRange().Value();
    // Strict, as is the minimum range test: a target at exactly the limit fails either one. With a
    // range of 5, a squared distance of 24 passes and 25 doesn't.
    return SquaredDistance(target) < range * range;
}

bool AboveMinAttackRangeBoolSensor::Test(const IBattleUnit& target, const IUnitWeaponModel& weapon) const {
    const float range = weapon.Parameters().MinAttackRange().Value();
    return SquaredDistance(target) > range * range;
}

EnemyInAttackAngleBoolSensor::EnemyInAttackAngleBoolSensor(const TargetGetter& t, Enemies::IUnitMover& m,
                                                           const WeaponGetter& w)
    : TargetWeaponBoolSensor(t, m, w) {
    // The cosine is worked out once per weapon change rather than in each test. Halving turns the
    // full angle into the angle to either side: 90 degrees gives cos 45, about 0.707. An empty
    // weapon leaves the old cosine, which does no harm because Test isn't reached without a
    // weapon.
    _subscribes += w.Subscribe([this](const Handle<IUnitWeaponModel>& weapon) {
        if (weapon) _attackAngleCos = std::cos(weapon->Parameters().AttackAngle() * DegreesToRadians * 0.5f);
    });
}

bool EnemyInAttackAngleBoolSensor::Test(const IBattleUnit& target, const IUnitWeaponModel&) const {
    return InCone(_unitMover, target.Position(), _attackAngleCos);
}

TargetPointInAttackAngleBoolSensor::TargetPointInAttackAngleBoolSensor(AiMemory& memory, Enemies::IUnitMover& mover,
                                                                       const WeaponGetter& weaponGetter)
    : _memory(memory), _unitMover(mover), _weaponGetter(weaponGetter) {
    // The full angle is used to either side here: 90 degrees gives a cosine of about 0, which
    // accepts the whole front half.
    _subscribes += weaponGetter.Subscribe([this](const Handle<IUnitWeaponModel>& weapon) {
        if (weapon) _attackAngleCos = std::cos(weapon->Parameters().AttackAngle() * DegreesToRadians);
    });
}

void TargetPointInAttackAngleBoolSensor::Update() {
    const std::optional<Vec3>& point = _memory.MoveTarget.Value();
    // The point must be checked before InCone dereferences it, since the memory may hold no move
    // target.
    IsOn.Set(_isActive && _weaponGetter.Value() && point && InCone(_unitMover, *point, _attackAngleCos));
}

void AnimatorIsIdleBoolSensor::Update() {
    IsOn.Set(_isActive && _actionFreeGetter.Value());
}

void MoverStoppedBoolSensor::Update() {
    IsOn.Set(_isActive && !_unitMover.IsMoving().Value());
}

void MoverCantMoveSensor::Update() {
    IsOn.Set(_isActive && Length(_unitMover.Velocity()) < StuckVelocityMaxSquared);
}

// The zone id is looked up once, at construction, and the trigger id isn't kept.
ZoneActivatedBoolSensor::ZoneActivatedBoolSensor(const std::string& triggerId, Services::ZoneService* zoneService)
    : _zoneService(zoneService), _enemyZoneId(zoneService ? zoneService->GetZoneIdByTriggerId(triggerId) : "") {}

void ZoneActivatedBoolSensor::Update() {
    // Returning early keeps the last value while inactive, where other polled bool sensors write
    // false. A zone the service returns no property for leaves the value alone too.
    if (!_isActive || !_zoneService) return;
    if (const Property<bool>* activated = _zoneService->IsZoneActivated(_enemyZoneId)) IsOn.Set(activated->Value());
}

void UnitHiddenBoolSensor::Update() {
    const IVisible* self = _self.Get();
    // An owner that is gone counts as not hidden.
    IsOn.Set(_isActive && self && !self->IsShown());
}

bool AboveMaxHeroDistanceBoolSensor::Test(const IBattleUnit& target) const {
    // Read from the settings on each test, so they must outlive the sensor.
    const float distance = _hybridBossSettings.MaxPlayerDistance;
    return SquaredDistance(target) > distance * distance;
}

TargetIsLogStunnedBoolSensor::TargetIsLogStunnedBoolSensor(const TargetGetter& targetGetter) {
    _subscribes += targetGetter.Subscribe([this](const Handle<IBattleUnit>& target) { _target = target; });
}

void TargetIsLogStunnedBoolSensor::Update() {
    const IBattleUnit* target = _target.Get();
    IsOn.Set(_isActive && target && target->HasEffect(LogStunId));
}

bool TargetNavMeshReachableBoolSensor::Test(const IBattleUnit& target) const {
    Vec3 to = target.Position();
    // The target's end of the check is set to an absolute height of 0.5, whereas the mover's end
    // is raised by 0.5 from where it stands.
    to.y = 0.5f;
    return _visibility.PointIsNavMeshVisible(_unitMover.Position() + Vec3(0, 0.5f, 0), to);
}

void TargetPointNavMeshReachableBoolSensor::Update() {
    const std::optional<Vec3>& point = _target.Value();
    // Unlike for a unit target, the point's own height is used as it is.
    IsOn.Set(_isActive && point && _visibility.PointIsNavMeshVisible(_unitMover.Position() + Vec3(0, 0.5f, 0), *point));
}

TargetPhysReachableBoolSensor::TargetPhysReachableBoolSensor(const TargetGetter& targetGetter, Object* shotPoint,
                                                             const VisibilityChecker& visibility)
    : _shotPoint(shotPoint), _visibility(visibility) {
    _subscribes += targetGetter.Subscribe([this](const Handle<IBattleUnit>& target) { _target = target; });
}

void TargetPhysReachableBoolSensor::Update() {
    const IBattleUnit* target = _target.Get();
    const Object* shotPoint = _shotPoint.Get();
    // The visibility query comes last, so it is skipped when the sensor is off or either end is
    // missing. The aim point is raised by 0.01, and by 0.02 in the variant for a bare point.
    IsOn.Set(_isActive && target && shotPoint &&
             _visibility.PointIsPhysicVisible(shotPoint->Position(), target->AttackPosition() + Vec3(0, 0.01f, 0)));
}

void TargetPointPhysReachableBoolSensor::Update() {
    const std::optional<Vec3>& point = _target.Value();
    const Object* shotPoint = _shotPoint.Get();
    IsOn.Set(_isActive && point && shotPoint &&
             _visibility.PointIsPhysicVisible(shotPoint->Position(), *point + Vec3(0, 0.02f, 0)));
}

// The test is a plain function pointer, so the lambdas passed by derived sensors can't capture
// anything and must work from the weapon alone.
WeaponFlagBoolSensor::WeaponFlagBoolSensor(const WeaponGetter& weaponGetter, bool (*test)(const IUnitWeaponModel&))
    : _test(test) {
    _subscribes += weaponGetter.Subscribe([this](const Handle<IUnitWeaponModel>& weapon) { _weapon = weapon; });
}

void WeaponFlagBoolSensor::Update() {
    const IUnitWeaponModel* weapon = _weapon.Get();
    IsOn.Set(_isActive && weapon && _test(*weapon));
}

FireBurstAwaitingBoolSensor::FireBurstAwaitingBoolSensor(const WeaponGetter& weaponGetter)
    : WeaponFlagBoolSensor(weaponGetter,
                           [](const IUnitWeaponModel& weapon) { return weapon.BurstAwaiting().Value(); }) {}

// Loaded means only that no reload is in progress; the ammunition count isn't consulted.
WeaponLoadedBoolSensor::WeaponLoadedBoolSensor(const WeaponGetter& weaponGetter)
    : WeaponFlagBoolSensor(weaponGetter,
                           [](const IUnitWeaponModel& weapon) { return !weapon.ReloadingInProgress().Value(); }) {}

WoundBoolSensor::WoundBoolSensor(const Property<std::optional<bool>>& isWounded) {
    // An unset wound flag reads as not wounded.
    _subscribes +=
        isWounded.Subscribe([this](const std::optional<bool>& wounded) { IsOn.Set(wounded.value_or(false)); });
}

void FearBoolSensor::Update() {
    IsOn.Set(_isActive && _aiMemory.IsFeared.Value().value_or(false));
}

BehaviorPhaseSensor::BehaviorPhaseSensor(std::function<float()> behaviorProgress, std::vector<float> progressThresholds)
    : _behaviorProgress(std::move(behaviorProgress)), _progressThresholds(std::move(progressThresholds)) {
    // The phase must be 1 before Check, which uses it to index the thresholds. With any thresholds
    // given, Check calls the progress function at once, so that function must already work during
    // construction.
    InnerValue.Set(1);
    Check();
}

void BehaviorPhaseSensor::Update() {
    if (_isActive) Check();
}

// Moves the phase on by as many thresholds as the progress has passed. Thresholds must be in
// falling order. With 0.7 and 0.4, a progress of 0.5 gives phase 2; a drop from 0.8 straight to
// 0.3 goes from phase 1 to 3.
void BehaviorPhaseSensor::Check() {
    const int phase = InnerValue.Value();
    const int count = static_cast<int>(_progressThresholds.size());
    // In the last phase no threshold is left to index. An empty list ends here too, in phase 1.
    if (phase >= count + 1) return;
    const float progress = _behaviorProgress();
    // Phase n waits for threshold n - 1, counted from 0; reaching it exactly is enough. Since only
    // thresholds from the current phase on are looked at, healing can't lower the phase.
    if (progress > _progressThresholds[static_cast<size_t>(phase - 1)]) return;
    // Find the first later threshold not reached yet; its index plus 1 is the new phase.
    for (int index = phase; index < count; ++index) {
        if (progress > _progressThresholds[static_cast<size_t>(index)]) {
            InnerValue.Set(index + 1);
            return;
        }
    }
    // Every threshold has been reached, so this is the last phase, one more than their number.
    InnerValue.Set(count + 1);
}

// The four kinds of attack share one counter, so a reload followed by a rush moves it on twice.
AttackNumberSensor::AttackNumberSensor(int attackLimit, UnitMessenger& unitMessenger) : _attackLimit(attackLimit) {
    InnerValue.Set(1);
    _subscribes += unitMessenger.Subscribe<BattleUnit::WeaponReloadingEvent>([this] { Count(); });
    _subscribes += unitMessenger.Subscribe<BattleUnit::DemandMinionsSpawnEvent>([this] { Count(); });
    _subscribes += unitMessenger.Subscribe<BattleUnit::RushEnabledEvent>([this] { Count(); });
    _subscribes += unitMessenger.Subscribe<BattleUnit::EarthquakeStartEvent>([this] { Count(); });
}

void AttackNumberSensor::Count() {
    ++_attackCounter;
    // The remainder takes the counter's sign; a limit of 0 leaves the count unwrapped.
    InnerValue.Set((_attackLimit == 0 ? _attackCounter : _attackCounter % _attackLimit) + 1);
}

IdleTimeoutTriggerSensor::IdleTimeoutTriggerSensor(const Property<std::optional<float>>& currentTimeInIdle) {
    _subscribes += currentTimeInIdle.Changed().Subscribe([this](const std::optional<float>& left) {
        // Exactly 0 doesn't fire, nor does an unset time. Each further change fires again while
        // the value stays negative.
        if (left && *left < 0) Fire.Emit();
    });
}

DamageTriggerSensor::DamageTriggerSensor(UnitMessenger& unitMessenger, float damageThreshold) {
    _subscribes += unitMessenger.Subscribe<BattleUnit::OwnerTakesDamageEvent>(
        [this, damageThreshold](const BattleUnit::OwnerTakesDamageEvent& hit) {
            // A hit equal to the threshold doesn't fire.
            if (static_cast<float>(hit.DamageInfo.Damage) > damageThreshold) Fire.Emit();
        });
}

}  // namespace Game::AiResearch::Sensors
