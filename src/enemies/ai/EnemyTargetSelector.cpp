/*
 * Keeps one enemy's target up to date. Update is meant to be called often and searches only when
 * its time has come; the search publishes its choice through the target property and a
 * TargetSelectedEvent, then watches that unit's life so that its death clears the target and makes
 * a new search due.
 */
#include "enemies/ai/EnemyTargetSelector.h"

#include "platform/core/RandomSource.h"
#include "units/contracts/UnitEvents.h"
#include "units/registry/BattleUnits.h"

namespace Game::AiResearch {

EnemyTargetSelector::EnemyTargetSelector(BattleUnits& battleUnits, const IPositioned& searchingPoint,
                                         UnitMessenger& unitMessenger, const GameClock& clock, RandomSource& random)
    : _battleUnits(battleUnits),
      _searchingPoint(searchingPoint),
      _unitMessenger(unitMessenger),
      _clock(clock),
      _random(random) {}

void EnemyTargetSelector::Update() {
    if (_clock.Time(TimeKind::Real) < _nextUpdateTime) return;
    // The next time is moved only on success, so with nobody to attack the search repeats on each
    // Update. The random factor puts refreshes 1.275 to 1.725 s apart, which keeps enemies from
    // searching in step.
    if (TryToFindTarget()) {
        _nextUpdateTime = _clock.Time(TimeKind::Real) + TARGET_REFRESH_INTERVAL * _random.Between(0.85f, 1.15f);
    }
}

bool EnemyTargetSelector::TryToFindTarget() {
    // Let go of the previous target first, or its later death would clear the new one.
    _targetAliveSubscription = {};
    IBattleUnit* choice = nullptr;
    float best = 0;
    for (const Handle<IBattleUnit>& candidate : _battleUnits.PlayerAllies()) {
        IBattleUnit* unit = candidate.Get();
        if (!unit || !unit->IsAlive().Value()) continue;
        const float estimate = EstimatePoint(*unit);
        // On equal estimates the earlier unit in the list stays.
        if (!choice || estimate < best) {
            choice = unit;
            best = estimate;
        }
    }
    _targetSetter.Set(Handle<IBattleUnit>(choice));
    if (!choice) return false;

    _unitMessenger.RaiseEvent(BattleUnit::TargetSelectedEvent(choice, nullptr));
    _targetAliveSubscription = choice->IsAlive().Changed().Subscribe([this](bool alive) {
        if (alive) return;
        _targetSetter.Set({});
        // A time already past lets the next Update search without waiting out the interval.
        _nextUpdateTime = _clock.Time(TimeKind::Real) - 1;
        _targetAliveSubscription = {};
    });
    return true;
}

float EnemyTargetSelector::EstimatePoint(const IBattleUnit& unit) const {
    const Vec3 from = _searchingPoint.Position() + Vec3(0, 0.1f, 0);
    const Vec3 offset = unit.Position() - from;
    return LengthSquared(offset);
}

}  // namespace Game::AiResearch
