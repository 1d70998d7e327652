// The last mission of the Dunes as the player sees it: the ridge's bones as the runners come, the caravan's camp in
// the thick of a fight, the worm reared in its hollow and the ground tearing open as it dives, and the win.

#include "DunesTour.h"
#include "weapons/views/EarthQuakeWeaponView.h"

namespace Tour {
namespace {

constexpr std::string_view Mission = "Level_Dunes_03";

const Stop ridge("worm_ridge", [](Studio& studio) {
    Testing::BattleWorld& world = EnterDunes(studio, Mission);
    FightAlong(world, Testing::WormRoute, 1, 1.5f, 3);
    studio.Shoot("worm_ridge");
});

const Stop camp("worm_camp", [](Studio& studio) {
    Testing::BattleWorld& world = EnterDunes(studio, Mission);
    FightAlong(world, Testing::WormRoute, 6, 1.2f, 3);
    studio.Shoot("worm_camp");
});

const Stop hollow("worm_hollow", [](Studio& studio) {
    Testing::BattleWorld& world = EnterDunes(studio, Mission);
    FightAlong(world, Testing::WormRoute, 10, 5);
    studio.Shoot("worm_hollow");
});

const Stop quake("worm_quake", [](Studio& studio) {
    Testing::BattleWorld& world = EnterDunes(studio, Mission);
    FightAlong(world, Testing::WormRoute, 10, 0);
    // On through the fight until the ground tears open by the hero.
    Testing::Fighter fighter(world, Testing::WormRoute);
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

const Stop won("worm_won", [](Studio& studio) {
    Testing::BattleWorld& world = EnterDunes(studio, Mission);
    WinMarsh(studio, world, Testing::WormRoute, "worm_won");
});

}  // namespace
}  // namespace Tour
