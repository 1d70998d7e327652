#pragma once

// A mission as the tour shows it: entered with the profile a player has by then, fought along its route by the
// overlay's stick to the moment a picture is taken, and won at the ring.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Tour.h"
#include "support/game/BattleWorld.h"
#include "support/game/Fighter.h"
#include "support/game/MissionRun.h"

namespace Tour {

/// A mission, the profile the tour plays it from, and the route its hero fights along.
struct MissionTour {
    std::string_view Mission;
    Testing::Profile Profile;
    std::span<const Testing::Leg> Route;

    /// The composed game in the mission, the profile put in as `Testing::Equip` puts it, its session running and the
    /// hero come in.
    Testing::BattleWorld& Enter(Studio& studio) const;
    /// Fights up the route's first `legs`, then on for `settle` seconds more, or, with `enemies`, until that many are
    /// in the field and `settle` seconds after.
    void FightAlong(Testing::BattleWorld& world, size_t legs, float settle, int enemies = 0) const;
    /// Fights the whole route, steps into the pick-up ring and takes the result as `name`; with `finish`, takes the
    /// moment the mission ends as that first.
    void WinAndShoot(Studio& studio, Testing::BattleWorld& world, const std::string& name,
                     const std::string& finish = {}) const;
};

/// One picture along a mission: the stop's name, which is the picture's, and how far the hero fights before it is
/// taken (as `MissionTour::FightAlong`).
struct Moment {
    std::string Name;
    size_t Legs = 0;
    float Settle = 0;
    int Enemies = 0;
};

/// The tour's stops in a mission: one for each moment, each entering the mission afresh, and, where named, `won` for
/// its win (with `finish` for the moment it ends).
struct MissionStops {
    MissionStops(const MissionTour& tour, const std::vector<Moment>& moments, const std::string& won = {},
                 const std::string& finish = {});
};

}  // namespace Tour
