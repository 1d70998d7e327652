// The first mission of the Foundry as the player sees it: the bay's stacked goods and rails as the walkers come, a
// ram charging down the rails, the yard's crucibles in the thick of a fight, the furnace hall, and the win.

#include "Tour.h"
#include "frame/messages/GameMessages.h"
#include "meta/player/BattleSessionService.h"
#include "support/game/BattleWorld.h"
#include "support/game/Fighter.h"
#include "support/game/LoadingBayRoute.h"
#include "support/game/Thumb.h"

namespace Tour {
namespace {

using namespace Platform;

constexpr std::string_view Mission = "Level_Foundry_01";

Testing::BattleWorld& Enter(Studio& studio) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.ArmWith("Pistol_Common_4");
    world.LoadSceneNow(std::string(Mission));
    world.Project<Game::Services::Common::BattleSessionService>().SetCurrentMission(std::string(Mission));
    world.WaitForHero();
    world.RunSeconds(0.5f);
    return world;
}

/// Fights up the route's first `legs`, then on for `settle` seconds more.
void FightAlong(Testing::BattleWorld& world, size_t legs, float settle) {
    Testing::Fighter fighter(world, Testing::LoadingBayRoute);
    Testing::Thumb thumb(world);
    for (size_t leg = 0; leg < legs; ++leg) thumb.Fight(fighter, leg);
    const double until = world.GetScheduler().Clock().Time() + settle;
    world.RunUntil([&] {
        thumb.Follow(fighter.Steer(std::min(legs, std::size(Testing::LoadingBayRoute) - 1)));
        return world.GetScheduler().Clock().Time() >= until;
    });
}

const Stop start("loading_bay_start", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, 0, 3.2f);
    studio.Shoot("loading_bay_start");
});

const Stop ram("loading_bay_ram", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    // The bay's last wave: the ram out of the far end of the rails.
    FightAlong(world, 3, 2.5f);
    studio.Shoot("loading_bay_ram");
});

const Stop yard("loading_bay_yard", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, 5, 5);
    studio.Shoot("loading_bay_yard");
});

const Stop hall("loading_bay_hall", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, 9, 4);
    studio.Shoot("loading_bay_hall");
});

const Stop won("loading_bay_won", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, std::size(Testing::LoadingBayRoute), 0);
    Testing::Thumb thumb(world);
    thumb.Push({0, 1});
    world.RunSeconds(2.8f);
    studio.Shoot("loading_bay_won");
});

}  // namespace
}  // namespace Tour
