// The second mission of the Dunes as the player sees it: the wash's wrecks as the runners come, the valley held
// against the raiders out of the wrecks, the pass between its pillars, and the win.

#include "MarshTour.h"
#include "playthrough/DunesRoutes.h"

namespace Tour {
namespace {

constexpr std::string_view Mission = "Level_Dunes_02";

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

const Stop wash("wreck_valley_wash", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, Testing::WreckValleyRoute, 1, 1.5f, 3);
    studio.Shoot("wreck_valley_wash");
});

const Stop valley("wreck_valley_valley", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, Testing::WreckValleyRoute, 6, 1.2f, 4);
    studio.Shoot("wreck_valley_valley");
});

const Stop pass("wreck_valley_pass", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, Testing::WreckValleyRoute, 11, 1.5f, 3);
    studio.Shoot("wreck_valley_pass");
});

const Stop won("wreck_valley_won", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    WinMarsh(studio, world, Testing::WreckValleyRoute, "wreck_valley_won");
});

}  // namespace
}  // namespace Tour
