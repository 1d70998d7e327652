#pragma once

#include "support/game/Fighter.h"

namespace Testing {

/// Furnace Row from the start to the pick-up ring: up the casting floor east of its moulds, through the slalom of the
/// row's wires (east of the first, west of the second, east of the third), onto the switch once the row is cleared,
/// round the power house's dynamos on their east side, and up to the ring.
inline const Leg FurnaceRowRoute[] = {
    {{0.4f, 0, 8}},         {{0.6f, 0, 14}},    {{0, 0, 21}, "casting"},    {{0, 0, 30}, "gate_1"},
    {{1.9f, 0, 34}},        {{1.9f, 0, 38.6f}}, {{-1.6f, 0, 42.4f}},        {{-1.6f, 0, 47.4f}},
    {{1.6f, 0, 51.6f}},     {{1.9f, 0, 56.6f}}, {{2.05f, 0, 61.2f}, "row"}, {{0, 0, 67}, "gate_2"},
    {{2.4f, 0, 72}},        {{2.5f, 0, 80}},    {{2.6f, 0, 86.4f}},         {{0.4f, 0, 90}, "house"},
    {{0, 0, 97}, "gate_3"}, {{0, 0, 102.4f}}};

/// The Juggernaut from the start to the pick-up ring: up the slag yard between its heaps, east of the girders, down
/// the gantry lane along the rails, into the casting hall and north of its pit while the juggernaut stands, and out
/// north once it is down.
inline const Leg JuggernautRoute[] = {
    {{-0.8f, 0, 8}},           {{-0.6f, 0, 12.4f}}, {{1.1f, 0, 17}},      {{0.6f, 0, 22}},       {{0, 0, 25}, "yard"},
    {{0, 0, 31}, "gate_1"},    {{0, 0, 38}},        {{0, 0, 46}},         {{0, 0, 52}},          {{0, 0, 57}, "lane"},
    {{0, 0, 64.2f}, "gate_2"}, {{0, 0, 68}},        {{0, 0, 82}, "hall"}, {{0, 0, 91}, "gate_3"}};

}  // namespace Testing
