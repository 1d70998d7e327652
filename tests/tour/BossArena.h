#pragma once

#include <string>
#include <string_view>

#include "Tour.h"

namespace Tour {

/// A boss's arena with the hero come in and the boss spawned before it, tough enough to stand for the pictures.
struct BossArena {
    /// `heroHoldsOut`: the hero is healed whenever it falls below half its health.
    BossArena(Studio& studio, const std::string& bossId, Platform::Vec3 place, bool heroHoldsOut);

    /// The state that the boss's decisions are in, or "off" while they do not run.
    std::string State() const;
    /// Plays on until the boss's decisions are in that state, and that long after.
    void Until(std::string_view state, float after);

    Testing::BattleWorld& world;
    Game::IPlayerHero* hero = nullptr;
    Platform::Object* boss = nullptr;
    bool heroHoldsOut;
};

}  // namespace Tour
