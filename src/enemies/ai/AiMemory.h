#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/reactive/Property.h"
#include "records/Namespaces.h"

namespace Game::AiResearch {

/// What an enemy's AI remembers. It outlives the enemy's lives: a reused enemy starts with what the last one knew.
struct AiMemory {
    /// Where the enemy is to go or look.
    Property<std::optional<Vec3>> MoveTarget;
    /// Seconds left in the current idle state.
    Property<std::optional<float>> CurrentTimeInIdle;
    Property<std::optional<bool>> IsFeared;
    Property<std::optional<bool>> IsWounded;
    /// A multi-step action, such as a rush, is under way.
    Property<bool> ComplexActionInProgress{false};
};

}  // namespace Game::AiResearch
