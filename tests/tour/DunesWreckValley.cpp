// The second mission of the Dunes as the player sees it: the wash's wrecks as the runners come, the valley held
// against the raiders out of the wrecks, the pass between its pillars, and the win.

#include "DunesTour.h"

namespace Tour {
namespace {

constexpr std::string_view Mission = "Level_Dunes_02";

const Stop wash("wreck_valley_wash", [](Studio& studio) {
    Testing::BattleWorld& world = EnterDunes(studio, Mission);
    FightAlong(world, Testing::WreckValleyRoute, 1, 1.5f, 3);
    studio.Shoot("wreck_valley_wash");
});

const Stop valley("wreck_valley_valley", [](Studio& studio) {
    Testing::BattleWorld& world = EnterDunes(studio, Mission);
    FightAlong(world, Testing::WreckValleyRoute, 6, 1.2f, 4);
    studio.Shoot("wreck_valley_valley");
});

const Stop pass("wreck_valley_pass", [](Studio& studio) {
    Testing::BattleWorld& world = EnterDunes(studio, Mission);
    FightAlong(world, Testing::WreckValleyRoute, 11, 1.5f, 3);
    studio.Shoot("wreck_valley_pass");
});

const Stop won("wreck_valley_won", [](Studio& studio) {
    Testing::BattleWorld& world = EnterDunes(studio, Mission);
    WinMarsh(studio, world, Testing::WreckValleyRoute, "wreck_valley_won");
});

}  // namespace
}  // namespace Tour
