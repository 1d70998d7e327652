// Loot on the street corner: coins, a gate key, a med kit and the six power-ups floating over their shadows.

#include "Tour.h"
#include "app/ProjectInstaller.h"
#include "platform/scene/Object.h"

namespace Tour {
namespace {

using namespace Platform;

const Stop pickups("pickups", [](Studio& studio) {
    Testing::TestWorld& world = studio.NewWorld();
    Game::Installers::ComposeProject(world, {});
    world.LoadSceneNow("Showcase_Outskirts");
    const char* powerUps[] = {"PowerUpShield", "PowerUpDamage", "PowerUpArmor",
                              "PowerUpHaste",  "PowerUpHeal",   "PowerUpMeteor"};
    for (int index = 0; index < 6; ++index) {
        world.SpawnJson(fmt::format(R"({{"extends": "{}"}})", powerUps[index]),
                        {.Position = Vec3(-3.75f + 1.5f * static_cast<float>(index), 0, 4)});
    }
    for (float x : {-2.6f, -1.9f, -2.2f}) world.SpawnJson(R"({"extends": "Coin"})", {.Position = Vec3(x, 0, 1)});
    world.SpawnJson(R"({"extends": "GateKey"})", {.Position = Vec3(0, 0, 1)});
    world.SpawnJson(R"({"extends": "MedKit"})", {.Position = Vec3(2.2f, 0, 1)});
    world.RunSeconds(0.7f);
    studio.Shoot("pickups");
});

}  // namespace
}  // namespace Tour
