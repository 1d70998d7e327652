#pragma once

#include "support/game/Fighter.h"

namespace Testing {

/// The Spider from the bank to the far gate: up the drowned wood's track past the nests, through the first gate once
/// the wood is clear, over the boardwalk and round the deck's sandbags to the second gate, into the clearing past the
/// armour charge, holding there until the spider and its young are down, then through the north gate.
inline const Leg MarshSpiderRoute[] = {{{0, 0, 7}},
                                       {{0, 0, 13}},
                                       {{0, 0, 19}},
                                       {{0, 0, 24}, "hollow"},
                                       {{0, 0, 31}, "spider_gate_1"},
                                       {{0, 0, 37}},
                                       {{0, 0, 42}},
                                       {{1.5f, 0, 47}},
                                       {{0.5f, 0, 53}},
                                       {{0, 0, 58}, "crossing"},
                                       {{0, 0, 64.8f}, "spider_gate_2"},
                                       {{-2.4f, 0, 66.4f}},
                                       {{0, 0, 70}},
                                       {{0, 0, 82}, "clearing"},
                                       {{0, 0, 89}, "spider_gate_3"}};

}  // namespace Testing
