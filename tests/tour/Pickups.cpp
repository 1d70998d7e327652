// Loot on the street corner: coins, a gate key, a med kit and the six power-ups floating over their shadows.

#include "battle/pickups/Pickups.h"

#include "Tour.h"
#include "app/ProjectInstaller.h"
#include "frame/effects/VfxPoolComponent.h"
#include "meta/player/BattleSessionService.h"
#include "platform/scene/Object.h"
#include "support/game/BattleWorld.h"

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

// What the hero wears while a power-up lasts: shield, damage, armour and haste, with a pickup's burst at the front.
const Stop effects("pickup_effects", [](Studio& studio) {
    Testing::TestWorld& world = studio.NewWorld();
    Game::Installers::ComposeProject(world, {});
    world.LoadSceneNow("Showcase_Outskirts");
    const char* auras[] = {"ShieldAura", "DamageAura", "ArmorAura", "HasteAura"};
    for (int index = 0; index < 4; ++index) {
        const Vec3 place(-2.4f + 1.6f * static_cast<float>(index), 0, 3);
        world.Spawn(auras[index]).Get<Common::Vfx::VfxPoolComponent>().Play(place, true, static_cast<Object*>(nullptr));
    }
    world.RunSeconds(1.2f);
    world.Spawn("PickupBurst")
        .Get<Common::Vfx::VfxPoolComponent>()
        .Play(Vec3(0, 0, 1), false, static_cast<Object*>(nullptr));
    world.RunSeconds(0.15f);
    studio.Shoot("pickup_effects");
});

// Loot on Main Street as a fight leaves it: a spray of coins, a key, two power-ups, and the hero in a fresh shield.
const Stop loot("main_street_loot", [](Studio& studio) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.LoadSceneNow("Level_Outskirts_01");
    world.Project<Game::Services::Common::BattleSessionService>().SetCurrentMission("Level_Outskirts_01");
    Game::IPlayerHero& hero = *world.WaitForHero();
    world.RunSeconds(0.3f);
    const Vec3 at = hero.Position();
    for (int coin = 0; coin < 6; ++coin) world.Battle().Get<Game::CoinFactory>().Create(at + Vec3(0.6f, 0, 3), 1);
    world.Battle().Get<Game::GateKeyFactory>().Create(at + Vec3(-1.4f, 0, 3.5f), 1, "gate_key");
    world.SpawnJson(R"({"extends": "PowerUpDamage"})", {.Position = at + Vec3(1.6f, 0, 5.5f)});
    world.SpawnJson(R"({"extends": "PowerUpHaste"})", {.Position = at + Vec3(-1.6f, 0, 6)});
    world.SpawnJson(R"({"extends": "PowerUpShield"})", {.Position = at});
    world.RunSeconds(0.8f);
    studio.Shoot("main_street_loot");
});

}  // namespace
}  // namespace Tour
