/*
 * Carries out the steps that an enemy's decision graph asks for. Movement is split in two:
 * choosing actions write a point to the memory's `MoveTarget`, and walking actions read it later
 * and pass it to the mover, so a choice has to come before the walk that uses it. State actions
 * instead span a state, with work on entry, on each update and on exit. Targets and owners are
 * held as handles and resolved at each use, so one that has gone shows up as null.
 */
#include "enemies/ai/Actions.h"

#include "enemies/ai/AiController.h"
#include "enemies/ai/ShelterPoints.h"
#include "frame/GameConstants.h"
#include "platform/animation/Animator.h"
#include "platform/core/RandomSource.h"
#include "platform/navigation/Navigation.h"
#include "units/effects/UnitEffects.h"
#include "units/health/UnitParameters.h"
#include "units/registry/BattleUnits.h"
#include "weapons/model/UnitEquipment.h"
#include "weapons/model/WeaponParameters.h"

namespace Game::AiResearch::SimpleActions {
namespace {

const IUnitWeaponModel* WeaponOf(const Enemies::IEnemy* owner) {
    return owner ? owner->CurrentWeapon().Value().Get() : nullptr;
}

/// Where a straight walk over the walkable ground from the one point to the other stops.
Vec3 WalkableUpTo(Navigation& navigation, Vec3 from, Vec3 to) {
    // A hit means that the ground ends or is blocked on the way; with no hit the whole line is
    // walkable and `to` itself is returned.
    const auto hit = navigation.CastRay(from, to, GameConstants::WALKABLE_AREAS);
    return hit ? hit->Position : to;
}

Vec3 TurnedAboutUp(Vec3 direction, float degrees) {
    return YawRotation(degrees) * direction;
}

}  // namespace

void WalkToTargetSimpleAction::Invoke() {
    const std::optional<Vec3>& point = _memory.MoveTarget.Value();
    if (!point) return;
    const float ratio = _patrolSpeedRatio ? _random.Between(_patrolSpeedRatio->Min, _patrolSpeedRatio->Max) : 1;
    _unitMover.MoveTo(*point, ratio);
}

// Draws up to `SamplingTimesMax` flattened random offsets and keeps the first that is near
// walkable ground, reachable and clear of edges. The checks use the raw candidate, but the sampled
// point on the ground is what gets stored.
void ChoosePatrolPointSimpleAction::Invoke() {
    for (int attempt = 0; attempt < SamplingTimesMax; ++attempt) {
        Vec3 offset = _random.InsideUnitSphere() * _radius;
        offset.y = 0;
        const Vec3 candidate = _mover.Position() + offset;
        const auto sampled = _navigation.NearestPoint(candidate, NavMeshEdgeTolerance, _mover.AreaMask());
        if (!sampled || !_mover.CanGetTo(candidate)) continue;
        const auto edge = _navigation.NearestEdge(candidate, GameConstants::FLYABLE_AREAS);
        // Finding no edge at all also rejects the candidate.
        if (!edge || edge->Distance < NavMeshEdgeTolerance) continue;
        _memory.MoveTarget.Set(*sampled);
        return;
    }
    // Overwrites the previous target, so a failed search does not send the unit back to an old
    // point.
    _memory.MoveTarget.Set(_mover.Position());
}

void AttackSimpleAction::Invoke() {
    // The weapon is looked up at each call, so a switch takes effect with the next attack.
    if (IUnitWeaponModel* weapon = _weaponGetter.Value().Get()) weapon->Attack(_target.Get());
}

// Tries five random points in a ring around the target. A clear line from the owner accepts the
// point itself; a blocked one accepts the place where the line stops, if that leaves enough of a
// run. Without a weapon or target the earlier move target stays as it was.
void ChooseRamPointAroundTargetSimpleAction::Invoke() {
    const Enemies::IEnemy* owner = _owner.Get();
    const IUnitWeaponModel* weapon = WeaponOf(owner);
    const IBattleUnit* target = _target.Get();
    if (!weapon || !target) return;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const auto& numbers = weapon->Parameters();
        const float distance =
            _random.Between(numbers.MinAttackRange().Value(), numbers.MaxAttackRange().Value() * 0.95f);
        const Vec2 direction = Normalized(_random.InsideUnitCircle());
        const Vec3 candidate = target->Position() + Vec3(direction.x, 0, direction.y) * distance;
        const auto hit = _navigation.CastRay(owner->Position(), candidate, GameConstants::WALKABLE_AREAS);
        if (!hit) {
            _aiMemory.MoveTarget.Set(candidate);
            return;
        }
        // Compares squares: the stop must be more than 3 units from the owner. One 2 units away
        // gives 4 and leads to another try.
        if (LengthSquared(hit->Position - owner->Position()) > 9) {
            _aiMemory.MoveTarget.Set(hit->Position);
            return;
        }
    }
    // Emptied after five failures, which makes the walking actions do nothing.
    _aiMemory.MoveTarget.Set(std::nullopt);
}

void ChooseTargetNearPointSimpleAction::Invoke() {
    const Enemies::IEnemy* owner = _owner.Get();
    const IUnitWeaponModel* weapon = WeaponOf(owner);
    const IBattleUnit* target = _target.Get();
    if (!weapon || !target) return;
    // Points from the target back towards the owner, turned by up to a quarter circle either way,
    // so the chosen spot stays on the owner's side of the target.
    const Vec3 away = TurnedAboutUp(Normalized(owner->Position() - target->Position()), _random.Between(-90, 90));
    const auto& numbers = weapon->Parameters();
    // The 0.95 keeps the spot a little inside the longest range: with ranges 4 and 10 the distance
    // lies between 4 and 9.5.
    const float distance = _random.Between(numbers.MinAttackRange().Value(), numbers.MaxAttackRange().Value() * 0.95f);
    // The ray starts at the target, so an obstacle close to it can bring the point nearer than the
    // minimum range.
    _aiMemory.MoveTarget.Set(WalkableUpTo(_navigation, target->Position(), target->Position() + away * distance));
}

void GetRushTargetPointSimpleAction::Invoke() {
    const IBattleUnit* target = _target.Get();
    if (!target) return;
    const IUnitWeaponModel* weapon = WeaponOf(_owner.Get());
    if (!weapon) {
        _aiMemory.MoveTarget.Set(target->Position());
        return;
    }
    const Vec3 along = target->Position() - _mover.Position();
    // Overshoots by the distance already between them plus the minimum range and 1. With the enemy
    // at 0, the target at 6 and a minimum range of 2, the point is 6 + 6 + 3 = 15, unless the
    // ground stops the run earlier.
    const Vec3 candidate =
        target->Position() + along + Normalized(along) * (weapon->Parameters().MinAttackRange().Value() + 1);
    _aiMemory.MoveTarget.Set(WalkableUpTo(_navigation, _mover.Position(), candidate));
}

void RushMoveSimpleAction::Invoke() {
    const std::optional<Vec3>& point = _memory.MoveTarget.Value();
    const Enemies::IEnemy* owner = _owner.Get();
    if (!point || !owner) return;
    // A unit that cannot walk at all runs at the ratio 1, rather than at an endless one.
    const float speed = owner->UnitParameters().Speed().Value();
    // The mover takes a ratio of the unit's own speed, so the rush speed is divided by it: 12 over
    // 4 gives 3.
    _unitMover.MoveTo(*point, speed > 0 ? _ramSettings.Speed / speed : 1);
}

ChooseShelterPointSimpleAction::ChooseShelterPointSimpleAction(AiMemory& memory, Enemies::IUnitMover& mover,
                                                               Services::ShelterPointService* shelterPointService,
                                                               const TargetGetter& targetGetter, Enemies::IEnemy& owner,
                                                               const Config::ScoutSettings& scoutSettings,
                                                               Navigation& navigation, const BattleUnits& battleUnits)
    : TargetingAction(targetGetter),
      _aiMemory(memory),
      _mover(mover),
      _owner(&owner),
      _scoutSettings(scoutSettings),
      _shelterPointService(shelterPointService),
      _navigation(navigation),
      _battleUnits(battleUnits) {}

// Uses the shelter service whenever it has active points, and then leaves its answer as the final
// one. The flight straight away from the target is only for scenes without such points.
void ChooseShelterPointSimpleAction::Invoke() {
    const IBattleUnit* target = _target.Get();
    if (!target) return;
    if (_shelterPointService && _shelterPointService->HasActiveShelterPoints()) {
        // The service gets the list of recent picks, which is then trimmed from the front to
        // `LastSelectedPointsLimit`, dropping the oldest first.
        _aiMemory.MoveTarget.Set(_shelterPointService->FindShelter(_owner.Get(), _mover.Position(), target->Position(),
                                                                   &_lastSelectedPoints));
        while (_lastSelectedPoints.size() > LastSelectedPointsLimit) _lastSelectedPoints.pop_front();
        return;
    }
    const Vec3 away = Normalized(_mover.Position() - target->Position());
    // A range of 10 and a ratio of 1.2 give 12.5 units from the target.
    const float distance = TargetWeaponRange(*target) * _scoutSettings.FlightDistanceRatio + 0.5f;
    const Vec3 candidate = target->Position() + away * distance;
    const auto hit = _navigation.CastRay(target->Position(), candidate, GameConstants::FLYABLE_AREAS);
    if (!hit) {
        _aiMemory.MoveTarget.Set(candidate);
        return;
    }
    // When the line is cut short, the retreat goes to the ground's edge nearest to the stop, or to
    // the stop itself if no edge is found.
    const auto edge = _navigation.NearestEdge(hit->Position, GameConstants::FLYABLE_AREAS);
    _aiMemory.MoveTarget.Set(edge ? edge->Position : hit->Position);
}

float ChooseShelterPointSimpleAction::TargetWeaponRange(const IBattleUnit& target) const {
    const IUnitWeaponModel* weapon = target.CurrentWeapon().Value().Get();
    if (!weapon) {
        if (const IPlayerHero* hero = _battleUnits.PlayerHero().Value().Get())
            weapon = hero->CurrentWeapon().Value().Get();
    }
    // With no weapon on either the target or the hero the range is 0, which leaves a retreat
    // distance of 0.5.
    return weapon ? weapon->Parameters().MaxAttackRange().Value() : 0;
}

void HastenSimpleAction::Invoke() {
    if (Enemies::IEnemy* owner = _owner.Get())
        owner->AddEffect(std::make_unique<HasteEffect>(_effectId, _hasteRatio, -1));
}

void DoNotHasten::Invoke() {
    // Cancels by id, so it must be built with the same id as the `HastenSimpleAction` it undoes.
    if (Enemies::IEnemy* owner = _owner.Get()) owner->CancelEffect(_hasteEffectId);
}

void EarthQuakeSimpleAction::Invoke() {
    _unitMessenger.RaiseEvent(BattleUnit::EarthquakeStartEvent{});
    _aiTimeWork.Wait(_hidingTime);
}

void ResetCounterSimpleAction::Invoke() {
    _aiAnimator.SetInt(AiParameters::Counter, 0);
}

void IncrementCounterSimpleAction::Invoke() {
    _aiAnimator.SetInt(AiParameters::Counter, _aiAnimator.GetInt(AiParameters::Counter) + 1);
}

}  // namespace Game::AiResearch::SimpleActions

namespace Game::AiResearch::StateActions {

void NoteDownIdleTimeStateAction::Update(float dt) {
    // An empty value means no idle state is being timed and is left empty. The count is not held
    // at 0: 0.25 left and a step of 0.5 give -0.25.
    if (const std::optional<float> left = _memory.CurrentTimeInIdle.Value()) _memory.CurrentTimeInIdle.Set(*left - dt);
}

void TimerStateAction::InvokeActionEnter() {
    _timeRemains = _timeInterval;
    _memory.ComplexActionInProgress.Set(true);
}

void TimerStateAction::Update(float dt) {
    _timeRemains -= dt;
    // The flag falls in the first update that uses up the interval: 1 second with steps of 0.4
    // ends on the third. Even an interval of 0 lasts until the first update.
    if (_timeRemains <= 0) _memory.ComplexActionInProgress.Set(false);
}

void HasteEffectAction::InvokeActionEnter() {
    if (Enemies::IEnemy* owner = _owner.Get()) owner->AddEffect(std::make_unique<HasteEffect>(_effectId, _value, -1));
}

void HasteEffectAction::InvokeActionExit() {
    if (Enemies::IEnemy* owner = _owner.Get()) owner->CancelEffect(_effectId);
}

TrackRotateToPositionedStateAction::TrackRotateToPositionedStateAction(
    Enemies::IUnitMover& mover, const Property<Handle<IBattleUnit>>& targetGetter)
    : _unitMover(mover) {
    Subscriptions += targetGetter.Subscribe([this](const Handle<IBattleUnit>& target) { _target = target; });
}

}  // namespace Game::AiResearch::StateActions

namespace Game::AiResearch::ParametrisedActions {

void SwitchWeaponParametrisedAction::Invoke(std::span<const std::any> parameters) {
    if (parameters.empty()) return;
    // The cast needs exactly a `WeaponType`; a plain integer is ignored, as are parameters after
    // the first.
    if (const auto* type = std::any_cast<WeaponType>(&parameters.front())) _unitEquipment.ChooseWeapon(*type);
}

}  // namespace Game::AiResearch::ParametrisedActions
