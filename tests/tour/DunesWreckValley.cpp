// The second mission of the Dunes as the player sees it: the wash's wrecks as the runners come, the valley held
// against the raiders out of the wrecks, the pass between its pillars, and the win.

#include "MissionTour.h"
#include "playthrough/DunesRoutes.h"
#include "playthrough/DunesRun.h"

namespace Tour {
namespace {

const MissionStops wreckValley({"Level_Dunes_02", Testing::DunesSpender, Testing::WreckValleyRoute},
                               {
                                   {"wreck_valley_wash", 1, 1.5f, 3},
                                   {"wreck_valley_valley", 6, 1.2f, 4},
                                   {"wreck_valley_pass", 11, 1.5f, 3},
                               },
                               "wreck_valley_won");

}  // namespace
}  // namespace Tour
