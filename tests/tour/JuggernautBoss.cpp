// The juggernaut in its casting hall, fighting the hero by its own decisions: pounding it with its arm cannon, lining
// up with its run marked on the floor, charging with the fire trail stretched out behind it, and the trail burning on
// after the charge.

#include "BossArena.h"

namespace Tour {
namespace {

using namespace Platform;

/// The hall with the hero come in and holding out, and the juggernaut before it.
BossArena JuggernautHall(Studio& studio) {
    return BossArena(studio, "JuggernautBoss", Vec3(1.2f, 0, 5), true);
}

const Stop cannon("battle_juggernaut_hall", [](Studio& studio) {
    BossArena hall = JuggernautHall(studio);
    hall.Until("attack", 1.4f);
    studio.Shoot("battle_juggernaut_hall");
});

const Stop lining("battle_juggernaut_hall_rush", [](Studio& studio) {
    BossArena hall = JuggernautHall(studio);
    hall.Until("rotate_to_target", 0.9f);
    studio.Shoot("battle_juggernaut_hall_rush");
});

const Stop trail("battle_juggernaut_hall_trail", [](Studio& studio) {
    BossArena hall = JuggernautHall(studio);
    hall.Until("rush", 0.2f);
    hall.Until("recover", 0.4f);
    studio.Shoot("battle_juggernaut_hall_trail");
});

}  // namespace
}  // namespace Tour
