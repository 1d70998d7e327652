#pragma once

// A mission as the tour shows it: entered with the hero a player has by then, fought along its route by the
// overlay's stick to the moment a picture is taken.

#include <span>

#include "Tour.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/HeroDataModel.h"
#include "support/game/BattleWorld.h"
#include "support/game/Fighter.h"
#include "support/game/Thumb.h"

namespace Tour {

/// The composed game in the mission with the hero of that step and weapon, its session running, the hero come in.
inline Testing::BattleWorld& EnterMission(Studio& studio, std::string_view mission, std::string_view heroStep,
                                          std::string_view weapon) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.SelectedHero().SetHeroConfigById(heroStep);
    world.ArmWith(weapon);
    world.LoadSceneNow(std::string(mission));
    world.Project<Game::Services::Common::BattleSessionService>().SetCurrentMission(std::string(mission));
    world.WaitForHero();
    world.RunSeconds(0.5f);
    return world;
}

/// Fights up the route's first `legs`, then on for `settle` seconds more.
inline void FightAlong(Testing::BattleWorld& world, std::span<const Testing::Leg> route, size_t legs, float settle) {
    Testing::Fighter fighter(world, route);
    Testing::Thumb thumb(world);
    for (size_t leg = 0; leg < legs; ++leg) thumb.Fight(fighter, leg);
    const double until = world.GetScheduler().Clock().Time() + settle;
    world.RunUntil(
        [&] {
            thumb.Follow(fighter.Steer(std::min(legs, route.size() - 1)));
            return world.GetScheduler().Clock().Time() >= until;
        },
        settle + 1);
}

/// Fights the whole route, steps into the pick-up ring and takes the result as `name`.
inline void WinAndShoot(Studio& studio, Testing::BattleWorld& world, std::span<const Testing::Leg> route,
                        const std::string& name) {
    FightAlong(world, route, route.size(), 0);
    Testing::Thumb thumb(world);
    thumb.Push({0, 1});
    world.RunSeconds(2.8f);
    studio.Shoot(name);
}

}  // namespace Tour
