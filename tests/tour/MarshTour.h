#pragma once

#include <span>

#include "Tour.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/HeroDataModel.h"
#include "support/game/BattleWorld.h"
#include "support/game/Fighter.h"
#include "support/game/Thumb.h"

namespace Tour {

/// The composed game in a mission of the Marsh, with the Ranger and its rifle as a player comes there from the
/// Outskirts (or at the step and level given), its session running, the hero come in and the overlay shown.
inline Testing::BattleWorld& EnterMarsh(Studio& studio, std::string_view mission,
                                        std::string_view heroStep = "Ranger_Common_3",
                                        std::string_view weapon = "Rifle_Common_3") {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.SelectedHero().SetHeroConfigById(heroStep);
    world.ArmWith(weapon);
    world.LoadSceneNow(std::string(mission));
    world.Project<Game::Services::Common::BattleSessionService>().SetCurrentMission(std::string(mission));
    world.WaitForHero();
    world.RunSeconds(0.5f);
    return world;
}

/// Fights up the route's first `legs`, then on for `settle` seconds more, or, with `enemies`, until that many are
/// in the field and `settle` seconds after.
inline void FightAlong(Testing::BattleWorld& world, std::span<const Testing::Leg> route, size_t legs, float settle,
                       int enemies = 0) {
    Testing::Fighter fighter(world, route);
    Testing::Thumb thumb(world);
    for (size_t leg = 0; leg < legs; ++leg) thumb.Fight(fighter, leg);
    const auto now = [&] { return world.GetScheduler().Clock().Time(); };
    double until = enemies > 0 ? now() + 30 : now() + settle;
    world.RunUntil(
        [&] {
            thumb.Follow(fighter.Steer(std::min(legs, route.size() - 1)));
            if (enemies > 0 && world.Units().EnemiesActiveCount() >= enemies) until = std::min(until, now() + settle);
            return now() >= until;
        },
        40);
}

/// Fights the whole route, steps into the ring and takes the result.
inline void WinMarsh(Studio& studio, Testing::BattleWorld& world, std::span<const Testing::Leg> route,
                     const std::string& name) {
    FightAlong(world, route, route.size(), 0);
    Testing::Thumb thumb(world);
    thumb.Push({0, 1});
    world.RunSeconds(2.8f);
    studio.Shoot(name);
}

}  // namespace Tour
