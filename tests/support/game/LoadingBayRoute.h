#pragma once

#include "support/game/Fighter.h"

namespace Testing {

/// Loading Bay from the spawn point to the pick-up ring: up the east side of the bay among its stacked goods, off
/// the rails, through each shutter once it has opened, round the yard's crucibles and hoist, down the furnace hall
/// between its fires, and up to the ring.
inline const Leg LoadingBayRoute[] = {
    {{0.4f, 0, 8}},   {{-0.4f, 0, 12}},       {{1.2f, 0, 20}},  {{-0.2f, 0, 27}, "bay"},   {{0, 0, 34}, "gate_1"},
    {{-0.4f, 0, 42}}, {{0.1f, 0, 48}},        {{-0.2f, 0, 56}}, {{0, 0, 64.6f}, "gate_2"}, {{-0.6f, 0, 72}},
    {{-0.6f, 0, 84}}, {{0, 0, 96}, "gate_3"}, {{0, 0, 101.4f}}};

}  // namespace Testing
