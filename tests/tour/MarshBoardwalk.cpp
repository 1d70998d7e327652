// The first mission of the Marsh as the player sees it: the walkers coming down the landing, the fight round the long
// pool with the slime underfoot, the camp's narrow lanes, and the win on the bank.

#include "MissionTour.h"
#include "playthrough/MarshBoardwalkRoute.h"

namespace Tour {
namespace {

/// The Ranger and its rifle as a player comes to the Marsh from the Outskirts.
const MissionStops boardwalk({"Level_Marsh_01", {"Ranger_Common_3", "Rifle_Common_3"}, Testing::MarshBoardwalkRoute},
                             {
                                 {"marsh_boardwalk_start", 0, 3.5f},
                                 // Wading the slime on the west way as the first walkers come round the pool.
                                 {"marsh_boardwalk_pools", 4, 10.5f},
                                 {"marsh_boardwalk_camp", 8, 3},
                             },
                             "marsh_boardwalk_won");

}  // namespace
}  // namespace Tour
