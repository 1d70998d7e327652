#pragma once

#include "frame/messages/Messengers.h"
#include "platform/core/Clocks.h"
#include "platform/reactive/Property.h"
#include "units/contracts/UnitContracts.h"

namespace Platform {
class RandomSource;
}

namespace Game {
class BattleUnits;
}

namespace Game::AiResearch {

/// Whom one enemy attacks: the nearest living unit of the player's side, picked again about every 1.5 s of real time
/// and at once after the target dies.
class EnemyTargetSelector {
public:
    static constexpr float TARGET_REFRESH_INTERVAL = 1.5f;

    EnemyTargetSelector(BattleUnits& battleUnits, const IPositioned& searchingPoint, UnitMessenger& unitMessenger,
                        const GameClock& clock, RandomSource& random);
    EnemyTargetSelector(const EnemyTargetSelector&) = delete;

    const Property<Handle<IBattleUnit>>& Target() const { return _targetSetter; }
    void Update();
    /// Picks now; false when nobody is there to pick.
    bool TryToFindTarget();
    /// Smaller is better.
    float EstimatePoint(const IBattleUnit& unit) const;

private:
    BattleUnits& _battleUnits;
    const IPositioned& _searchingPoint;
    UnitMessenger& _unitMessenger;
    const GameClock& _clock;
    RandomSource& _random;
    Property<Handle<IBattleUnit>> _targetSetter;
    Subscription _targetAliveSubscription;
    double _nextUpdateTime = 0;
};

}  // namespace Game::AiResearch
