// The Marsh's boss mission as the player sees it: the young hatching out of their nests in the drowned wood, the fight
// on the boardwalk's deck, the spider come down in its clearing with its venom on the ground, and the win at the
// truck.

#include "MissionTour.h"
#include "playthrough/MarshSpiderRoute.h"
#include "support/game/Thumb.h"

namespace Tour {
namespace {

/// The mission with the Ranger as Sunken Camp leaves it: at its first rare step, the rifle at its last common level.
const MissionTour Spider{"Level_Marsh_03", {"Ranger_Rare_1", "Rifle_Common_4"}, Testing::MarshSpiderRoute};

const MissionStops stops(Spider, {
                                     {"marsh_spider_start", 0, 3.5f},
                                     // The young running out of the nests at the hero once the first walkers are
                                     // down.
                                     {"marsh_spider_nests", 3, 1, 3},
                                     {"marsh_spider_crossing", 7, 1, 3},
                                 });

const Stop boss("marsh_spider_boss", [](Studio& studio) {
    Testing::BattleWorld& world = Spider.Enter(studio);
    Testing::Fighter fighter(world, Spider.Route);
    Testing::Thumb thumb(world);
    for (size_t leg = 0; leg < 13; ++leg) thumb.Fight(fighter, leg);
    // Shut in with the spider a while, its venom about the hero, until it stands in view ahead of the hero.
    const auto spider = [&] { return world.EnemyFrom("marsh3_clearing_middle"); };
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

const Stop won("marsh_spider_won",
               [](Studio& studio) { Spider.WinAndShoot(studio, Spider.Enter(studio), "marsh_spider_won"); });

}  // namespace
}  // namespace Tour
