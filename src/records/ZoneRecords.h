#pragma once

#include <string>

#include "records/Enums.h"

// What a level says of its zones: which zone a trigger switches, which gates a zone sets, and what opens a zone.

namespace Game::Zones {

enum class ZoneState { Activated = 0, Deactivated = 1 };
ENUM_NAMES(ZoneState, Activated, Deactivated);

enum class ZoneGateState { None = -1, LockedBarrier = 0, UnlockedBarrier = 1, BarrierOnly = 2, NoBarrier = 3 };
ENUM_NAMES(ZoneGateState, None, LockedBarrier, UnlockedBarrier, BarrierOnly, NoBarrier);

/// Whether a zone opens when all of its conditions are met or when any one is.
enum class ConditionLogic { All = 0, Any = 1 };
ENUM_NAMES(ConditionLogic, All, Any);

/// One zone to switch, as a zone trigger asks.
struct ZoneAction {
    std::string ZoneId{};
    ZoneState TargetState = ZoneState::Activated;

    FIELDS(ZoneAction, (), ZoneId, TargetState);
};

/// One gate to set when a zone is switched.
struct ZoneGateAction {
    std::string GateId{};
    ZoneGateState TargetState = ZoneGateState::None;

    FIELDS(ZoneGateAction, (), GateId, TargetState);
};

/// One thing a zone waits for. `TargetId` is an item's id or a kill-registry address.
struct UnlockConditionConfig {
    enum class UnlockType {
        KillEnemy = 0,
        CollectItem = 1,
        CollectCoin = 2,
        NoEnemiesLeft = 3,
        KillEnemiesByAddress = 4
    };
    NESTED_ENUM_NAMES(UnlockType, KillEnemy, CollectItem, CollectCoin, NoEnemiesLeft, KillEnemiesByAddress);

    UnlockType Type = UnlockType::KillEnemy;
    std::string TargetId{};
    int Count = 0;

    FIELDS(UnlockConditionConfig, (), Type, TargetId, Count);
};

}  // namespace Game::Zones
