// The first mission of the Outskirts as the player sees it: the walkers rising at the start of the street, the
// switch that lifts the first shutter, the fights at the crossing and in the market, and the win at the truck.

#include "Tour.h"
#include "frame/messages/GameMessages.h"
#include "meta/player/BattleSessionService.h"
#include "support/game/BattleWorld.h"
#include "support/game/Fighter.h"
#include "support/game/MainStreetRoute.h"
#include "support/game/Thumb.h"

namespace Tour {
namespace {

using namespace Platform;

constexpr std::string_view Mission = "Level_Outskirts_01";

/// The composed game in the mission, its session running, the hero come in and the overlay shown.
Testing::BattleWorld& Enter(Studio& studio) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.LoadSceneNow(std::string(Mission));
    world.Project<Game::Services::Common::BattleSessionService>().SetCurrentMission(std::string(Mission));
    world.WaitForHero();
    world.RunSeconds(0.5f);
    return world;
}

/// Fights up the route's first `legs`, then on for `settle` seconds more.
void FightAlong(Testing::BattleWorld& world, size_t legs, float settle) {
    Testing::Fighter fighter(world, Testing::MainStreetRoute);
    Testing::Thumb thumb(world);
    for (size_t leg = 0; leg < legs; ++leg) thumb.Fight(fighter, leg);
    const double until = world.GetScheduler().Clock().Time() + settle;
    world.RunUntil([&] {
        thumb.Follow(fighter.Steer(std::min(legs, std::size(Testing::MainStreetRoute) - 1)));
        return world.GetScheduler().Clock().Time() >= until;
    });
}

const Stop intro("main_street_intro", [](Studio& studio) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.Project<Game::GameMessenger>().RaiseEvent(Game::StartMissionRequest(std::string(Mission)));
    world.RunUntil([&] { return world.SceneName() == Mission; });
    world.RunSeconds(0.9f);
    studio.Shoot("main_street_intro");
});

const Stop start("main_street_start", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    // The first walkers up and coming.
    FightAlong(world, 0, 3.2f);
    studio.Shoot("main_street_start");
});

const Stop gate("main_street_gate", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, 4, 0.25f);
    studio.Shoot("main_street_gate");
});

const Stop crossing("main_street_crossing", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    // In the thick of the crossing's first waves.
    FightAlong(world, 5, 5);
    studio.Shoot("main_street_crossing");
});

// Out of the junction's fight, past the pillbox that rakes its north side.
const Stop pillbox("main_street_pillbox", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, 7, 0.1f);
    studio.Shoot("main_street_pillbox");
});

// Through the second shutter, at the first-aid post, the electric fence across the lane beyond.
const Stop firstAid("main_street_first_aid", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, 10, 0.2f);
    studio.Shoot("main_street_first_aid");
});

const Stop market("main_street_market", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, 10, 3);
    studio.Shoot("main_street_market");
});

const Stop won("main_street_won", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, std::size(Testing::MainStreetRoute), 0);
    Testing::Thumb thumb(world);
    thumb.Push({0, 1});
    world.RunSeconds(0.3f);
    studio.Shoot("main_street_finish");
    world.RunSeconds(2.5f);
    studio.Shoot("main_street_won");
});

}  // namespace
}  // namespace Tour
