// The Foundry's second and third missions as the player sees them: Furnace Row's casting floor, its row of furnaces
// with the wires live, its switch thrown and the power house; The Juggernaut's slag yard, gantry lane and the boss in
// the casting hall; and each won at the truck.

#include "Tour.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/HeroDataModel.h"
#include "playthrough/FoundryRoutes.h"
#include "support/game/BattleWorld.h"
#include "support/game/Fighter.h"
#include "support/game/Thumb.h"

namespace Tour {
namespace {

using namespace Platform;

/// The composed game in the mission with the Ranger of that step and rifle, its session running, the hero come in.
Testing::BattleWorld& Enter(Studio& studio, std::string_view mission, std::string_view heroStep,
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
void FightAlong(Testing::BattleWorld& world, std::span<const Testing::Leg> route, size_t legs, float settle) {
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

void FurnaceRow(Studio& studio, const std::string& name, size_t legs, float settle) {
    Testing::BattleWorld& world = Enter(studio, "Level_Foundry_02", "Ranger_Common_3", "Rifle_Common_4");
    FightAlong(world, Testing::FurnaceRowRoute, legs, settle);
    studio.Shoot(name);
}

const Stop rowStart("furnace_row_start", [](Studio& studio) { FurnaceRow(studio, "furnace_row_start", 0, 1.5f); });
const Stop rowCasting("furnace_row_casting", [](Studio& studio) { FurnaceRow(studio, "furnace_row_casting", 1, 3); });
const Stop rowWires("furnace_row_wires", [](Studio& studio) { FurnaceRow(studio, "furnace_row_wires", 5, 2.5f); });
const Stop rowSwitch("furnace_row_switch", [](Studio& studio) { FurnaceRow(studio, "furnace_row_switch", 11, 0.2f); });
const Stop rowHouse("furnace_row_house", [](Studio& studio) { FurnaceRow(studio, "furnace_row_house", 13, 3); });
const Stop rowWon("furnace_row_won", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio, "Level_Foundry_02", "Ranger_Common_3", "Rifle_Common_4");
    FightAlong(world, Testing::FurnaceRowRoute, std::size(Testing::FurnaceRowRoute), 0);
    Testing::Thumb thumb(world);
    thumb.Push({0, 1});
    world.RunSeconds(2.8f);
    studio.Shoot("furnace_row_won");
});

void Juggernaut(Studio& studio, const std::string& name, size_t legs, float settle) {
    Testing::BattleWorld& world = Enter(studio, "Level_Foundry_03", "Ranger_Rare_1", "Rifle_Epic_1");
    FightAlong(world, Testing::JuggernautRoute, legs, settle);
    studio.Shoot(name);
}

const Stop juggernautYard("juggernaut_yard", [](Studio& studio) { Juggernaut(studio, "juggernaut_yard", 0, 2.5f); });
const Stop juggernautLane("juggernaut_lane", [](Studio& studio) { Juggernaut(studio, "juggernaut_lane", 7, 2); });
const Stop juggernautHall("juggernaut_hall", [](Studio& studio) { Juggernaut(studio, "juggernaut_hall", 12, 12); });
const Stop juggernautWon("juggernaut_won", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio, "Level_Foundry_03", "Ranger_Rare_1", "Rifle_Epic_1");
    FightAlong(world, Testing::JuggernautRoute, std::size(Testing::JuggernautRoute), 0);
    Testing::Thumb thumb(world);
    thumb.Push({0, 1});
    world.RunSeconds(2.8f);
    studio.Shoot("juggernaut_won");
});

}  // namespace
}  // namespace Tour
