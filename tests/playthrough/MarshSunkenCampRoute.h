#pragma once

#include "support/game/Fighter.h"

namespace Testing {

/// Sunken Camp from the bank to the pick-up ring: over the bridge and across the deck, through the first gate once the
/// deck is clear, down the east side of the sunken hut, holding by the second gate until the camp is clear and its key
/// picked up, then up the shore past the mine to the ring.
inline const Leg MarshSunkenCampRoute[] = {
    {{0, 0, 8}},     {{0, 0, 18}},    {{0, 0, 24}}, {{0, 0, 34}, "sunken_gate_1"}, {{1.5f, 0, 40}},
    {{3.3f, 0, 46}}, {{3.3f, 0, 51}}, {{1, 0, 58}}, {{0.5f, 0, 62}, "sunken"},     {{0, 0, 69}, "sunken_gate_2"},
    {{0, 0, 76}},    {{0, 0, 84}},    {{0, 0, 92}}, {{0, 0, 98}, "sunken_gate_3"}, {{0, 0, 101.4f}}};

}  // namespace Testing
