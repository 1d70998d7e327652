// The worm boss in its hollow among the dunes, fighting by its own decisions: reared over the hero and spitting acid
// while the hero shoots back, then gone under the sand with the ground tearing open round the hero, and bursting up
// again beside it.

#include "BossArena.h"

namespace Tour {
namespace {

using namespace Platform;

/// The arena with the hero come in and the worm risen in front of it, its health kept up for the pictures.
BossArena WormArena(Studio& studio, Vec3 place = Vec3(1.2f, 0, 6.5f)) {
    return BossArena(studio, "WormBoss", place, false);
}

const Stop spitting("battle_worm", [](Studio& studio) {
    BossArena arena = WormArena(studio);
    arena.Until("attack", 1.3f);
    studio.Shoot("battle_worm");
});

const Stop quaking("battle_worm_quake", [](Studio& studio) {
    BossArena arena = WormArena(studio);
    arena.Until("underground", 0.9f);
    studio.Shoot("battle_worm_quake");
});

const Stop surfacing("battle_worm_surface", [](Studio& studio) {
    BossArena arena = WormArena(studio, Vec3(-1, 0, 7));
    arena.Until("underground", 0.5f);
    arena.Until("surface", 0.7f);
    studio.Shoot("battle_worm_surface");
});

}  // namespace
}  // namespace Tour
