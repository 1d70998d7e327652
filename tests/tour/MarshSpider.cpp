// The Marsh's boss mission as the player sees it: the young hatching out of their nests in the drowned wood, the fight
// on the boardwalk's deck, the spider come down in its clearing with its venom on the ground, and the win at the
// truck.

#include "MarshTour.h"
#include "enemies/EnemyPool.h"
#include "playthrough/MarshSpiderRoute.h"

namespace Tour {
namespace {

constexpr std::string_view Mission = "Level_Marsh_03";
constexpr auto& Route = Testing::MarshSpiderRoute;

/// The mission with the Ranger as Sunken Camp leaves it: at its first rare step, the rifle at its last common level.
Testing::BattleWorld& Enter(Studio& studio) {
    return EnterMarsh(studio, Mission, "Ranger_Rare_1", "Rifle_Common_4");
}

const Stop start("marsh_spider_start", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, Route, 0, 3.5f);
    studio.Shoot("marsh_spider_start");
});

const Stop nests("marsh_spider_nests", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    // The young running out of the nests at the hero once the first walkers are down.
    FightAlong(world, Route, 3, 1, 3);
    studio.Shoot("marsh_spider_nests");
});

const Stop crossing("marsh_spider_crossing", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    FightAlong(world, Route, 7, 1, 3);
    studio.Shoot("marsh_spider_crossing");
});

const Stop boss("marsh_spider_boss", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    Testing::Fighter fighter(world, Route);
    Testing::Thumb thumb(world);
    for (size_t leg = 0; leg < 13; ++leg) thumb.Fight(fighter, leg);
    // Shut in with the spider a while, its venom about the hero, until it stands in view ahead of the hero.
    const auto spider = [&]() -> Game::IEnemy* {
        for (auto* worker : world.FindAll<Game::Enemies::EnemyPoolWorker>()) {
            Game::IEnemy* enemy =
                worker->GetObject().NearestScope().Get<Game::Enemies::EnemyFacadeValue>().Value().Get();
            if (enemy && enemy->SpawnerId() == "marsh3_clearing_middle") return enemy;
        }
        return nullptr;
    };
    world.RunUntil([&] { return spider() != nullptr; }, 5);
    const double since = world.GetScheduler().Clock().Time();
    world.RunUntil(
        [&] {
            thumb.Follow(fighter.Steer(13));
            const Game::IPlayerHero* hero = world.Units().PlayerHero().Value().Get();
            const Game::IEnemy* boss = spider();
            if (!hero || !boss || world.GetScheduler().Clock().Time() < since + 8) return false;
            const Platform::Vec3 ahead = boss->Position() - hero->Position();
            return ahead.z > 4 && ahead.z < 8.5f && std::abs(ahead.x) < 1.5f;
        },
        40);
    studio.Shoot("marsh_spider_boss");
});

const Stop won("marsh_spider_won", [](Studio& studio) { WinMarsh(studio, Enter(studio), Route, "marsh_spider_won"); });

}  // namespace
}  // namespace Tour
