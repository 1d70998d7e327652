// The last mission of the Dunes as the player sees it: the ridge's bones as the runners come, the caravan's camp in
// the thick of a fight, the worm reared in its hollow and the ground tearing open as it dives, and the win.

#include "MissionTour.h"
#include "playthrough/DunesRoutes.h"
#include "playthrough/DunesRun.h"
#include "support/game/Thumb.h"
#include "weapons/views/EarthQuakeWeaponView.h"

namespace Tour {
namespace {

const MissionTour Worm{"Level_Dunes_03", Testing::DunesSpender, Testing::WormRoute};

const MissionStops stops(Worm, {
                                   {"worm_ridge", 1, 1.5f, 3},
                                   {"worm_camp", 6, 1.2f, 3},
                                   {"worm_hollow", 10, 5},
                               });

const Stop quake("worm_quake", [](Studio& studio) {
    Testing::BattleWorld& world = Worm.Enter(studio);
    Worm.FightAlong(world, 10, 0);
    // On through the fight until the ground tears open by the hero.
    Testing::Fighter fighter(world, Worm.Route);
    Testing::Thumb thumb(world);
    world.RunUntil(
        [&] {
            thumb.Follow(fighter.Steer(10));
            return !world.FindAll<::Game::Weapons::WormBoss::PeriodicDamageArea>().empty();
        },
        60);
    world.RunSeconds(0.4f);
    studio.Shoot("worm_quake");
});

const Stop won("worm_won", [](Studio& studio) { Worm.WinAndShoot(studio, Worm.Enter(studio), "worm_won"); });

}  // namespace
}  // namespace Tour
