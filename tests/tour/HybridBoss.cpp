// The hybrid on its square at the edge of the Outskirts, fighting the hero by its own decisions: roaring as it
// enters the fight, spraying slugs from its cannon, bashing with its cannon arm, heaving its log with the red ring of
// its reach on the ground, the quake where the log lands with the hero stunned inside it, and the boss felled with its
// purse spilt round it.

#include "Tour.h"
#include "battle/hero/HeroUnit.h"
#include "enemies/EnemyPool.h"
#include "enemies/ai/AiController.h"
#include "meta/config/GameConfigService.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "weapons/views/LogWeaponView.h"

namespace Tour {
namespace {

using namespace Platform;

/// The arena with the hero come in and the boss, tough enough to stand for the pictures, rising before it.
struct HybridArena {
    explicit HybridArena(Studio& studio) : world(studio.NewWorldOf<Testing::BattleWorld>()) {
        const auto& config = world.Project<Game::Services::GameConfigService>().Config();
        const_cast<Game::Config::CommonEnemySettings&>(
            *config.GetElement<Game::Config::CommonEnemySettings>("HybridBoss"))
            .Health = 100000;
        world.LoadSceneNow("Arena_HybridBoss");
        hero = world.WaitForHero();
        boss = &world.SpawnShipped("HybridBoss", Vec3(0.6f, 0, 3)).GetObject();
    }
    std::string State() const {
        const auto* ai = boss->FindBelow<Game::AiResearch::AiController>();
        return ai && ai->IsRunningGraph() ? std::string(ai->AiStateController().StateName()) : "off";
    }
    /// Plays on until the condition holds, the hero holding out.
    void Until(const std::function<bool()>& condition, float seconds = 20) {
        world.RunUntil(
            [&] {
                if (hero->Health().Value() < hero->MaxHealth().Value() / 2) hero->Heal();
                return condition();
            },
            seconds);
    }

    Testing::BattleWorld& world;
    Game::IPlayerHero* hero = nullptr;
    Object* boss = nullptr;
};

const Stop roar("battle_hybrid_roar", [](Studio& studio) {
    HybridArena arena(studio);
    arena.Until([&] { return arena.State() == "roar"; });
    arena.world.RunSeconds(0.5f);
    studio.Shoot("battle_hybrid_roar");
});

const Stop cannon("battle_hybrid_cannon", [](Studio& studio) {
    HybridArena arena(studio);
    arena.Until([&] { return arena.State() == "attack"; });
    arena.world.RunSeconds(1.1f);
    studio.Shoot("battle_hybrid_cannon");
});

const Stop bash("battle_hybrid_bash", [](Studio& studio) {
    HybridArena arena(studio);
    const Animator& body = *arena.boss->FindNamed("Visual")->Find<Animator>();
    arena.Until([&] { return arena.State() == "bash" && body.StateName() == "Strike"; }, 30);
    arena.world.RunSeconds(0.12f);
    studio.Shoot("battle_hybrid_bash");
});

const Stop slam("battle_hybrid_slam", [](Studio& studio) {
    HybridArena arena(studio);
    Object& ring = *arena.boss->FindNamed("SlamRing");
    arena.Until([&] { return arena.State() == "slam" && ring.IsActive(); }, 30);
    arena.world.RunSeconds(0.35f);
    studio.Shoot("battle_hybrid_slam");
});

const Stop quake("battle_hybrid_quake", [](Studio& studio) {
    HybridArena arena(studio);
    arena.Until([&] { return arena.hero->HasEffect(Game::Weapons::LogWeaponView::StunId); }, 30);
    arena.world.RunSeconds(0.12f);
    studio.Shoot("battle_hybrid_quake");
});

const Stop felled("battle_hybrid_felled", [](Studio& studio) {
    HybridArena arena(studio);
    arena.Until([&] { return arena.State() == "attack"; });
    Game::IEnemy& boss = *arena.boss->NearestScope().Get<Game::Enemies::EnemyFacadeValue>().Value();
    boss.TakeDamage({.Damage = 1000000}, boss.Position(), nullptr);
    arena.world.RunSeconds(1.4f);
    studio.Shoot("battle_hybrid_felled");
});

}  // namespace
}  // namespace Tour
