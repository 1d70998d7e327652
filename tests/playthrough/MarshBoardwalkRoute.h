#pragma once

#include "support/game/Fighter.h"

namespace Testing {

/// Boardwalk from the landing to the pick-up ring: up the planks, through the first gate once the landing is clear,
/// up the west way round the long pool through the slime, by the hut deck, into the camp by the first-aid post, down
/// the east lane past the stores, and through the last gate onto the bank.
inline const Leg MarshBoardwalkRoute[] = {{{0, 0, 9}},
                                          {{0, 0, 20}},
                                          {{0, 0, 34}, "marsh_gate_1"},
                                          {{-2.35f, 0, 38}},
                                          {{-2.35f, 0, 52}},
                                          {{-0.4f, 0, 57}, "pools"},
                                          {{0.5f, 0, 66}, "marsh_gate_2"},
                                          {{2.1f, 0, 72}},
                                          {{2.1f, 0, 82}},
                                          {{0, 0, 88}},
                                          {{0, 0, 98}, "marsh_gate_3"},
                                          {{0, 0, 101.4f}}};

}  // namespace Testing
