// The first mission of the Dunes as the player sees it: the quay under the gantry as the runners come, the basin's
// lanes round the grounded freighter in the thick of a fight, the container yard's zigzag, and the win.

#include "MissionTour.h"
#include "playthrough/DunesRoutes.h"
#include "playthrough/DunesRun.h"

namespace Tour {
namespace {

const MissionStops dryDock({"Level_Dunes_01", Testing::DunesSpender, Testing::DryDockRoute},
                           {
                               {"dry_dock_quay", 1, 2.5f, 3},
                               {"dry_dock_basin", 5, 1.2f, 3},
                               {"dry_dock_yard", 11, 1.5f, 3},
                           },
                           "dry_dock_won");

}  // namespace
}  // namespace Tour
