// The Foundry's second and third missions as the player sees them: Furnace Row's casting floor, its row of furnaces
// with the wires live, its switch thrown and the power house; The Juggernaut's slag yard, gantry lane and the boss in
// the casting hall; and each won at the truck.

#include "MissionTour.h"
#include "playthrough/FoundryRoutes.h"

namespace Tour {
namespace {

const MissionStops furnaceRow({"Level_Foundry_02", {"Ranger_Common_3", "Rifle_Common_4"}, Testing::FurnaceRowRoute},
                              {
                                  {"furnace_row_start", 0, 1.5f},
                                  {"furnace_row_casting", 1, 3},
                                  {"furnace_row_wires", 5, 2.5f},
                                  {"furnace_row_switch", 11, 0.2f},
                                  {"furnace_row_house", 13, 3},
                              },
                              "furnace_row_won");

const MissionStops juggernaut({"Level_Foundry_03", {"Ranger_Rare_1", "Rifle_Epic_1"}, Testing::JuggernautRoute},
                              {
                                  {"juggernaut_yard", 0, 2.5f},
                                  {"juggernaut_lane", 7, 2},
                                  {"juggernaut_hall", 12, 12},
                              },
                              "juggernaut_won");

}  // namespace
}  // namespace Tour
