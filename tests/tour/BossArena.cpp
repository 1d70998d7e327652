/*
 * Sets up a fight with one boss and lets a tour stop wait for a given moment of it. The
 * constructor loads the arena, waits for the hero and then spawns the boss; Until plays on by
 * polling State.
 */
#include "BossArena.h"

#include "enemies/EnemyPool.h"
#include "enemies/ai/AiController.h"
#include "meta/config/GameConfigService.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "units/contracts/UnitContracts.h"

namespace Tour {

BossArena::BossArena(Studio& studio, const std::string& bossId, Platform::Vec3 place, bool heroHoldsOut)
    : world(studio.NewWorldOf<Testing::BattleWorld>()), heroHoldsOut(heroHoldsOut) {
    const auto& config = world.Project<Game::Services::GameConfigService>().Config();
    // The config is handed out as const, so the cast is what lets this world's entry be changed,
    // ahead of the boss's spawn.
    const_cast<Game::Config::CommonEnemySettings&>(*config.GetElement<Game::Config::CommonEnemySettings>(bossId))
        .Health = 100000;
    world.LoadSceneNow("Arena_" + bossId);
    hero = world.WaitForHero();
    boss = &world.SpawnShipped(bossId, place).GetObject();
}

std::string BossArena::State() const {
    const auto* ai = boss->FindBelow<Game::AiResearch::AiController>();
    // A boss with no AiController below it counts as "off" too.
    return ai && ai->IsRunningGraph() ? std::string(ai->AiStateController().StateName()) : "off";
}

void BossArena::Until(std::string_view state, float after) {
    world.RunUntil(
        [&] {
            // Sits in the condition so that the hero is healed between frames while the wait goes
            // on.
            if (heroHoldsOut && hero->Health().Value() < hero->MaxHealth().Value() / 2) hero->Heal();
            return State() == state;
        },
        30);
    world.RunSeconds(after);
}

}  // namespace Tour
