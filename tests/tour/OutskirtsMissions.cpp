// The Outskirts' second and third missions as the player sees them, each in the thick of its fights: Roadblock's
// lane, car park and checkpoint with its ram, and The Hybrid's scrapyard, sidings and the boss in the square.

#include "Tour.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/HeroDataModel.h"
#include "playthrough/OutskirtsRoutes.h"
#include "support/game/BattleWorld.h"
#include "support/game/Fighter.h"
#include "support/game/Thumb.h"

namespace Tour {
namespace {

using namespace Platform;

/// The composed game in the mission with the Ranger of that step and rifle, its session running, the hero come in.
Testing::BattleWorld& Enter(Studio& studio, std::string_view mission, std::string_view heroStep,
                            std::string_view weapon) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.SelectedHero().SetHeroConfigById(heroStep);
    world.ArmWith(weapon);
    world.LoadSceneNow(std::string(mission));
    world.Project<Game::Services::Common::BattleSessionService>().SetCurrentMission(std::string(mission));
    world.WaitForHero();
    world.RunSeconds(0.5f);
    return world;
}

/// Fights up the route's first `legs`, then on for `settle` seconds more.
void FightAlong(Testing::BattleWorld& world, std::span<const Testing::Leg> route, size_t legs, float settle) {
    Testing::Fighter fighter(world, route);
    Testing::Thumb thumb(world);
    for (size_t leg = 0; leg < legs; ++leg) thumb.Fight(fighter, leg);
    const double until = world.GetScheduler().Clock().Time() + settle;
    world.RunUntil(
        [&] {
            thumb.Follow(fighter.Steer(std::min(legs, route.size() - 1)));
            return world.GetScheduler().Clock().Time() >= until;
        },
        settle + 1);
}

void Roadblock(Studio& studio, const std::string& name, size_t legs, float settle) {
    Testing::BattleWorld& world = Enter(studio, "Level_Outskirts_02", "Ranger_Common_2", "Rifle_Common_2");
    FightAlong(world, Testing::RoadblockRoute, legs, settle);
    studio.Shoot(name);
}

void Hybrid(Studio& studio, const std::string& name, size_t legs, float settle) {
    Testing::BattleWorld& world = Enter(studio, "Level_Outskirts_03", "Ranger_Common_3", "Rifle_Common_3");
    FightAlong(world, Testing::HybridRoute, legs, settle);
    studio.Shoot(name);
}

const Stop roadblockLane("roadblock_lane", [](Studio& studio) { Roadblock(studio, "roadblock_lane", 1, 2.5f); });
const Stop roadblockCarPark("roadblock_carpark", [](Studio& studio) { Roadblock(studio, "roadblock_carpark", 6, 4); });
const Stop roadblockCheckpoint("roadblock_checkpoint",
                               [](Studio& studio) { Roadblock(studio, "roadblock_checkpoint", 16, 2); });
const Stop hybridYard("hybrid_yard", [](Studio& studio) { Hybrid(studio, "hybrid_yard", 1, 2.5f); });
const Stop hybridSidings("hybrid_sidings", [](Studio& studio) { Hybrid(studio, "hybrid_sidings", 7, 2); });
const Stop hybridSquare("hybrid_square", [](Studio& studio) { Hybrid(studio, "hybrid_square", 13, 4.5f); });
const Stop hybridWon("hybrid_won", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio, "Level_Outskirts_03", "Ranger_Common_3", "Rifle_Common_3");
    FightAlong(world, Testing::HybridRoute, std::size(Testing::HybridRoute), 0);
    Testing::Thumb thumb(world);
    thumb.Push({0, 1});
    world.RunSeconds(2.8f);
    studio.Shoot("hybrid_won");
});

}  // namespace
}  // namespace Tour
