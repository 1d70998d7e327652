#pragma once

#include "MarshTour.h"
#include "playthrough/DunesRoutes.h"

namespace Tour {

/// The composed game in a mission of the Dunes, with the hero and rifle a player brings there (the Ranger at its
/// second rare step, the rare rifle at level 3), its session running and the hero come in.
inline Testing::BattleWorld& EnterDunes(Studio& studio, std::string_view mission) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.SelectedHero().SetHeroConfigById("Ranger_Rare_2");
    world.ArmWith("Rifle_Rare_3");
    world.LoadSceneNow(std::string(mission));
    world.Project<Game::Services::Common::BattleSessionService>().SetCurrentMission(std::string(mission));
    world.WaitForHero();
    world.RunSeconds(0.5f);
    return world;
}

}  // namespace Tour
