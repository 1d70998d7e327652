// The first mission of the Foundry as the player sees it: the bay's stacked goods and rails as the walkers come, a
// ram charging down the rails, the yard's crucibles in the thick of a fight, the furnace hall, and the win.

#include "MissionTour.h"
#include "support/game/LoadingBayRoute.h"

namespace Tour {
namespace {

const MissionStops loadingBay({"Level_Foundry_01", {{}, "Pistol_Common_4"}, Testing::LoadingBayRoute},
                              {
                                  {"loading_bay_start", 0, 3.2f},
                                  // The bay's last wave: the ram out of the far end of the rails.
                                  {"loading_bay_ram", 3, 2.5f},
                                  {"loading_bay_yard", 5, 5},
                                  {"loading_bay_hall", 9, 4},
                              },
                              "loading_bay_won", "loading_bay_finish");

}  // namespace
}  // namespace Tour
