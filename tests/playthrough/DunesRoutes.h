#pragma once

#include "support/game/Fighter.h"

namespace Testing {

/// Dry Dock from the quay to the pick-up ring: up the quay under the gantry, through the first shutter into the basin,
/// up its west lane past the grounded freighter, through the neck and the second shutter, weaving through the
/// container yard's zigzag, and out through the last shutter to the ring.
inline const Leg DryDockRoute[] = {
    {{0.4f, 0, 8}},   {{-0.4f, 0, 14}}, {{-0.6f, 0, 21}}, {{0, 0, 27}, "quay"},   {{0, 0, 34}, "gate_1"},
    {{-3.4f, 0, 40}}, {{-3.4f, 0, 51}}, {{0, 0, 56}},     {{0, 0, 61}, "basin"},  {{0, 0, 67}, "gate_2"},
    {{-0.6f, 0, 73}}, {{0.6f, 0, 81}},  {{-1.4f, 0, 90}}, {{0, 0, 99}, "gate_3"}, {{0, 0, 101.4f}}};

/// Wreck Valley from the wash to the pick-up ring: down the wash past its wrecks and pillar, through the first
/// shutter into the valley, west of the lorry and across to the valley's north-east neck, held there until the lock
/// gives, then up the pass between its pillars and out through the last shutter to the ring.
inline const Leg WreckValleyRoute[] = {
    {{0, 0, 8}},      {{-0.6f, 0, 14}}, {{0.4f, 0, 21}}, {{0, 0, 27}, "wash"},    {{0, 0, 34}, "gate_1"},
    {{-1.4f, 0, 40}}, {{0.8f, 0, 48}},  {{2, 0, 52}},    {{6.5f, 0, 59}},         {{7, 0, 68}, "gate_2"},
    {{7.6f, 0, 74}},  {{6.4f, 0, 81}},  {{6.8f, 0, 88}}, {{6.4f, 0, 93}, "pass"}, {{7, 0, 99}, "gate_3"},
    {{7, 0, 101.4f}}};

/// The Worm from the ridge to the pick-up ring: up the ridge past the bones, through the camp east of the first tent,
/// west of the well and the second tent, down into the hollow, held there until the worm and what came over the rim
/// are dead, and out through the north shutter to the ring.
inline const Leg WormRoute[] = {{{0, 0, 8}},
                                {{0, 0, 14}},
                                {{0, 0, 21}},
                                {{0, 0, 27}, "ridge"},
                                {{0, 0, 34}, "gate_1"},
                                {{1.4f, 0, 39}},
                                {{-1.4f, 0, 47}},
                                {{-1.2f, 0, 53}},
                                {{0, 0, 59}, "camp"},
                                {{0, 0, 68}, "gate_2"},
                                {{0, 0, 80}, "hollow"},
                                {{0, 0, 95}, "gate_3"},
                                {{0, 0, 97.4f}}};

}  // namespace Testing
