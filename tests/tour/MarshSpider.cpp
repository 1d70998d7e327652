// The Marsh's boss mission as the player sees it: the young hatching out of their nests in the drowned wood, the fight
// on the boardwalk's deck, the spider come down in its clearing with its venom on the ground, and the win at the
// truck.

#include "MarshTour.h"
#include "playthrough/MarshSpiderRoute.h"

namespace Tour {
namespace {

constexpr std::string_view Mission = "Level_Marsh_03";
constexpr auto& Route = Testing::MarshSpiderRoute;

/// The mission with the Ranger as Sunken Camp leaves it: at its first rare step, the rifle at its last common level.
Testing::BattleWorld& Enter(Studio& studio) {
    return EnterMarsh(studio, Mission, "Ranger_Rare_1", "Rifle_Common_4");
}

const Stop start("marsh_spider_start", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, Route, 0, 3.5f);
    studio.Shoot("marsh_spider_start");
});

const Stop nests("marsh_spider_nests", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    // The young running out of the nests at the hero once the first walkers are down.
    FightAlong(world, Route, 3, 1, 3);
    studio.Shoot("marsh_spider_nests");
});

const Stop crossing("marsh_spider_crossing", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, Route, 7, 1, 3);
    studio.Shoot("marsh_spider_crossing");
});

const Stop boss("marsh_spider_boss", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    // Shut in with the spider a while, its venom bursting about the hero.
    FightAlong(world, Route, 13, 9, 1);
    studio.Shoot("marsh_spider_boss");
});

const Stop won("marsh_spider_won", [](Studio& studio) { WinMarsh(studio, Enter(studio), Route, "marsh_spider_won"); });

}  // namespace
}  // namespace Tour
