// The Outskirts' second and third missions as the player sees them, each in the thick of its fights: Roadblock's
// lane, car park and checkpoint with its ram, and The Hybrid's scrapyard, sidings and the boss in the square.

#include "MissionTour.h"
#include "playthrough/OutskirtsRoutes.h"

namespace Tour {
namespace {

const MissionStops roadblock({"Level_Outskirts_02", {"Ranger_Common_2", "Rifle_Common_2"}, Testing::RoadblockRoute},
                             {
                                 {"roadblock_lane", 1, 2.5f},
                                 {"roadblock_carpark", 6, 4},
                                 {"roadblock_checkpoint", 16, 2},
                             });

const MissionStops hybrid({"Level_Outskirts_03", {"Ranger_Common_3", "Rifle_Common_3"}, Testing::HybridRoute},
                          {
                              {"hybrid_yard", 1, 2.5f},
                              {"hybrid_sidings", 7, 2},
                              {"hybrid_square", 13, 4.5f},
                          },
                          "hybrid_won");

}  // namespace
}  // namespace Tour
