// The first mission of the Dunes as the player sees it: the quay under the gantry as the runners come, the basin's
// lanes round the grounded freighter in the thick of a fight, the container yard's zigzag, and the win.

#include "DunesTour.h"

namespace Tour {
namespace {

constexpr std::string_view Mission = "Level_Dunes_01";

const Stop quay("dry_dock_quay", [](Studio& studio) {
    Testing::BattleWorld& world = EnterDunes(studio, Mission);
    FightAlong(world, Testing::DryDockRoute, 1, 2.5f, 3);
    studio.Shoot("dry_dock_quay");
});

const Stop basin("dry_dock_basin", [](Studio& studio) {
    Testing::BattleWorld& world = EnterDunes(studio, Mission);
    FightAlong(world, Testing::DryDockRoute, 5, 1.2f, 3);
    studio.Shoot("dry_dock_basin");
});

const Stop yard("dry_dock_yard", [](Studio& studio) {
    Testing::BattleWorld& world = EnterDunes(studio, Mission);
    FightAlong(world, Testing::DryDockRoute, 11, 1.5f, 3);
    studio.Shoot("dry_dock_yard");
});

const Stop won("dry_dock_won", [](Studio& studio) {
    Testing::BattleWorld& world = EnterDunes(studio, Mission);
    WinMarsh(studio, world, Testing::DryDockRoute, "dry_dock_won");
});

}  // namespace
}  // namespace Tour
