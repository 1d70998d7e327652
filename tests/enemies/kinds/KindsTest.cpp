// Each shipped kind of enemy, from its pool with its own decisions, against the real hero, who shoots by itself
// while it stands and is moved about by the test. Two lives each: the second must play as the first.

#include <gmock/gmock.h>

#include "battle/hero/HeroUnit.h"
#include "battle/pickups/Pickups.h"
#include "enemies/EnemyPool.h"
#include "enemies/ai/AiController.h"
#include "frame/messages/BattleMessages.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Object.h"
#include "support/game/AiBattle.h"
#include "units/registry/BattleUnits.h"

namespace Game::Enemies {
namespace {

using Testing::AiBattle;

/// What one life of an enemy showed.
struct Life {
    std::set<std::string> States;
    bool HurtTheHero = false;
    bool HurtByTheHero = false;
    bool Died = false;
    int Coins = 0;
    int Released = 0;

    bool operator==(const Life&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Life& life) {
        out << "states";
        for (const std::string& state : life.States) out << " " << state;
        return out << (life.HurtTheHero ? ", hurt the hero" : "") << (life.HurtByTheHero ? ", hurt by it" : "")
                   << (life.Died ? ", died" : "") << ", " << life.Coins << " coins, released " << life.Released;
    }
};

struct Kind {
    const char* Id;
    /// Where it comes up, north of the hero at the origin.
    float Distance;
    /// The states of its decisions that show its way of fighting.
    std::vector<std::string> Shows;
    /// The small ones it breaks into.
    int Releases = 0;

    friend void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.Id; }
};

class Kinds : public testing::TestWithParam<Kind> {
protected:
    std::string State(Object& enemy) {
        const AiController* ai = enemy.FindBelow<AiController>(Search::InactiveToo);
        return ai && ai->IsRunningGraph() ? std::string(ai->AiStateController().StateName()) : "off";
    }
    /// The coins lying on the ground near the place, and those the hero has picked up.
    int CoinsNear(Vec3 place) {
        int coins = picked;
        for (const Coin* coin : battle.FindAll<Coin>()) {
            if (!coin->IsCollected() && Distance(coin->GetObject().Position(), place) < 4) ++coins;
        }
        return coins;
    }

    /// One life, fought out: the hero stands its ground and, whenever the enemy keeps out of its reach, steps up to
    /// it; it is patched up when it runs low.
    Life Fight(Object& object, IEnemy& enemy) {
        Life life;
        IPlayerHero& hero = *battle.Hero;
        int heroHealth = hero.Health().Value();
        const int enemyHealth = enemy.Health().Value();
        double outOfReachSince = -1;
        EXPECT_EQ(enemyHealth, enemy.MaxHealth().Value()) << "whole at its spawn";
        battle.RunUntil(
            [&] {
                life.States.insert(State(object));
                if (hero.Health().Value() < heroHealth) life.HurtTheHero = true;
                if (hero.Health().Value() < hero.MaxHealth().Value() / 2) hero.Heal();
                heroHealth = hero.Health().Value();
                if (enemy.Health().Value() < enemyHealth) life.HurtByTheHero = true;
                if (!enemy.IsAlive().Value()) return true;
                const double now = battle.GetScheduler().Clock().Time();
                const Vec3 away = enemy.Position() - hero.Position();
                if (Length(Vec2(away.x, away.z)) < 7) {
                    outOfReachSince = -1;
                } else if (outOfReachSince < 0) {
                    outOfReachSince = now;
                } else if (now - outOfReachSince > 2.5) {
                    battle.Battle().Get<PlayerHeroSpawner>().Hero()->SetPosition(enemy.Position() -
                                                                                 Normalized(away) * 5.5f);
                    outOfReachSince = -1;
                }
                return false;
            },
            60);
        life.Died = !enemy.IsAlive().Value();
        const Vec3 fellAt = enemy.Position();
        const int spawnedBefore = released;
        battle.RunSeconds(1);
        life.Coins = CoinsNear(fellAt);
        life.Released = released - spawnedBefore;
        // The small ones go down too, before the next life is called.
        for (const Handle<IEnemy>& small :
             std::vector(battle.Units().EnemiesSpawned().begin(), battle.Units().EnemiesSpawned().end())) {
            if (small) small->TakeDamage({.Damage = 100000, .Type = DamageType::Absolute}, small->Position(), nullptr);
        }
        EXPECT_TRUE(battle.RunUntil([&] { return !object.IsActive(); }, 12)) << "back in its pool";
        // What fell is picked up, so that the next life's loot is its own.
        for (Coin* coin : battle.FindAll<Coin>()) coin->GetObject().SetActive(false);
        battle.Battle().Get<PlayerHeroSpawner>().Hero()->SetPosition(Vec3(0));
        hero.Heal();
        return life;
    }

    AiBattle battle;
    int released = 0, picked = 0;
    Subscription counting =
        battle.BattleBus().Subscribe<EnemySpawnStartedEvent>([this](const EnemySpawnStartedEvent&) { ++released; });
    Subscription picking =
        battle.BattleBus().Subscribe<CoinCollectedEvent>([this](const CoinCollectedEvent&) { ++picked; });
};

TEST_P(Kinds, FightsItsOwnWayHurtsAndIsHurtDiesDropsGoldAndItsSecondLifeIsAsGoodAsTheFirst) {
    const Kind& kind = GetParam();
    ASSERT_NE(battle.Hero, nullptr);
    Object* object = nullptr;
    std::vector<Life> lives;
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life == 1 ? "first life" : "second life");
        EnemyPoolWorker& worker = battle.SpawnShipped(kind.Id, Vec3(0.5f, 0, kind.Distance));
        if (object) {
            EXPECT_EQ(&worker.GetObject(), object) << "the same object, from its pool";
        }
        object = &worker.GetObject();
        Handle<IEnemy> enemy(worker.GetObject().NearestScope().Get<EnemyFacadeValue>().Value());
        ASSERT_TRUE(enemy);
        released = picked = 0;
        lives.push_back(Fight(*object, *enemy));
        const Life& seen = lives.back();
        EXPECT_THAT(seen.States, testing::IsSupersetOf(kind.Shows));
        EXPECT_TRUE(seen.HurtTheHero);
        EXPECT_TRUE(seen.HurtByTheHero);
        EXPECT_TRUE(seen.Died) << "the hero's shots bring it down";
        EXPECT_GE(seen.Coins, 1) << "gold where it fell";
        EXPECT_EQ(seen.Released, kind.Releases);
    }
    // Chance decides the coins beyond the first, and the states along the way may differ; the rest may not.
    auto sure = [&](Life life) {
        life.Coins = std::min(life.Coins, 1);
        std::set<std::string> shown;
        for (const std::string& state : kind.Shows) {
            if (life.States.contains(state)) shown.insert(state);
        }
        life.States = shown;
        return life;
    };
    EXPECT_EQ(sure(lives[1]), sure(lives[0]));
    EXPECT_THAT(battle.Logs.TakeProblems(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, Kinds,
                         testing::Values(Kind{"Zombie", 3.5f, {"get_chase_target", "attack"}},
                                         Kind{"ZombieGunner", 10, {"walk_to_target", "attack"}},
                                         Kind{"ZombieOfficer", 10, {"walk_to_target", "attack"}},
                                         Kind{"Pyro", 7, {"get_chase_target", "attack"}},
                                         Kind{"Scout", 13, {"attack", "flee", "hide"}},
                                         Kind{"Matryoshka", 7, {"get_chase_target", "attack"}, 3}),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.Id); });

}  // namespace
}  // namespace Game::Enemies
