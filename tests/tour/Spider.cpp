// The spider boss in its marsh clearing, fighting by its own decisions: a gob of venom arcing down on the hero, who
// wades in a swamp of an earlier one while spiderlings run in; then the spider spinning round in its spray.

#include "Tour.h"
#include "battle/hero/HeroUnit.h"
#include "enemies/EnemyPool.h"
#include "enemies/EnemyValues.h"
#include "enemies/ai/AiController.h"
#include "meta/config/GameConfigService.h"
#include "platform/animation/Animator.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Object.h"
#include "units/registry/BattleUnits.h"

namespace Tour {
namespace {

using namespace Platform;

/// The clearing with the hero come in, and the boss (sturdy enough to last the picture) dropped down ahead of it.
struct SpiderArena {
    explicit SpiderArena(Studio& studio) : world(studio.NewWorldOf<Testing::BattleWorld>()) {
        const auto& config = world.ProjectScope().Get<Game::Services::GameConfigService>().Config();
        const_cast<Game::Config::CommonEnemySettings&>(
            *config.GetElement<Game::Config::CommonEnemySettings>("SpiderBoss"))
            .Health = 100000;
        world.LoadSceneNow("Arena_SpiderBoss");
        hero = world.WaitForHero();
        // In the middle of the clearing, with room all round.
        Object& heroObject = *world.Battle().Get<Game::PlayerHeroSpawner>().Hero();
        heroObject.SetPosition(Vec3(0, 0, 5));
        world.RunFrames(2);
        Game::Enemies::EnemyPoolWorker& worker =
            world.SpawnShipped("SpiderBoss", hero->Position() + Vec3(0.6f, 0, 8.5f));
        boss = &worker.GetObject();
        // The hero only stands for the picture, which it would not last in a real fight, and the young would shove
        // it off its spot.
        const Vec3 spot = heroObject.Position();
        standing = world.GetScheduler().On(Phase::Tick).Subscribe([this, &heroObject, spot] {
            hero->Heal();
            heroObject.SetPosition(spot);
        });
    }
    std::string State() const {
        const auto* ai = boss->FindBelow<Game::AiResearch::AiController>(Search::InactiveToo);
        return ai && ai->IsRunningGraph() ? std::string(ai->AiStateController().StateName()) : "off";
    }
    /// Until it is in that state, and, when asked, ahead of the hero where the camera sees it.
    bool Until(std::string_view state, float seconds, bool inSight = false) {
        return world.RunUntil(
            [&] {
                const Vec3 ahead = boss->Position() - hero->Position();
                return State() == state &&
                       (!inSight || (std::abs(ahead.x) < 0.45f * ahead.z && ahead.z > 5 && ahead.z < 11));
            },
            seconds);
    }

    Testing::BattleWorld& world;
    Game::IPlayerHero* hero = nullptr;
    Object* boss = nullptr;
    Subscription standing;
};

const Stop bombs("battle_spider", [](Studio& studio) {
    SpiderArena arena(studio);
    // Its first bombs, then its young, then bombs again: the picture is taken as a gob of the second round flies.
    arena.Until("minions", 20);
    if (!arena.Until("bombs", 60, true)) fmt::print(stderr, "battle_spider: the spider never bombed in sight\n");
    arena.world.RunSeconds(1.35f);
    studio.Shoot("battle_spider");
});

const Stop volley("battle_spider_volley", [](Studio& studio) {
    SpiderArena arena(studio);
    if (!arena.Until("volley", 90, true)) fmt::print(stderr, "battle_spider_volley: no volley in sight\n");
    arena.world.RunSeconds(0.8f);
    studio.Shoot("battle_spider_volley");
});

}  // namespace
}  // namespace Tour
