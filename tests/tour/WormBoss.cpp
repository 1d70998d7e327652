// The worm boss in its hollow among the dunes, fighting by its own decisions: reared over the hero and spitting acid
// while the hero shoots back, then gone under the sand with the ground tearing open round the hero, and bursting up
// again beside it.

#include "Tour.h"
#include "enemies/EnemyPool.h"
#include "enemies/ai/AiController.h"
#include "meta/config/GameConfigService.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "support/game/BattleWorld.h"
#include "weapons/views/EarthQuakeWeaponView.h"

namespace Tour {
namespace {

using namespace Platform;

std::string State(Object& worm) {
    const auto* ai = worm.FindBelow<Game::AiResearch::AiController>();
    return ai && ai->IsRunningGraph() ? std::string(ai->AiStateController().StateName()) : "off";
}

/// The arena with the hero come in and the worm risen in front of it, its health kept up for the pictures.
struct WormArena {
    explicit WormArena(Studio& studio, Vec3 place = Vec3(1.2f, 0, 6.5f))
        : world(studio.NewWorldOf<Testing::BattleWorld>()) {
        const auto& config = world.Project<Game::Services::GameConfigService>().Config();
        const_cast<Game::Config::CommonEnemySettings&>(
            *config.GetElement<Game::Config::CommonEnemySettings>("WormBoss"))
            .Health = 100000;
        world.LoadSceneNow("Arena_WormBoss");
        hero = world.WaitForHero();
        worm = &world.SpawnShipped("WormBoss", place).GetObject();
    }
    /// Until the worm's decisions are in that state, and that long after.
    void Until(std::string_view state, float after) {
        world.RunUntil([&] { return State(*worm) == state; }, 20);
        world.RunSeconds(after);
    }

    Testing::BattleWorld& world;
    Game::IPlayerHero* hero = nullptr;
    Object* worm = nullptr;
};

const Stop spitting("battle_worm", [](Studio& studio) {
    WormArena arena(studio);
    arena.Until("attack", 1.3f);
    studio.Shoot("battle_worm");
});

const Stop quaking("battle_worm_quake", [](Studio& studio) {
    WormArena arena(studio);
    arena.Until("underground", 0.9f);
    studio.Shoot("battle_worm_quake");
});

const Stop surfacing("battle_worm_surface", [](Studio& studio) {
    WormArena arena(studio, Vec3(-1, 0, 7));
    arena.Until("underground", 0.5f);
    arena.Until("surface", 0.7f);
    studio.Shoot("battle_worm_surface");
});

}  // namespace
}  // namespace Tour
