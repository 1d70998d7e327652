/*
 * Covers the ram's charge from both ends: as its own decisions lead to it, and as the weapon view
 * answers to events and contact. The first fixture runs a composed battle and follows the ram
 * through lining up, rushing, hitting, resting and dying, twice over on one pooled body. The
 * second switches the decisions off, raises the rush event by hand and moves the hero into the
 * ram. Stun protection links the steps: a hero struck a moment ago cannot be stunned again, so the
 * tests wait it out wherever a later contact has to prove something. The last test puts a rusher's
 * body under another kind's records.
 */
#include <gmock/gmock.h>

#include "EnemyBattle.h"
#include "battle/hero/HeroUnit.h"
#include "battle/pickups/Pickups.h"
#include "enemies/Enemy.h"
#include "frame/messages/BattleMessages.h"
#include "meta/config/GameConfigService.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/scene/Object.h"
#include "support/game/AiBattle.h"
#include "units/contracts/UnitEvents.h"
#include "weapons/views/JuggernautWeaponView.h"
#include "weapons/views/RamWeaponView.h"

namespace Game::Enemies {
namespace {

/// Every hit the hero takes from that attacker: how much, and when.
struct HeroHits {
    HeroHits(BattleMessenger& bus, const IBattleUnit& hero, const IBattleUnit* attacker, const GameClock& clock) {
        // The attacker is captured by value because the pointer parameter ends with the
        // constructor. Hero and clock are captured as references to the caller's objects, which
        // must therefore outlive the subscription.
        heard = bus.Subscribe<UnitTakesDamageEvent>([&, attacker](const UnitTakesDamageEvent& hit) {
            if (hit.Victim == &hero && hit.Attacker == attacker) Hits.push_back({hit.DamageInfo, clock.Time()});
        });
    }
    struct Hit {
        DamageInfo Damage;
        double At;
    };
    std::vector<Hit> Hits;
    // Last member, so it unsubscribes before Hits is destroyed.
    Subscription heard;
};

/// The shipped ram with its own decisions, against the hero of a composed battle who stands and fires.
class RamFights : public testing::Test {
protected:
    // Health is raised in the live config before a ram is spawned. Both pointers lead into the
    // config owned by `battle`, so they must not be used beyond it.
    RamFights() {
        const auto& config = Config();
        // Tough enough to outlast the hero's fire until the test kills it.
        const_cast<Config::CommonEnemySettings&>(*config.GetElement<Config::CommonEnemySettings>("Ram")).Health =
            100000;
        horns = config.GetElement<Config::WeaponConfig>("RamHelmet");
        rush = config.GetElement<Config::RamSettings>("Ram");
    }
    const Config::GameConfig& Config() { return battle.ProjectScope().Get<Services::GameConfigService>().Config(); }
    Object& HeroObject() { return *battle.Battle().Get<PlayerHeroSpawner>().Hero(); }

    Testing::AiBattle battle;
    const Config::WeaponConfig* horns = nullptr;
    const Config::RamSettings* rush = nullptr;
};

TEST_F(RamFights, LinesUpMarksItsRunChargesThrowsAndStunsTheHeroRestsAndDoesSoAgainInItsNextLife) {
    ASSERT_NE(battle.Hero, nullptr);
    Object* object = nullptr;
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life);
        // In the second round the hero may still be protected from the first life's stun; without
        // this wait the new charge might not stun it.
        battle.RunSeconds(rush->NewStunProtectTime);
        battle.SpawnNextLife("Ram", Vec3(2, 0, 9), object);
        Scope& scope = object->NearestScope();
        Handle<IEnemy> ram(scope.Get<EnemyFacadeValue>().Value());
        Object& aim = *object->FindNamed("Aim");
        Object& dust = *object->FindNamed("Dust");
        auto& agent = object->Get<NavigationAgent>();
        EXPECT_FALSE(aim.IsActive());
        EXPECT_FALSE(dust.IsActive());

        // Watch it line up, warn and charge.
        std::set<std::string> states;
        bool aimedBeforeCharging = false, dustWhileCharging = false, boundingThrough = false;
        int warnings = 0;
        Subscriptions heard;
        auto& bus = scope.Get<UnitMessenger>();
        // Counts a warning only if the aim mark is showing at that moment, so a ram that prepares
        // without its mark fails the check at the charge.
        heard += bus.Subscribe<RushPreparingEvent>([&] { warnings += aim.IsActive() ? 1 : 0; });
        heard += bus.Subscribe<RushEnabledEvent>([&] {
            aimedBeforeCharging = warnings > 0;
            // Starts as false and is set here, then any poll in the rush state without dust turns
            // it off for good. A ram that does not charge at all thus fails too.
            dustWhileCharging = true;
            boundingThrough = !agent.AvoidsOthers();
        });
        HeroHits hits(battle.Battle().Get<BattleMessenger>(), *battle.Hero, ram.Get(), battle.Clock());
        std::optional<Vec3> struckAt;
        ASSERT_TRUE(battle.RunUntil(
            [&] {
                states.insert(Testing::DecisionState(*object));
                if (Testing::DecisionState(*object) == "rush") dustWhileCharging = dustWhileCharging && dust.IsActive();
                // Keeps the hero's place at the first poll that sees the hit; the throw is
                // measured from there.
                if (!hits.Hits.empty() && !struckAt) struckAt = battle.Hero->Position();
                return !hits.Hits.empty();
            },
            20))
            << "it charged the hero";
        EXPECT_THAT(states, testing::IsSupersetOf({"walk_to_target", "rotate_to_target", "rush"}));
        EXPECT_TRUE(aimedBeforeCharging) << "its run is marked on the ground while it paws";
        EXPECT_FALSE(aim.IsActive()) << "and the mark goes when it charges";
        EXPECT_TRUE(dustWhileCharging) << "dust flies from its heels";
        EXPECT_TRUE(boundingThrough) << "nothing makes it swerve";
        EXPECT_EQ(hits.Hits.front().Damage, horns->DamageInfo());
        EXPECT_TRUE(battle.Hero->HasEffect("stun"));

        // Thrown aside, and stunned as long as the ram's stun lasts.
        battle.RunSeconds(0.4f);
        EXPECT_GT(Distance(Flat(battle.Hero->Position()), Flat(*struckAt)), 0.5f) << "thrown";
        // Together with the 0.4 s before, this goes 0.4 s past the stun's length, so the effect
        // must have run out.
        battle.RunSeconds(rush->StunTime);
        EXPECT_FALSE(battle.Hero->HasEffect("stun"));
        EXPECT_EQ(hits.Hits.size(), 1u) << "the hero is not stunned again while it is protected";

        // Its charge spent, it rests out of the rush, and the hero's shots have told on it.
        ASSERT_TRUE(battle.RunUntil([&] { return Testing::DecisionState(*object) == "rest"; }, 4));
        EXPECT_FALSE(dust.IsActive());
        EXPECT_TRUE(agent.AvoidsOthers());
        EXPECT_LT(ram->Health().Value(), ram->MaxHealth().Value()) << "shot";

        // The handlers refer to this round's locals, and the same body comes back for the next
        // life, so they are removed before it dies.
        heard.Clear();
        ram->TakeDamage({.Damage = 10000000}, ram->Position(), nullptr);
        // Loot is looked for a couple of frames after the death, not in the same call.
        battle.RunFrames(2);
        const auto coins = battle.SceneRoot().FindAllBelow<Coin>();
        EXPECT_TRUE(std::ranges::any_of(coins, [&](Coin* coin) {
            return Distance(Flat(coin->GetObject().Position()), Flat(ram->Position())) < 2.5f;
        })) << "its loot falls where it fell";
        ASSERT_TRUE(battle.RunUntil([&] { return !object->IsActive(); }, 12)) << "back in its pool";
    }
}

/// The shipped ram steered by the test, its own decisions off.
class RamBattle : public EnemyBattle {
protected:
    EnemyPoolWorker& Steered(Vec3 place) {
        EnemyPoolWorker& worker = Spawn("Ram", place);
        // With the decisions off the ram doesn't start a rush by itself, so an event raised by the
        // test is what puts it into a charge.
        worker.GetObject().FindNamed("Decisions")->SetActive(false);
        return worker;
    }
    static UnitMessenger& Bus(EnemyPoolWorker& worker) { return ScopeOf(worker).Get<UnitMessenger>(); }
    /// The hero stepping into the ram from the front.
    void Touch(EnemyPoolWorker& worker) {
        // The hero is first taken 3 away for two frames so that the step to 0.9 makes a new
        // contact; a hero left standing against the ram from an earlier touch might cause none.
        HeroObject().SetPosition(Facade(worker).Position() + Vec3(0, 0, -3));
        world.RunFrames(2);
        HeroObject().SetPosition(Facade(worker).Position() + Vec3(0, 0, -0.9f));
        world.RunFrames(3);
    }
    int HeroHealth() { return Hero().Health().Value(); }
};

TEST_F(RamBattle, OnlyAChargeWithAWeaponPushesAndADeathMidChargeLeavesTheNextLifeOutOfIt) {
    Edit<Config::CommonEnemySettings>("Ram").Health = 100000;
    const auto& rush = *Configuration().GetElement<Config::RamSettings>("Ram");
    EnemyPoolWorker& worker = Steered(Vec3(0, 0, 4));
    ASSERT_TRUE(WaitUntilActive());
    Object& ram = worker.GetObject();
    auto& horns = ram.Get<::Game::Weapons::Ram::RamWeaponView>();
    const float yaw = SignedAngle(WorldForward, horns.PushForce());
    // The ram faces the hero, 180 degrees from world forward, and pushes PushAngle off that line:
    // an angle of 30 would give 150. The absolute value allows either side.
    EXPECT_NEAR(std::abs(yaw), 180 - rush.PushAngle, 0.5f) << "aside of the way it faces, the hero";
    EXPECT_NEAR(Length(horns.PushForce()), rush.PushForce, 1e-3f);

    // Walking into it does nothing while it does not charge.
    int health = HeroHealth();
    Touch(worker);
    EXPECT_EQ(HeroHealth(), health);
    EXPECT_FALSE(Hero().HasEffect("stun"));

    // Charging without a weapon, it has nothing to hit with.
    Bus(worker).RaiseEvent(RushEnabledEvent());
    auto& weapon = ScopeOf(worker).Get<Property<Handle<IUnitWeaponModel>>>();
    // The handle is kept so that the very same weapon can be put back. The charge is still on
    // meanwhile, so the next touch differs from this one by the weapon alone.
    const Handle<IUnitWeaponModel> armed = weapon.Value();
    weapon.Set({});
    Touch(worker);
    EXPECT_EQ(HeroHealth(), health);
    EXPECT_FALSE(Hero().HasEffect("stun"));
    weapon.Set(armed);
    Touch(worker);
    // Exactly one hit's damage, although the hero stays against the ram for three frames.
    EXPECT_EQ(health - HeroHealth(), Configuration().GetElement<Config::WeaponConfig>("RamHelmet")->Damage);
    EXPECT_TRUE(Hero().HasEffect("stun"));

    // Killed in its charge, it never hears the charge end: its corpse throws no one, and its next life starts calm.
    world.RunSeconds(rush.NewStunProtectTime + 0.1f);
    Facade(worker).TakeDamage({.Damage = 10000000}, Facade(worker).Position(), nullptr);
    // Read anew, since the charge has cost the hero health; this value serves as the baseline up
    // to the end of the test.
    health = HeroHealth();
    Touch(worker);
    EXPECT_EQ(HeroHealth(), health);
    ASSERT_TRUE(world.RunUntil([&] { return !ram.IsActive(); }, 12));
    // No event ended this rush, so the view itself must have dropped the state by the time its
    // body is pooled.
    EXPECT_FALSE(horns.IsRushActivated());
    EnemyPoolWorker& again = Steered(Vec3(0, 0, 4));
    ASSERT_EQ(&again, &worker);
    EXPECT_FALSE(ram.FindNamed("Dust")->IsActive()) << "no rush dust";
    EXPECT_TRUE(ram.Get<NavigationAgent>().AvoidsOthers());
    ASSERT_TRUE(WaitUntilActive());
    Touch(worker);
    EXPECT_EQ(HeroHealth(), health) << "a new life is not charging";
}

// Joins a body to records that lack the settings its weapon view needs. The view must log its
// complaint once, and then ignore the events that would normally set it going.
TEST_F(RamBattle, ARushersBodyUnderAnotherKindsRecordsSaysWhatItLacksAndPushesNoOne) {
    struct Case {
        const char* body;
        const char* records;
        const char* complaint;
    };
    for (const Case& each : {Case{"Ram", "Zombie", "Ram weapon can belong only to Ram-similar enemy"},
                             Case{"JuggernautBoss", "Ram", "Juggernout weapon can belong to Juggernout enemy only"}}) {
        SCOPED_TRACE(each.body);
        // A copy, so swapping the body leaves the shared record of that kind as it was for other
        // spawns.
        Config::SpawnEnemyConfig record = *Configuration().GetElement<Config::SpawnEnemyConfig>(each.records);
        record.AssetReferenceId = each.body;
        EnemyPoolWorker& worker = Spawn(record, Vec3(0, 0, 5));
        worker.GetObject().FindNamed("Decisions")->SetActive(false);
        ASSERT_TRUE(WaitUntilActive());
        EXPECT_EQ(world.Logs.Take(each.complaint), 1);
        // Drains whatever else the mismatch has logged, so it isn't left over for the next case.
        world.Logs.TakeProblems();

        // The body decides which check applies: the juggernaut's carries the trail view, while the
        // ram's doesn't and is tested by touch instead.
        if (auto* trail = worker.GetObject().Find<::Game::Weapons::Juggernaut::JuggernautWeaponView>()) {
            Bus(worker).RaiseEvent(SpecialActionStartEvent(SpecialActionType::FireTrail));
            EXPECT_EQ(trail->Trail(), nullptr) << "without the boss's numbers it lays no fire";
        } else {
            Bus(worker).RaiseEvent(RushEnabledEvent());
            const int health = HeroHealth();
            Touch(worker);
            EXPECT_EQ(HeroHealth(), health) << "without a rusher's numbers it has no push";
        }
        // Killed before the next case, so that the hero doesn't face two of these bodies alive at
        // once.
        Facade(worker).TakeDamage({.Damage = 10000000}, Facade(worker).Position(), nullptr);
        world.RunSeconds(0.5f);
    }
}

}  // namespace
}  // namespace Game::Enemies
