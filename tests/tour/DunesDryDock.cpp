// The first mission of the Dunes as the player sees it: the quay under the gantry as the runners come, the basin's
// lanes round the grounded freighter in the thick of a fight, the container yard's zigzag, and the win.

#include "MarshTour.h"
#include "playthrough/DunesRoutes.h"

namespace Tour {
namespace {

constexpr std::string_view Mission = "Level_Dunes_01";

/// The mission with the hero and rifle a player brings to the Dunes, its session running and the hero come in.
Testing::BattleWorld& Enter(Studio& studio) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.SelectedHero().SetHeroConfigById("Ranger_Rare_2");
    world.ArmWith("Rifle_Rare_3");
    world.LoadSceneNow(std::string(Mission));
    world.Project<Game::Services::Common::BattleSessionService>().SetCurrentMission(std::string(Mission));
    world.WaitForHero();
    world.RunSeconds(0.5f);
    return world;
}

const Stop quay("dry_dock_quay", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, Testing::DryDockRoute, 1, 2.5f, 3);
    studio.Shoot("dry_dock_quay");
});

const Stop basin("dry_dock_basin", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, Testing::DryDockRoute, 5, 1.2f, 3);
    studio.Shoot("dry_dock_basin");
});

const Stop yard("dry_dock_yard", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, Testing::DryDockRoute, 11, 1.5f, 3);
    studio.Shoot("dry_dock_yard");
});

const Stop won("dry_dock_won", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    WinMarsh(studio, world, Testing::DryDockRoute, "dry_dock_won");
});

}  // namespace
}  // namespace Tour
