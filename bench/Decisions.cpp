// Enemies deciding: a mixed crowd of zombies and gunners closing on the hero, with and without their decisions.

#include "Benchmark.h"
#include "enemies/ai/AiController.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "support/game/AiBattle.h"

namespace Bench {
namespace {

using namespace Platform;

// Both variants spawn and begin the same battle, so the gap between the figures with and without
// `decide` is what the decisions cost.
double Deciding(int size, bool decide) {
    Testing::AiBattle battle;
    std::vector<Object*> enemies;
    for (int index = 0; index < size; ++index) {
        // Rows of twenty: index 45 is a Zombie at x = -14 + 5 * 1.4 = -7 and z = 6 + 2 * 1.2 =
        // 8.4.
        const Vec3 place(-14 + index % 20 * 1.4f, 0, 6 + index / 20 * 1.2f);
        Object& enemy = battle.SpawnEnemy(index % 2 ? "Gunner" : "Zombie", place);
        enemies.push_back(&enemy);
        battle.Begin(enemy, Testing::AiBattle::Settings("Rifle_Common_1", 40));
    }
    if (!decide) {
        // Runs after every enemy has begun, and switches off only the object that holds the
        // controller. Each enemy must have one, as the result is used unchecked.
        for (Object* enemy : enemies) enemy->FindBelow<Game::AiResearch::AiController>()->GetObject().SetActive(false);
    }
    // Plays 60 + 5 * 60 = 360 frames in all.
    return FrameMilliseconds([&] { battle.RunFrames(); }, 60, 60);
}

const Benchmark deciding100("ai_ms_100", [] { return Deciding(100, true); });
const Benchmark deciding400("ai_ms_400", [] { return Deciding(400, true); });
const Benchmark idle100("ai_off_ms_100", [] { return Deciding(100, false); });
const Benchmark idle400("ai_off_ms_400", [] { return Deciding(400, false); });

}  // namespace
}  // namespace Bench
