#include <gmock/gmock.h>

#include "battle/hero/HeroUnit.h"
#include "enemies/EnemyPool.h"
#include "enemies/ai/AiController.h"
#include "meta/config/GameConfigService.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "support/game/AiBattle.h"

namespace Game::AiResearch {
namespace {

using Testing::AiBattle;

std::string State(Object& enemy) {
    const AiController* ai = enemy.FindBelow<AiController>(Search::InactiveToo);
    if (!ai) return "no decisions";
    return ai->IsRunningGraph() ? std::string(ai->AiStateController().StateName()) : "off";
}

/// The shipped kinds from their pools, against the hero of a composed battle.
class ShippedEnemies : public testing::Test {
protected:
    /// Tough enough to outlast the hero's fire for a while.
    void Toughen(const std::string& id) {
        const auto& config = battle.ProjectScope().Get<Services::GameConfigService>().Config();
        const_cast<Config::CommonEnemySettings&>(*config.GetElement<Config::CommonEnemySettings>(id)).Health = 5000;
    }
    void MoveHero(Vec3 place) { battle.Battle().Get<PlayerHeroSpawner>().Hero()->SetPosition(place); }

    AiBattle battle;
};

TEST_F(ShippedEnemies, TheZombieWandersNoticesTheHeroChasesAndClawsInEachLife) {
    ASSERT_NE(battle.Hero, nullptr);
    Toughen("Zombie");
    Object* object = nullptr;
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life);
        MoveHero(Vec3(0));
        Enemies::EnemyPoolWorker& worker = battle.SpawnShipped("Zombie", Vec3(0, 0, 14));
        if (object) {
            EXPECT_EQ(&worker.GetObject(), object) << "the same object, from its pool";
        }
        object = &worker.GetObject();
        Handle<IEnemy> zombie(worker.GetObject().NearestScope().Get<Enemies::EnemyFacadeValue>().Value());
        ASSERT_TRUE(zombie);

        // Out of sight it idles and wanders about its spot. The next life remembers the wound that ended the last
        // one, and hunts at once.
        std::set<std::string> states;
        for (int step = 0; step < 60; ++step) {
            battle.RunSeconds(0.1f);
            states.insert(State(*object));
        }
        if (life == 1) {
            EXPECT_THAT(states, testing::IsSupersetOf({"idle", "walk_to_point"}));
            EXPECT_GT(Distance(zombie->Position(), battle.Hero->Position()), 9);
        } else {
            EXPECT_TRUE(states.contains("get_chase_target"));
        }

        // The hero comes within sight: it shambles up and claws.
        MoveHero(Vec3(0, 0, 7));
        const int heroBefore = battle.Hero->Health().Value();
        states.clear();
        EXPECT_TRUE(battle.RunUntil(
            [&] {
                states.insert(State(*object));
                return battle.Hero->Health().Value() < heroBefore || !zombie;
            },
            15));
        EXPECT_LT(battle.Hero->Health().Value(), heroBefore) << "clawed";
        EXPECT_THAT(states, testing::IsSupersetOf({"get_chase_target", "attack"}));
        ASSERT_TRUE(zombie);
        zombie->TakeDamage({.Damage = 100000}, zombie->Position(), nullptr);
        ASSERT_TRUE(battle.RunUntil([&] { return !object->IsActive(); }, 12)) << "back in its pool";
        battle.Hero->Heal();
    }
}

}  // namespace
}  // namespace Game::AiResearch
