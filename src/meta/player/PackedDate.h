#pragma once

#include <cstdint>

#include "platform/core/Clocks.h"
#include "records/Namespaces.h"

namespace Game::Services {

/// The profile's form of a date: ticks of 100 ns since the start of the year 1, marked as UTC in the top two bits.
/// 0 is the start of the year 1.
std::int64_t PackDate(WallClock::TimePoint time);
WallClock::TimePoint UnpackDate(std::int64_t packed);

}  // namespace Game::Services
