#pragma once

#include "support/game/Fighter.h"

namespace Testing {

/// Main Street from the start to the pick-up ring, round its wrecks and walls: onto the switch once the street's
/// walkers are down, through each shutter once it has opened, by the first-aid post, and up to the ring.
inline const Leg MainStreetRoute[] = {{{0, 0, 11}},           {{1.8f, 0, 12.6f}},
                                      {{1.4f, 0, 16}},        {{2.05f, 0, 25}, "street"},
                                      {{0, 0, 34}, "gate_1"}, {{0.8f, 0, 40}},
                                      {{2.2f, 0, 47.4f}},     {{-1.6f, 0, 52.8f}},
                                      {{-1.3f, 0, 58}},       {{-1.5f, 0, 64.6f}, "gate_2"},
                                      {{-0.4f, 0, 72}},       {{-2.4f, 0, 80}},
                                      {{-1, 0, 85}},          {{0, 0, 96}, "gate_3"},
                                      {{0, 0, 101.4f}}};

}  // namespace Testing
