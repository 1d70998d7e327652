// The second mission of the Marsh as the player sees it: the deck past the narrow bridge, the sunken camp's fight
// round the hut gone down, the shore, and the win at the truck.

#include "MarshTour.h"
#include "playthrough/MarshSunkenCampRoute.h"

namespace Tour {
namespace {

constexpr std::string_view Mission = "Level_Marsh_02";
constexpr auto& Route = Testing::MarshSunkenCampRoute;

const Stop start("marsh_sunken_start", [](Studio& studio) {
    Testing::BattleWorld& world = EnterMarsh(studio, Mission);
    FightAlong(world, Route, 1, 1.5f);
    studio.Shoot("marsh_sunken_start");
});

const Stop camp("marsh_sunken_camp", [](Studio& studio) {
    Testing::BattleWorld& world = EnterMarsh(studio, Mission);
    FightAlong(world, Route, 5, 1, 3);
    studio.Shoot("marsh_sunken_camp");
});

const Stop shore("marsh_sunken_shore", [](Studio& studio) {
    Testing::BattleWorld& world = EnterMarsh(studio, Mission);
    FightAlong(world, Route, 11, 1, 3);
    studio.Shoot("marsh_sunken_shore");
});

const Stop won("marsh_sunken_won",
               [](Studio& studio) { WinMarsh(studio, EnterMarsh(studio, Mission), Route, "marsh_sunken_won"); });

}  // namespace
}  // namespace Tour
