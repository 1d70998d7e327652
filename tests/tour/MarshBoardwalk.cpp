// The first mission of the Marsh as the player sees it: the walkers coming down the landing, the fight round the long
// pool with the slime underfoot, the camp's narrow lanes, and the win on the bank.

#include "MarshTour.h"
#include "playthrough/MarshBoardwalkRoute.h"

namespace Tour {
namespace {

constexpr std::string_view Mission = "Level_Marsh_01";
constexpr auto& Route = Testing::MarshBoardwalkRoute;

const Stop start("marsh_boardwalk_start", [](Studio& studio) {
    Testing::BattleWorld& world = EnterMarsh(studio, Mission);
    FightAlong(world, Route, 0, 3.5f);
    studio.Shoot("marsh_boardwalk_start");
});

const Stop pools("marsh_boardwalk_pools", [](Studio& studio) {
    Testing::BattleWorld& world = EnterMarsh(studio, Mission);
    // Wading the slime on the west way as the first walkers come round the pool.
    FightAlong(world, Route, 4, 10.5f);
    studio.Shoot("marsh_boardwalk_pools");
});

const Stop camp("marsh_boardwalk_camp", [](Studio& studio) {
    Testing::BattleWorld& world = EnterMarsh(studio, Mission);
    FightAlong(world, Route, 8, 3);
    studio.Shoot("marsh_boardwalk_camp");
});

const Stop won("marsh_boardwalk_won",
               [](Studio& studio) { WinMarsh(studio, EnterMarsh(studio, Mission), Route, "marsh_boardwalk_won"); });

}  // namespace
}  // namespace Tour
