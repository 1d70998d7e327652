// The level's traps on Main Street, in front of the hero: a mine, a pillbox, an electric fence, a swamp and a haste
// strip.

#include "Tour.h"
#include "support/game/BattleWorld.h"

namespace Tour {
namespace {

using namespace Platform;

const Stop traps("battle_traps", [](Studio& studio) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.LoadSceneNow("Level_Outskirts_01");
    const Vec3 hero = world.WaitForHero()->Position();
    world.SpawnJson(R"({"extends": "traps/Pillbox", "rotation": [0, 180, 0]})", {.Position = hero + Vec3(-1.6f, 0, 9)});
    world.SpawnJson(R"({"extends": "traps/ElectricBarrier"})", {.Position = hero + Vec3(0.4f, 0, 5.2f)});
    world.SpawnJson(R"({"extends": "traps/SwampArea"})", {.Position = hero + Vec3(-1.2f, 0, 2.6f)});
    world.SpawnJson(R"({"extends": "traps/HasteArea"})", {.Position = hero + Vec3(1.6f, 0, 2.2f)});
    world.SpawnJson(R"({"extends": "traps/Landmine"})", {.Position = hero + Vec3(0.4f, 0, 2)});
    world.RunSeconds(0.5f);
    studio.Shoot("battle_traps");
});

}  // namespace
}  // namespace Tour
