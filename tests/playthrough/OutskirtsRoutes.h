#pragma once

#include "support/game/Fighter.h"

namespace Testing {

/// Roadblock from the start to the pick-up ring: up the lane round the wreck and the broken wall, through the car
/// park east of the slewed car and west of the sandbags, and zigzag through the checkpoint's gaps.
inline const Leg RoadblockRoute[] = {{{0, 0, 8}},
                                     {{0.4f, 0, 13}},
                                     {{-1.9f, 0, 17}},
                                     {{-1.9f, 0, 21}},
                                     {{0, 0, 26}, "gate_1"},
                                     {{0, 0, 31}, "gate_1"},
                                     {{0, 0, 38}},
                                     {{2.8f, 0, 45}},
                                     {{2.6f, 0, 50}},
                                     {{-0.6f, 0, 53}},
                                     {{0, 0, 58}},
                                     {{0, 0, 62}, "carpark"},
                                     {{0, 0, 67}, "gate_2"},
                                     {{1.7f, 0, 71}},
                                     {{1.8f, 0, 75.5f}},
                                     {{-1.7f, 0, 78}},
                                     {{-1.7f, 0, 82}},
                                     {{1.7f, 0, 84}},
                                     {{1.7f, 0, 89}},
                                     {{0, 0, 92}, "checkpoint"},
                                     {{0, 0, 98}, "gate_3"},
                                     {{0, 0, 100.4f}}};

/// The Hybrid from the start to the pick-up ring: up the scrapyard's track, round the bend into the sidings, across
/// the square while the hybrid stands, and out north once it is down.
inline const Leg HybridRoute[] = {{{0, 0, 7}},
                                  {{0.4f, 0, 13}},
                                  {{0, 0, 16}, "yard"},
                                  {{0, 0, 21}, "gate_1"},
                                  {{4, 0, 22.2f}},
                                  {{4, 0, 30}},
                                  {{4.8f, 0, 36}},
                                  {{5.0f, 0, 39.6f}},
                                  {{3.2f, 0, 41}},
                                  {{2.8f, 0, 44}},
                                  {{3.4f, 0, 49}, "sidings"},
                                  {{4, 0, 55}, "gate_2"},
                                  {{4, 0, 60}},
                                  {{4, 0, 76}, "square"},
                                  {{4, 0, 82.4f}, "gate_3"}};

}  // namespace Testing
