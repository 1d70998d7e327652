// The first mission of the Outskirts as the player sees it: the walkers rising at the start of the street, the
// switch that lifts the first shutter, the fights at the crossing and in the market, and the win at the truck.

#include "MissionTour.h"
#include "frame/messages/GameMessages.h"
#include "support/game/MainStreetRoute.h"

namespace Tour {
namespace {

constexpr std::string_view Mission = "Level_Outskirts_01";

const Stop intro("main_street_intro", [](Studio& studio) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.Project<Game::GameMessenger>().RaiseEvent(Game::StartMissionRequest(std::string(Mission)));
    world.RunUntil([&] { return world.SceneName() == Mission; });
    world.RunSeconds(0.9f);
    studio.Shoot("main_street_intro");
});

// The hero and the weapon the training leaves a new player with.
const MissionStops mainStreet({Mission, {"Bulwark_Common_1", "GrenadeLauncher_Common_1"}, Testing::MainStreetRoute},
                              {
                                  // The first walkers up and coming.
                                  {"main_street_start", 0, 3.2f},
                                  {"main_street_gate", 4, 0.25f},
                                  // In the thick of the crossing's first waves.
                                  {"main_street_crossing", 5, 5},
                                  // Out of the junction's fight, past the pillbox that rakes its north side.
                                  {"main_street_pillbox", 7, 0.1f},
                                  // Through the second shutter, at the first-aid post, the electric fence across the
                                  // lane beyond.
                                  {"main_street_first_aid", 10, 0.2f},
                                  {"main_street_market", 10, 3},
                              },
                              "main_street_won", "main_street_finish");

}  // namespace
}  // namespace Tour
