// The first mission of the Marsh as the player sees it: the walkers coming down the landing, the fight round the long
// pool with the slime underfoot, the gunners at its far end, the camp's narrow lanes, and the win on the bank.

#include "Tour.h"
#include "meta/player/BattleSessionService.h"
#include "playthrough/MarshBoardwalkRoute.h"
#include "support/game/BattleWorld.h"
#include "support/game/Fighter.h"
#include "support/game/Thumb.h"

namespace Tour {
namespace {

using namespace Platform;

constexpr std::string_view Mission = "Level_Marsh_01";

/// The composed game in the mission, its session running, the hero come in and the overlay shown.
Testing::BattleWorld& Enter(Studio& studio) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.ArmWith("Pistol_Common_2");
    world.LoadSceneNow(std::string(Mission));
    world.Project<Game::Services::Common::BattleSessionService>().SetCurrentMission(std::string(Mission));
    world.WaitForHero();
    world.RunSeconds(0.5f);
    return world;
}

/// Fights up the route's first `legs`, then on for `settle` seconds more.
void FightAlong(Testing::BattleWorld& world, size_t legs, float settle) {
    Testing::Fighter fighter(world, Testing::MarshBoardwalkRoute);
    Testing::Thumb thumb(world);
    for (size_t leg = 0; leg < legs; ++leg) thumb.Fight(fighter, leg);
    const double until = world.GetScheduler().Clock().Time() + settle;
    world.RunUntil([&] {
        thumb.Follow(fighter.Steer(std::min(legs, std::size(Testing::MarshBoardwalkRoute) - 1)));
        return world.GetScheduler().Clock().Time() >= until;
    });
}

const Stop start("marsh_boardwalk_start", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, 0, 3.5f);
    studio.Shoot("marsh_boardwalk_start");
});

const Stop pools("marsh_boardwalk_pools", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    // Wading the slime on the west way as the first walkers come round the pool.
    FightAlong(world, 4, 10.5f);
    studio.Shoot("marsh_boardwalk_pools");
});

const Stop gunners("marsh_boardwalk_gunners", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    // The gunners and the pyro coming round the north end of the pool.
    FightAlong(world, 5, 0);
    Testing::Fighter fighter(world, Testing::MarshBoardwalkRoute);
    Testing::Thumb thumb(world);
    double until = world.GetScheduler().Clock().Time() + 30;
    world.RunUntil(
        [&] {
            thumb.Follow(fighter.Steer(5));
            if (world.Units().EnemiesActiveCount() >= 3)
                until = std::min(until, world.GetScheduler().Clock().Time() + 1.5);
            return world.GetScheduler().Clock().Time() >= until;
        },
        35);
    studio.Shoot("marsh_boardwalk_gunners");
});

const Stop camp("marsh_boardwalk_camp", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, 8, 3);
    studio.Shoot("marsh_boardwalk_camp");
});

const Stop won("marsh_boardwalk_won", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, std::size(Testing::MarshBoardwalkRoute), 0);
    Testing::Thumb thumb(world);
    thumb.Push({0, 1});
    world.RunSeconds(2.8f);
    studio.Shoot("marsh_boardwalk_won");
});

}  // namespace
}  // namespace Tour
