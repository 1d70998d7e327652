// The Foundry's second and third missions as the player sees them: Furnace Row's casting floor, its row of furnaces
// with the wires live, its switch thrown and the power house; The Juggernaut's slag yard, gantry lane and the boss in
// the casting hall; and each won at the truck.

#include "MissionTour.h"
#include "playthrough/FoundryRoutes.h"

namespace Tour {
namespace {

using namespace Platform;

void FurnaceRow(Studio& studio, const std::string& name, size_t legs, float settle) {
    Testing::BattleWorld& world = EnterMission(studio, "Level_Foundry_02", "Ranger_Common_3", "Rifle_Common_4");
    FightAlong(world, Testing::FurnaceRowRoute, legs, settle);
    studio.Shoot(name);
}

const Stop rowStart("furnace_row_start", [](Studio& studio) { FurnaceRow(studio, "furnace_row_start", 0, 1.5f); });
const Stop rowCasting("furnace_row_casting", [](Studio& studio) { FurnaceRow(studio, "furnace_row_casting", 1, 3); });
const Stop rowWires("furnace_row_wires", [](Studio& studio) { FurnaceRow(studio, "furnace_row_wires", 5, 2.5f); });
const Stop rowSwitch("furnace_row_switch", [](Studio& studio) { FurnaceRow(studio, "furnace_row_switch", 11, 0.2f); });
const Stop rowHouse("furnace_row_house", [](Studio& studio) { FurnaceRow(studio, "furnace_row_house", 13, 3); });
const Stop rowWon("furnace_row_won", [](Studio& studio) {
    WinAndShoot(studio, EnterMission(studio, "Level_Foundry_02", "Ranger_Common_3", "Rifle_Common_4"),
                Testing::FurnaceRowRoute, "furnace_row_won");
});

void Juggernaut(Studio& studio, const std::string& name, size_t legs, float settle) {
    Testing::BattleWorld& world = EnterMission(studio, "Level_Foundry_03", "Ranger_Rare_1", "Rifle_Epic_1");
    FightAlong(world, Testing::JuggernautRoute, legs, settle);
    studio.Shoot(name);
}

const Stop juggernautYard("juggernaut_yard", [](Studio& studio) { Juggernaut(studio, "juggernaut_yard", 0, 2.5f); });
const Stop juggernautLane("juggernaut_lane", [](Studio& studio) { Juggernaut(studio, "juggernaut_lane", 7, 2); });
const Stop juggernautHall("juggernaut_hall", [](Studio& studio) { Juggernaut(studio, "juggernaut_hall", 12, 12); });
const Stop juggernautWon("juggernaut_won", [](Studio& studio) {
    WinAndShoot(studio, EnterMission(studio, "Level_Foundry_03", "Ranger_Rare_1", "Rifle_Epic_1"),
                Testing::JuggernautRoute, "juggernaut_won");
});

}  // namespace
}  // namespace Tour
