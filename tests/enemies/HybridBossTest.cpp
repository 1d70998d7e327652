#include <gmock/gmock.h>

#include "battle/hero/HeroUnit.h"
#include "battle/pickups/Pickups.h"
#include "enemies/EnemyPool.h"
#include "enemies/ai/AiController.h"
#include "frame/messages/BattleMessages.h"
#include "meta/config/GameConfigService.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "support/game/AiBattle.h"
#include "units/contracts/UnitEvents.h"
#include "units/effects/UnitEffects.h"
#include "weapons/model/UnitEquipment.h"
#include "weapons/views/LogWeaponView.h"

namespace Game::Enemies {
namespace {

using Testing::AiBattle;

/// What the boss does to the hero and how it shows it, heard from the battle's and the boss's own buses.
struct BossJournal {
    BossJournal(BattleMessenger& battleBus, UnitMessenger& bossBus, const IBattleUnit& hero, const IEnemy& boss) {
        heard += battleBus.Subscribe<UnitTakesDamageEvent>([&hero, &boss, this](const UnitTakesDamageEvent& hit) {
            if (hit.Victim == &hero && hit.Attacker == &boss) HeroHits.push_back(hit.DamageInfo.Damage);
            if (hit.Victim == &boss && hit.Attacker == &hero) ++BossHits;
        });
        heard += bossBus.Subscribe<BattleUnit::SpecialActionStartEvent>(
            [this](const BattleUnit::SpecialActionStartEvent& start) {
                Roars += start.ActionType == SpecialActionType::Anger;
            });
    }
    bool HitBy(int damage) const { return std::ranges::find(HeroHits, damage) != HeroHits.end(); }

    std::vector<int> HeroHits;
    int BossHits = 0;
    int Roars = 0;
    Subscriptions heard;
};

/// The shipped hybrid from its pool, with its own decisions, against the hero of a composed battle on open ground.
/// It is made tough enough that the hero's fire never ends a phase by itself: the test deals the blows that do.
class HybridBossFights : public testing::Test {
protected:
    HybridBossFights() {
        Edit<Config::CommonEnemySettings>("HybridBoss").Health = 100000;
        // Every slam that reaches the hero stuns it: the chance itself is the log's own test.
        Edit<Config::WeaponConfig>("HybridLog").StunChance = 1;
        cannon = &Weapon("HybridCannon");
        bash = &Weapon("HybridBash");
    }
    template <class T>
    T& Edit(std::string_view id) {
        const auto& config = battle.ProjectScope().Get<Services::GameConfigService>().Config();
        return const_cast<T&>(*config.GetElement<T>(id));
    }
    const Config::WeaponConfig& Weapon(std::string_view id) { return Edit<Config::WeaponConfig>(id); }
    Object& HeroObject() { return *battle.Battle().Get<PlayerHeroSpawner>().Hero(); }
    static std::string State(Object& boss) {
        const auto* ai = boss.FindBelow<AiResearch::AiController>(Search::InactiveToo);
        return ai && ai->IsRunningGraph() ? std::string(ai->AiStateController().StateName()) : "off";
    }
    static int Phase(Object& boss) {
        return boss.FindBelow<AiResearch::AiController>()->AiStateController().GetInt(ParameterId("phaseNumber"));
    }
    /// Runs until the condition holds, noting every state the boss passes through, while the hero holds out.
    bool Watch(Object& boss, const std::function<bool()>& condition, float seconds) {
        return battle.RunUntil(
            [&] {
                states.insert(State(boss));
                if (battle.Hero->Health().Value() < battle.Hero->MaxHealth().Value() / 2) battle.Hero->Heal();
                return condition();
            },
            seconds);
    }
    /// Takes the boss down to that share of its health.
    static void WoundTo(IEnemy& boss, float share) {
        const int left = static_cast<int>(static_cast<float>(boss.MaxHealth().Value()) * share);
        boss.TakeDamage({.Damage = boss.Health().Value() - left}, boss.Position(), nullptr);
    }
    std::vector<Coin*> LyingCoins() {
        std::vector<Coin*> coins = battle.SceneRoot().FindAllBelow<Coin>();
        std::erase_if(coins, [](Coin* coin) { return !coin->GetObject().IsActive(); });
        return coins;
    }

    AiBattle battle;
    const Config::WeaponConfig* cannon = nullptr;
    const Config::WeaponConfig* bash = nullptr;
    std::set<std::string> states;
};

TEST_F(HybridBossFights,
       RoarsIntoEachPhaseCyclesCannonBashAndLogStunSprintsAfterAFarHeroDiesAndDropsItsLootInEachLife) {
    ASSERT_NE(battle.Hero, nullptr);
    Object* object = nullptr;
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life);
        battle.SpawnNextLife("HybridBoss", Vec3(0, 0, 7), object);
        Handle<IEnemy> boss(object->NearestScope().Get<EnemyFacadeValue>().Value());
        ASSERT_TRUE(boss);
        BossJournal journal(battle.Battle().Get<BattleMessenger>(), object->NearestScope().Get<UnitMessenger>(),
                            *battle.Hero, *boss);
        states.clear();

        // It bursts out of the ground and roars as it enters the fight.
        ASSERT_TRUE(Watch(
            *object, [&] { return journal.Roars == 1; }, 4))
            << State(*object);
        EXPECT_EQ(Phase(*object), 1);
        const auto& breath = object->FindNamed("Breath")->Get<ParticleSystem>();
        EXPECT_TRUE(Watch(
            *object, [&] { return breath.IsPlaying(); }, 1))
            << "its breath is seen";

        // A volley from its cannon, then, while the drum reloads, bashes up close.
        ASSERT_TRUE(Watch(
            *object, [&] { return journal.HitBy(cannon->Damage); }, 6))
            << State(*object);
        ASSERT_TRUE(Watch(
            *object, [&] { return journal.HitBy(bash->Damage); }, 10))
            << State(*object);
        EXPECT_THAT(states, testing::IsSupersetOf({"roar", "attack", "melee"}));
        EXPECT_GT(journal.BossHits, 0) << "the hero fires back";

        // Then it closes in with its log. While it heaves the log a red ring marks the slam's reach; the ring goes
        // as the log lands and stuns the hero, and the boss turns its cannon on the stunned hero.
        Object& ring = *object->FindNamed("SlamRing");
        EXPECT_FALSE(ring.IsActive());
        ASSERT_TRUE(Watch(
            *object, [&] { return ring.IsActive(); }, 12))
            << State(*object);
        EXPECT_THAT(states, testing::IsSupersetOf({"log", "slam"}));
        const bool stunned = battle.Hero->HasEffect(::Game::Weapons::LogWeaponView::StunId);
        EXPECT_FALSE(stunned) << "not before it lands";
        ASSERT_TRUE(Watch(
            *object, [&] { return battle.Hero->HasEffect(::Game::Weapons::LogWeaponView::StunId); }, 2))
            << State(*object);
        battle.RunFrames(1);
        EXPECT_FALSE(ring.IsActive());
        const Object& quake = *object->FindNamed("Quake");
        EXPECT_TRUE(quake.Get<ParticleSystem>().IsPlaying()) << "the ground shakes where it lands";
        EXPECT_FLOAT_EQ(quake.LocalScale().x, Weapon("HybridLog").MaxAttackRange) << "as wide as the slam reaches";
        if (life == 1) {
            // Reach and quake follow the log's range as it changes.
            auto& ranges = object->NearestScope().Get<::Game::Weapons::UnitEquipment>().WeaponModificatorHandler();
            const auto& log = *object->FindBelow<::Game::Weapons::LogWeaponView>(Search::InactiveToo);
            ranges.LimitMaxRangeToMin(true);
            EXPECT_EQ(log.StunZoneRadius(), 0);
            EXPECT_EQ(quake.LocalScale().x, 0);
            ranges.LimitMaxRangeToMin(false);
            EXPECT_FLOAT_EQ(log.StunZoneRadius(), Weapon("HybridLog").MaxAttackRange);
        }
        EXPECT_LE(Distance(boss->Position(), battle.Hero->Position()), Weapon("HybridLog").MaxAttackRange);
        states.clear();
        EXPECT_TRUE(Watch(
            *object, [&] { return states.contains("attack"); }, 2));
        for (int damage : journal.HeroHits) EXPECT_THAT(damage, testing::AnyOf(cannon->Damage, bash->Damage));

        // Each later phase begins with a roar; a single blow across both thresholds roars once for both.
        if (life == 1) {
            WoundTo(*boss, 0.5f);
            ASSERT_TRUE(Watch(
                *object, [&] { return journal.Roars == 2; }, 2))
                << State(*object);
            EXPECT_EQ(Phase(*object), 2);
            battle.RunSeconds(2);
            WoundTo(*boss, 0.2f);
            ASSERT_TRUE(Watch(
                *object, [&] { return journal.Roars == 3; }, 2))
                << State(*object);
        } else {
            WoundTo(*boss, 0.2f);
            ASSERT_TRUE(Watch(
                *object, [&] { return journal.Roars == 2; }, 2))
                << State(*object);
            battle.RunSeconds(3);
            EXPECT_EQ(journal.Roars, 2) << "no roar left over for the phase it skipped";
        }
        EXPECT_EQ(Phase(*object), 3);

        // A hero far off is chased at a sprint, which ends once the boss is near it again.
        battle.RunSeconds(1.7f);
        HeroObject().SetPosition(Vec3(0, 0, -24));
        ASSERT_TRUE(Watch(
            *object, [&] { return State(*object) == "sprint"; }, 2))
            << State(*object);
        EXPECT_TRUE(boss->HasEffect("hybridBossHaste"));
        const Vec3 from = boss->Position();
        battle.RunSeconds(1);
        EXPECT_GT(Distance(from, boss->Position()), 4) << "well above its walk of 1.8 a second";
        ASSERT_TRUE(Watch(
            *object, [&] { return State(*object) != "sprint"; }, 8));
        EXPECT_FALSE(boss->HasEffect("hybridBossHaste"));
        EXPECT_LT(Distance(boss->Position(), battle.Hero->Position()), 11.5f);

        // Felled, it drops the boss's purse where it lies and goes back to its pool.
        const std::vector<Coin*> before = LyingCoins();
        int destroyed = 0;
        Subscription death =
            battle.Battle().Get<BattleMessenger>().Subscribe<EnemyDestroyedEvent>([&] { ++destroyed; });
        HeroObject().SetPosition(boss->Position() + Vec3(0, 0, -9));
        const Vec3 fell = boss->Position();
        boss->TakeDamage({.Damage = 1000000}, fell, nullptr);
        EXPECT_EQ(destroyed, 1);
        battle.RunFrames(2);
        int gold = 0;
        for (Coin* coin : LyingCoins()) {
            if (std::ranges::find(before, coin) == before.end() &&
                Distance(Flat(coin->GetObject().Position()), Flat(fell)) < 4) {
                gold += coin->GoldAmount();
            }
        }
        EXPECT_EQ(gold, 20);
        ASSERT_TRUE(battle.RunUntil([&] { return !object->IsActive(); }, 12)) << "back in its pool";
    }
    EXPECT_THAT(battle.Logs.TakeProblems(), testing::IsEmpty()) << "no state asked for what the boss lacks";
}

TEST(HybridBossDecisions, TheHeroIsTooFarOnlyBeyondTheMaxDistanceStunnedOnlyByTheLogAndHasteNeverStacks) {
    AiBattle battle;
    ASSERT_NE(battle.Hero, nullptr);
    Config::HybridBossSettings hybrid;
    hybrid.MaxPlayerDistance = 11;
    Object& object = battle.SpawnEnemy("HybridBoss", Vec3(0, 0, 30));
    battle.Begin(object, AiBattle::Settings("Rifle_Common_1", 40, &hybrid));
    auto& mover = object.NearestScope().Get<IUnitMover>();
    Animator& graph = object.FindBelow<AiResearch::AiController>()->AiStateController();
    const auto parameter = [&](const char* name) { return graph.GetBool(ParameterId(name)); };
    for (const auto& [distance, far] : {std::pair{11.01f, true}, {11.f, false}, {10.99f, false}}) {
        SCOPED_TRACE(distance);
        mover.Stop();
        mover.TeleportTo(battle.Hero->Position() + Vec3(0, 0, distance));
        battle.RunFrames(1);
        EXPECT_EQ(parameter("aboveMaxPlayerDistance"), far);
    }

    const char* other = "OtherStun";
    battle.Hero->AddEffect(std::make_unique<BattleUnit::Effects::StunEffect>(other, 5, 0));
    battle.RunFrames(1);
    EXPECT_FALSE(parameter("targetIsLogStunned")) << "another stun is not the log's";
    battle.Hero->CancelEffect(other);
    battle.Hero->CancelEffect(BattleUnit::Effects::StunEffect::NoStunMark);
    battle.Hero->AddEffect(
        std::make_unique<BattleUnit::Effects::StunEffect>(::Game::Weapons::LogWeaponView::StunId, 0.5f, 0));
    battle.RunFrames(1);
    EXPECT_TRUE(parameter("targetIsLogStunned"));
    battle.RunSeconds(0.6f);
    EXPECT_FALSE(parameter("targetIsLogStunned")) << "only while it lasts";

    // The sprint's haste: a second one while the first lasts is refused, and one end ends it.
    using AiResearch::SimpleActions::SimpleActionType;
    auto& ai = *object.FindBelow<AiResearch::AiController>();
    const auto& speed = object.NearestScope().Get<BattleUnit::IUnitParametersRead>().Speed();
    const float walking = speed.Value();
    const auto invoke = [&](SimpleActionType kind) { ai.InvokeSimpleActions(std::array{kind}); };
    invoke(SimpleActionType::Hasten);
    invoke(SimpleActionType::Hasten);
    EXPECT_FLOAT_EQ(speed.Value(), walking * 3.5f);
    invoke(SimpleActionType::DoNotHasten);
    EXPECT_FLOAT_EQ(speed.Value(), walking);
    EXPECT_FALSE(object.NearestScope().Get<EnemyFacadeValue>().Value()->HasEffect("hybridBossHaste"));
    invoke(SimpleActionType::DoNotHasten);
    EXPECT_FLOAT_EQ(speed.Value(), walking) << "ending no haste changes nothing";
    battle.Logs.TakeProblems();
}

}  // namespace
}  // namespace Game::Enemies
