// The second mission of the Marsh as the player sees it: the deck past the narrow bridge, the sunken camp's fight
// round the hut gone down, the shore, and the win at the truck.

#include "MissionTour.h"
#include "playthrough/MarshSunkenCampRoute.h"

namespace Tour {
namespace {

/// The Ranger and its rifle as a player comes to the Marsh from the Outskirts.
const MissionStops sunkenCamp({"Level_Marsh_02", {"Ranger_Common_3", "Rifle_Common_3"}, Testing::MarshSunkenCampRoute},
                              {
                                  {"marsh_sunken_start", 1, 1.5f},
                                  {"marsh_sunken_camp", 5, 1, 3},
                                  {"marsh_sunken_shore", 11, 1, 3},
                              },
                              "marsh_sunken_won");

}  // namespace
}  // namespace Tour
