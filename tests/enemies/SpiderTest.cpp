#include <gmock/gmock.h>

#include "EnemyBattle.h"
#include "battle/pickups/Pickups.h"
#include "battle/registries/EnemyKillRegistryService.h"
#include "battle/traps/SpitSwamp.h"
#include "battle/traps/Traps.h"
#include "enemies/ai/AiController.h"
#include "frame/messages/BattleMessages.h"
#include "platform/animation/Animator.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Object.h"
#include "units/registry/BattleUnits.h"
#include "weapons/views/WeaponView.h"

namespace Game::Enemies {
namespace {

using Battle::LevelObjects::SpitSwamp;

/// What the fight did, frame by frame: the boss's states in order (each change once), the hits on the hero, by whom,
/// and the boss's facing while it spun.
struct FightLog {
    std::vector<std::string> States;
    int HeroHitsByBlast = 0;
    int HeroHitsByBoss = 0;
    int HeroHitsByYoung = 0;
    int BossHitsByHero = 0;
    std::vector<float> VolleyYaws;
    int VolleyDrops = 0;
};

class SpiderBattle : public EnemyBattle {
protected:
    SpiderBattle() {
        // The hero fires at whatever is nearest: a boss that outlasts it changes phase only when the test says.
        Edit<Config::CommonEnemySettings>("SpiderBoss").Health = 100000;
        Edit<Config::CommonEnemySettings>("Spiderling").Health = 50000;
    }
    const Config::SpiderBossSettings& Boss() {
        return *Configuration().GetElement<Config::SpiderBossSettings>("SpiderBoss");
    }
    const Config::WeaponConfig& Weapon(std::string_view id) {
        return *Configuration().GetElement<Config::WeaponConfig>(id);
    }
    static AiResearch::AiController& Decisions(EnemyPoolWorker& worker) {
        return *worker.GetObject().FindBelow<AiResearch::AiController>(Search::InactiveToo);
    }
    static std::string State(EnemyPoolWorker& worker) {
        AiResearch::AiController& ai = Decisions(worker);
        return ai.IsRunningGraph() ? std::string(ai.AiStateController().StateName()) : "off";
    }
    static int Parameter(EnemyPoolWorker& worker, std::string_view name) {
        return Decisions(worker).AiStateController().GetInt(ParameterId(name));
    }
    std::vector<SpitSwamp*> ShownSwamps() {
        std::vector<SpitSwamp*> shown;
        for (SpitSwamp* swamp : world.SceneRoot().FindAllBelow<SpitSwamp>())
            if (swamp->IsShown()) shown.push_back(swamp);
        return shown;
    }
    std::vector<IEnemy*> Young() {
        const int health = Edit<Config::CommonEnemySettings>("Spiderling").Health;
        std::vector<IEnemy*> young;
        for (const Handle<IEnemy>& enemy : Units().EnemiesSpawned())
            if (enemy && enemy->IsAlive().Value() && enemy->MaxHealth().Value() == health) young.push_back(enemy.Get());
        return young;
    }
    static void Kill(IEnemy& enemy) { enemy.TakeDamage({.Damage = 1000000}, enemy.Position(), nullptr); }
    static void Hurt(IEnemy& enemy, int damage) { enemy.TakeDamage({.Damage = damage}, enemy.Position(), nullptr); }
    /// Down to that share of its health, at once.
    static void HurtTo(IEnemy& boss, float share) {
        Hurt(boss, boss.Health().Value() - static_cast<int>(share * static_cast<float>(boss.MaxHealth().Value())));
    }

    /// Keeps the hero alive and on its spot, and writes down the fight until the subscription ends.
    Subscriptions Watch(EnemyPoolWorker& worker, FightLog& log) {
        Subscriptions watching;
        Handle<IEnemy> boss(&Facade(worker));
        watching += world.GetScheduler().On(Phase::Tick).Subscribe([this, &worker, &log, boss] {
            Hero().Heal();
            HeroObject().SetPosition(Vec3(0));  // Shoved by the young, it would wander off the yard.
            const std::string state = State(worker);
            if (log.States.empty() || log.States.back() != state) log.States.push_back(state);
            if (state == "volley" && boss) log.VolleyYaws.push_back(EulerAngles(FacingRotation(boss->Forward())).y);
        });
        Object& spray = *worker.GetObject().FindNamed("Spray");
        watching += spray.NearestScope()
                        .Get<Battle::Weapons::WeaponViewMessenger>()
                        .Subscribe<Battle::Weapons::ProjectileLaunchedEvent>([&log] { ++log.VolleyDrops; });
        watching += SceneScope().Get<BattleMessenger>().Subscribe<UnitTakesDamageEvent>(
            [this, &log, boss, blast = Weapon("SpiderSpit").Damage](const UnitTakesDamageEvent& hit) {
                if (hit.Victim == &Hero()) {
                    // A bomb's burst is the boss's hit, told from its volley by what it takes.
                    if (hit.Attacker == boss.Get() && hit.DamageInfo.Damage == blast)
                        ++log.HeroHitsByBlast;
                    else if (hit.Attacker == boss.Get())
                        ++log.HeroHitsByBoss;
                    else
                        ++log.HeroHitsByYoung;
                } else if (hit.Victim == boss.Get() && hit.Attacker == &Hero()) {
                    ++log.BossHitsByHero;
                }
            });
        return watching;
    }
    /// What the boss's wave still waits for. The test's spawns seed no counts, so only its changes tell.
    int WaveLeft(const IEnemy& boss) {
        const Property<int>* left = SceneScope().Get<Services::EnemyKillRegistryService>().GetLeftByAddressReactive(
            Services::EnemyKillRegistryService::Merge(boss.SpawnTriggerId(), boss.SpawnRequestId(),
                                                      boss.WaveSpawnInfoId()));
        return left ? left->Value() : 0;
    }
    static int Count(const std::vector<std::string>& states, std::string_view state) {
        return static_cast<int>(std::ranges::count(states, state));
    }
};

TEST_F(SpiderBattle, KeepsItsDistanceBombsSpinsAndCallsItsYoungThroughItsThreePhasesDiesAndFightsAgainFromItsPool) {
    const Config::WeaponConfig& spit = Weapon("SpiderSpit");
    Object* object = nullptr;
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life == 1 ? "first life" : "second life");
        EnemyPoolWorker& worker = Spawn("SpiderBoss", Vec3(0, 0, 11), true);
        if (object) {
            EXPECT_EQ(&worker.GetObject(), object) << "the same spider, from its pool";
        }
        object = &worker.GetObject();
        IEnemy& boss = Facade(worker);
        FightLog log;
        Subscriptions watching = Watch(worker, log);
        const int waveLeft = WaveLeft(boss);
        ASSERT_TRUE(WaitUntilActive(1, 3)) << "it drops down and lands";
        EXPECT_EQ(Parameter(worker, "phaseNumber"), 1) << "every life starts in its first phase";

        // Phase one: it walks to a spot within its reach, bombs from there, and the bombs leave swamps.
        std::vector<float> bombingDistances;
        ASSERT_TRUE(world.RunUntil(
            [&] {
                if (State(worker) == "bombs") bombingDistances.push_back(Distance(boss.Position(), Hero().Position()));
                return !ShownSwamps().empty();
            },
            12))
            << "a bomb has landed";
        ASSERT_FALSE(bombingDistances.empty());
        EXPECT_GT(std::ranges::min(bombingDistances), spit.MinAttackRange - 0.5f) << "it keeps its distance";
        EXPECT_LT(std::ranges::max(bombingDistances), spit.MaxAttackRange + 0.5f);
        SpitSwamp& swamp = *ShownSwamps().front();
        EXPECT_LT(Distance(Flat(swamp.GetObject().Position()), Flat(Hero().Position())),
                  spit.TargetNormalDispersionRadius + spit.SplashRadius + 1)
            << "where the hero stood";
        EXPECT_NEAR(swamp.GetObject().Position().y, 0, 0.05f) << "on the ground";
        EXPECT_TRUE(world.RunUntil([&] { return log.HeroHitsByBlast > 0; }, 4)) << "its bursts hurt the hero";

        // Its cycle: bombs until it reloads, then a call for its young, who hatch around it, count in its own wave,
        // and run at the hero to bite.
        ASSERT_TRUE(world.RunUntil([&] { return Young().size() >= 3; }, 20)) << testing::PrintToString(log.States);
        EXPECT_EQ(Count(log.States, "minions"), 1);
        for (IEnemy* young : Young()) {
            EXPECT_EQ(young->SpawnTriggerId(), boss.SpawnTriggerId()) << "its young count in its own wave";
            EXPECT_EQ(young->WaveSpawnInfoId(), boss.WaveSpawnInfoId());
            EXPECT_LT(Distance(young->Position(), boss.Position()), 6) << "they hatch around it";
        }
        EXPECT_EQ(WaveLeft(boss) - waveLeft, 3) << "its wave waits for them";
        ASSERT_TRUE(world.RunUntil([&] { return log.HeroHitsByYoung > 0; }, 8)) << "bitten";
        for (IEnemy* young : Young()) Kill(*young);
        EXPECT_EQ(WaveLeft(boss), waveLeft);

        // Then bombs again, and the volley, sprayed as it spins once round.
        ASSERT_TRUE(world.RunUntil([&] { return Count(log.States, "volley") > 0; }, 25))
            << testing::PrintToString(log.States);
        ASSERT_TRUE(world.RunUntil([&] { return log.States.back() != "volley"; }, 7));
        const Config::WeaponConfig& volley = Weapon("SpiderVolley");
        EXPECT_EQ(log.VolleyDrops, volley.BurstSize * volley.BulletCount) << "a whole clip, fan by fan";
        ASSERT_GE(log.VolleyYaws.size(), 10u);
        float turned = 0;
        for (size_t i = 1; i < log.VolleyYaws.size(); ++i) {
            turned += std::abs(std::remainder(log.VolleyYaws[i] - log.VolleyYaws[i - 1], 360.f));
        }
        EXPECT_GT(turned, 300) << "it spins once round as it sprays";
        EXPECT_EQ(Count(log.States, "shriek"), 0) << "no shriek while in its first phase";
        EXPECT_GT(log.BossHitsByHero, 0) << "the hero's fire reaches it";
        for (IEnemy* young : Young()) Kill(*young);

        // Each phase begins with a shriek and a call, whatever the cycle has come to.
        const size_t beforeSecond = log.States.size();
        HurtTo(boss, Boss().SecondPhaseTop - 0.05f);
        ASSERT_TRUE(world.RunUntil([&] { return Parameter(worker, "phaseNumber") == 2; }, 1));
        ASSERT_TRUE(world.RunUntil([&] { return log.States.back() == "shriek"; }, 10));
        ASSERT_TRUE(world.RunUntil([&] { return Young().size() >= 3; }, 3)) << "its young come at the shriek";
        for (IEnemy* young : Young()) Kill(*young);
        EXPECT_EQ(Count({log.States.begin() + static_cast<long>(beforeSecond), log.States.end()}, "shriek"), 1);

        HurtTo(boss, Boss().ThirdPhaseTop - 0.05f);
        ASSERT_TRUE(world.RunUntil([&] { return Parameter(worker, "phaseNumber") == 3; }, 1));
        const size_t beforeThird = log.States.size();
        ASSERT_TRUE(world.RunUntil(
            [&] {
                return Count({log.States.begin() + static_cast<long>(beforeThird), log.States.end()}, "shriek") > 0;
            },
            10));
        // In its last phase it no longer walks off between attacks while the hero stays within its reach.
        const size_t lastPhase = log.States.size();
        ASSERT_TRUE(world.RunUntil(
            [&] {
                const std::vector<std::string> since(log.States.begin() + static_cast<long>(lastPhase),
                                                     log.States.end());
                return Count(since, "bombs") + Count(since, "volley") + Count(since, "minions") >= 2;
            },
            20))
            << testing::PrintToString(log.States);
        const std::vector<std::string> third(log.States.begin() + static_cast<long>(lastPhase), log.States.end());
        EXPECT_EQ(Count(third, "walk_to_target"), 0) << testing::PrintToString(third);
        for (IEnemy* young : Young()) Kill(*young);

        // Down at last: its loot falls where it lies, and its pool takes it back.
        const Vec3 fell = boss.Position();
        Hurt(boss, boss.Health().Value());
        EXPECT_FALSE(boss.IsAlive().Value());
        world.RunFrames(2);
        const auto coins = world.SceneRoot().FindAllBelow<Coin>();
        EXPECT_GE(
            std::ranges::count_if(
                coins, [&](Coin* coin) { return Distance(Flat(coin->GetObject().Position()), Flat(fell)) < 3.5f; }),
            4)
            << "a boss's purse";
        const std::string lastState = State(worker);
        EXPECT_EQ(lastState, "off") << "the dead decide nothing";
        watching = {};
        ASSERT_TRUE(world.RunUntil([&] { return !object->IsActive(); }, 12)) << "back in its pool";
        world.RunSeconds(Boss().SwampLifeTime);
        EXPECT_TRUE(ShownSwamps().empty()) << "its swamps dry up";
        for (IEnemy* young : Young()) Kill(*young);
        ASSERT_TRUE(world.RunUntil([&] { return Units().EnemiesSpawned().Count() == 0; }, 12));
    }
}

/// One swamp from the boss's own bomb view, where a shot of it lands.
class SwampBattle : public SpiderBattle {
protected:
    SwampBattle() : worker(Spawn("SpiderBoss", Vec3(0, 0, 9))) {
        WaitUntilActive();
        bombView = worker.GetObject().FindNamed("Maw");
    }
    void Land(Vec3 where) {
        bombView->NearestScope().Get<Battle::Weapons::WeaponViewMessenger>().RaiseEvent(
            Battle::Weapons::ProjectileHitEvent(where, nullptr, nullptr));
    }
    float HeroSpeed() { return Hero().UnitParameters().Speed().Value(); }

    EnemyPoolWorker& worker;
    Object* bombView = nullptr;
};

TEST_F(SwampBattle, ALandedShotLeavesASwampOnTheGroundThatGrowsSlowsTheHeroInsideForItsLifeAndIsUsedAgain) {
    ASSERT_NE(bombView, nullptr);
    const Config::SpiderBossSettings& boss = Boss();
    const float speed = HeroSpeed();
    EXPECT_EQ(world.SceneRoot().FindAllBelow<SpitSwamp>(Search::InactiveToo).size(), 2u) << "two are ready at once";

    Land(Hero().Position() + Vec3(0.3f, 1.2f, 0));
    ASSERT_EQ(ShownSwamps().size(), 1u);
    SpitSwamp& swamp = *ShownSwamps().front();
    EXPECT_NEAR(swamp.GetObject().Position().y, 0, 1e-3f) << "dropped to the ground below the hit";
    Object& area = swamp.Area()->GetObject();
    world.RunSeconds(SpitSwamp::GrowTime / 2);
    EXPECT_GT(area.LocalScale().x, 0.1f);
    EXPECT_LT(area.LocalScale().x, 2 * boss.SwampRadius) << "still growing";
    world.RunSeconds(SpitSwamp::GrowTime);
    EXPECT_NEAR(area.LocalScale().x, 2 * boss.SwampRadius, 1e-3f);
    EXPECT_NEAR(area.LocalScale().z, 2 * boss.SwampRadius, 1e-3f);
    const float ratio = Configuration().GetElement<EffectPowerUpSettings>("SpitSwamp")->Value;
    EXPECT_NEAR(HeroSpeed(), speed * ratio, 1e-3f) << "the hero wades in it";

    // A second one over the first slows no more; the first drying up frees the hero though the second lasts.
    world.RunSeconds(1);
    Land(Hero().Position());
    world.RunSeconds(SpitSwamp::GrowTime + 0.1f);
    EXPECT_EQ(ShownSwamps().size(), 2u);
    EXPECT_NEAR(HeroSpeed(), speed * ratio, 1e-3f) << "one swamp slows at a time";
    world.RunSeconds(boss.SwampLifeTime - 1 - SpitSwamp::GrowTime);
    EXPECT_EQ(ShownSwamps().size(), 1u) << "the first is back in its pool after its life";
    EXPECT_NEAR(HeroSpeed(), speed, 1e-3f);

    // A swamp beside the hero leaves it alone; the pool hands out the dried one again.
    world.RunSeconds(1.2f);
    EXPECT_TRUE(ShownSwamps().empty());
    Land(Hero().Position() + Vec3(boss.SwampRadius + 2, 0, 0));
    world.RunSeconds(SpitSwamp::GrowTime + 0.1f);
    ASSERT_EQ(ShownSwamps().size(), 1u);
    EXPECT_EQ(world.SceneRoot().FindAllBelow<SpitSwamp>(Search::InactiveToo).size(), 2u) << "no third was made";
    EXPECT_NEAR(HeroSpeed(), speed, 1e-3f);
    HeroObject().SetPosition(ShownSwamps().front()->GetObject().Position());
    world.RunFrames(3);
    EXPECT_NEAR(HeroSpeed(), speed * ratio, 1e-3f) << "until it walks in";
}

TEST_F(SwampBattle, WithoutASpiderBossesNumbersAShotLeavesNoSwamp) {
    // The same view on an enemy whose spawn has no spider settings: the settings go, and with them the swamps.
    worker.GetObject().NearestScope().Get<EnemySettingsValue>().Set(nullptr);
    Land(Hero().Position());
    world.RunFrames(2);
    EXPECT_TRUE(ShownSwamps().empty());
}

}  // namespace
}  // namespace Game::Enemies
