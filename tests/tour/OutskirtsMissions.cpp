// The Outskirts' second and third missions as the player sees them, each in the thick of its fights: Roadblock's
// lane, car park and checkpoint with its ram, and The Hybrid's scrapyard, sidings and the boss in the square.

#include "MissionTour.h"
#include "playthrough/OutskirtsRoutes.h"

namespace Tour {
namespace {

using namespace Platform;

void Roadblock(Studio& studio, const std::string& name, size_t legs, float settle) {
    Testing::BattleWorld& world = EnterMission(studio, "Level_Outskirts_02", "Ranger_Common_2", "Rifle_Common_2");
    FightAlong(world, Testing::RoadblockRoute, legs, settle);
    studio.Shoot(name);
}

void Hybrid(Studio& studio, const std::string& name, size_t legs, float settle) {
    Testing::BattleWorld& world = EnterMission(studio, "Level_Outskirts_03", "Ranger_Common_3", "Rifle_Common_3");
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
    WinAndShoot(studio, EnterMission(studio, "Level_Outskirts_03", "Ranger_Common_3", "Rifle_Common_3"),
                Testing::HybridRoute, "hybrid_won");
});

}  // namespace
}  // namespace Tour
