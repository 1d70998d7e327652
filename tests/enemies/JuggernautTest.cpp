/*
 * Tests the juggernaut boss in two ways: steered by the test, to measure the fire trail of its
 * charge, and left to its own decisions against a firing hero, to check the rhythm of its attacks
 * over two lives. The steered tests raise the trail's start and stop events on the boss's bus,
 * move it through its mover and read the trail from its weapon view. The fight listens to the
 * boss's and the battle's buses and samples the decision state as time runs, counting the charges
 * between volleys. Both fixtures raise the boss's health before any spawn, so that the hero's fire
 * does not end a life early.
 */
#include <set>

#include <gmock/gmock.h>

#include "EnemyBattle.h"
#include "battle/hero/HeroUnit.h"
#include "battle/pickups/Pickups.h"
#include "enemies/Enemy.h"
#include "frame/messages/BattleMessages.h"
#include "meta/config/GameConfigService.h"
#include "platform/scene/Object.h"
#include "support/game/AiBattle.h"
#include "units/contracts/UnitEvents.h"
#include "units/movers/IUnitMover.h"
#include "weapons/views/JuggernautWeaponView.h"

namespace Game::Enemies {
namespace {

using ::Game::Weapons::Juggernaut::DamagingTrail;
using ::Game::Weapons::Juggernaut::JuggernautWeaponView;

/// The shipped juggernaut steered by the test, its own decisions off.
class JuggernautBattle : public EnemyBattle {
protected:
    JuggernautBattle() { Edit<Config::CommonEnemySettings>("JuggernautBoss").Health = 1000000; }
    // This is the shared configuration itself, not a copy: a change made here shows in every later
    // read of the record.
    Config::JuggernautBossSettings& Boss() { return Edit<Config::JuggernautBossSettings>("JuggernautBoss"); }
    EnemyPoolWorker& Steered(Vec3 place) {
        EnemyPoolWorker& worker = Spawn("JuggernautBoss", place);
        // Nothing but the test may move the boss or start a trail, or the positions measured below
        // would be meaningless.
        worker.GetObject().FindNamed("Decisions")->SetActive(false);
        return worker;
    }
    // Stands in for a charge: these are the events that begin and end the laying of fire, raised
    // here without any rush.
    static void Trail(EnemyPoolWorker& worker, bool on) {
        auto& bus = ScopeOf(worker).Get<UnitMessenger>();
        if (on) {
            bus.RaiseEvent(SpecialActionStartEvent(SpecialActionType::FireTrail));
        } else {
            bus.RaiseEvent(SpecialActionStopEvent(SpecialActionType::FireTrail));
        }
    }
    /// Walks the boss straight to that place, at a fixed speed, for as long as it takes.
    void WalkTo(EnemyPoolWorker& worker, Vec3 place, float seconds) {
        // The speed is 3 a second and only the given time is run, so the boss may still be on its
        // way afterwards: 0.8 seconds towards a place 8 away covers about 2.4.
        ScopeOf(worker).Get<IUnitMover>().MoveTo(place, 3);
        world.RunSeconds(seconds);
    }
};

TEST_F(JuggernautBattle, ATrailStretchesAfterTheBossAlongItsFirstWayBurnsWhoStandsInItAndLiesStillOnceTheChargeEnds) {
    // Long enough to outlast the steps below, which take about 5.75 seconds in all before the
    // final wait for the trail to go.
    Boss().TrailLifeTime = 8;
    const Config::JuggernautBossSettings& boss = Boss();
    EnemyPoolWorker& worker = Steered(Vec3(-6, 0, 8));
    ASSERT_TRUE(WaitUntilActive());
    IEnemy& juggernaut = Facade(worker);
    auto& view = worker.GetObject().Get<JuggernautWeaponView>();

    // It stands a moment before it moves: a strip of no length has no way yet, and takes the first one it gets.
    const Vec3 start = juggernaut.Position();
    Trail(worker, true);
    DamagingTrail* trail = view.Trail();
    ASSERT_NE(trail, nullptr);
    world.RunSeconds(0.3f);
    EXPECT_LT(Distance(trail->End(), start), 0.01f);
    WalkTo(worker, start + Vec3(8, 0, 0), 0.8f);
    EXPECT_LT(Distance(trail->End(), juggernaut.Position()), 0.25f) << "it follows the boss along its first way";
    EXPECT_GT(trail->End().x - start.x, 1);

    // A turn bends nothing: the end slides along the first way, level with the boss.
    WalkTo(worker, juggernaut.Position() + Vec3(2, 0, -6), 1.2f);
    // In 1.2 seconds the boss covers about 3.6 of the 6.3 to its goal, roughly 1.1 along x and 3.4
    // along z. The end takes up only the x part, as the first way ran along x.
    EXPECT_NEAR(trail->End().z, start.z, 0.01f);
    EXPECT_NEAR(trail->End().x, juggernaut.Position().x, 0.25f);
    // The last goal has not been reached yet; without the stop the boss would walk on and keep
    // stretching the trail during the burn checks.
    ScopeOf(worker).Get<IUnitMover>().Stop();

    // Whoever stands in it burns at its rate, and stops burning as they step out.
    std::vector<UnitTakesDamageEvent> burns;
    Subscription heard =
        SceneScope().Get<BattleMessenger>().Subscribe<UnitTakesDamageEvent>([&](const UnitTakesDamageEvent& hit) {
            if (hit.Victim == &Hero()) burns.push_back(hit);
        });
    HeroObject().SetPosition((trail->Start() + trail->End()) * 0.5f);
    world.RunSeconds(1.05f);
    EXPECT_TRUE(Hero().HasEffect(DamagingTrail::EFFECT_ID));
    // The frequency is in burns per second, so a little over one second gives about that many,
    // give or take one for where the first falls.
    ASSERT_NEAR(static_cast<float>(burns.size()), boss.TrailDamageFrequency, 1);
    EXPECT_EQ(burns.front().DamageInfo, (DamageInfo{.Damage = boss.TrailDamage, .Type = boss.TrailDamageType}));
    // The strip runs along x, so 4 along z is clear of it.
    HeroObject().SetPosition(trail->Start() + Vec3(0, 0, -4));
    world.RunSeconds(0.1f);
    EXPECT_FALSE(Hero().HasEffect(DamagingTrail::EFFECT_ID));
    // Counted only once the effect is gone, so a burn on the way out does not spoil the
    // comparison.
    const size_t burnt = burns.size();
    world.RunSeconds(1);
    EXPECT_EQ(burns.size(), burnt);

    // The charge over, the trail lies where it is; it burns on until its life is up, and goes.
    Trail(worker, false);
    const Vec3 end = trail->End();
    WalkTo(worker, juggernaut.Position() + Vec3(0, 0, 4), 1);
    EXPECT_LT(Distance(trail->End(), end), 1e-4f);
    HeroObject().SetPosition((trail->Start() + trail->End()) * 0.5f);
    world.RunSeconds(0.3f);
    EXPECT_TRUE(Hero().HasEffect(DamagingTrail::EFFECT_ID));
    // The limit is a whole lifetime from now, though the trail has already used up most of its
    // own.
    ASSERT_TRUE(world.RunUntil([&] { return !trail->GetObject().IsActive(); }, boss.TrailLifeTime));
    // The hero has not moved, so the effect has to end with the trail and not because its victim
    // stepped out.
    EXPECT_FALSE(Hero().HasEffect(DamagingTrail::EFFECT_ID)) << "a trail gone burns no more";
}

TEST_F(JuggernautBattle, ATrailWhoseLifeEndsMidChargeIsLetGoAndItsPoolHandsItToTheNextChargeAfresh) {
    // Shorter than the 0.7 second walk below, so the trail expires while the boss is still moving
    // and before any stop event.
    Boss().TrailLifeTime = 0.5f;
    EnemyPoolWorker& worker = Steered(Vec3(-6, 0, 8));
    ASSERT_TRUE(WaitUntilActive());
    IEnemy& juggernaut = Facade(worker);
    auto& view = worker.GetObject().Get<JuggernautWeaponView>();
    Trail(worker, true);
    DamagingTrail* first = view.Trail();
    ASSERT_NE(first, nullptr);
    WalkTo(worker, juggernaut.Position() + Vec3(8, 0, 0), 0.7f);
    EXPECT_FALSE(first->GetObject().IsActive()) << "back in its pool";
    // The view has to let go of the trail by itself here, since no stop event has told it to.
    EXPECT_EQ(view.Trail(), nullptr);
    // The pointer stays usable after the return: the pool keeps the object, merely inactive.
    const Vec3 returnedEnd = first->End();
    WalkTo(worker, juggernaut.Position() + Vec3(0, 0, -6), 0.5f);
    EXPECT_LT(Distance(first->End(), returnedEnd), 1e-4f) << "nobody drags a pooled trail";

    // This stop comes for a charge whose trail is already gone; it must do no harm and leave the
    // next start free to lay a new one.
    Trail(worker, false);
    Trail(worker, true);
    // Only with the same object do the next checks prove a reset: its ends must be at the boss,
    // not where the first charge left them.
    ASSERT_EQ(view.Trail(), first) << "the same trail, from its pool";
    EXPECT_LT(Distance(first->Start(), juggernaut.Position()), 0.01f);
    EXPECT_LT(Distance(first->End(), juggernaut.Position()), 0.01f) << "laid afresh where the boss stands";
    EXPECT_TRUE(first->GetObject().IsActive());
}

/// The shipped juggernaut with its own decisions, against the hero of a composed battle who stands and fires.
class JuggernautFights : public testing::Test {
protected:
    JuggernautFights() {
        const auto& config = battle.ProjectScope().Get<Services::GameConfigService>().Config();
        // The configuration is handed out as const, and the health has to be written before the
        // first spawn reads it.
        const_cast<Config::CommonEnemySettings&>(*config.GetElement<Config::CommonEnemySettings>("JuggernautBoss"))
            .Health = 100000;
        cannon = config.GetElement<Config::WeaponConfig>("JuggernautCannon");
        boss = config.GetElement<Config::JuggernautBossSettings>("JuggernautBoss");
    }
    Object& HeroObject() { return *battle.Battle().Get<PlayerHeroSpawner>().Hero(); }

    Testing::AiBattle battle;
    const Config::WeaponConfig* cannon = nullptr;
    const Config::JuggernautBossSettings* boss = nullptr;
};

TEST_F(JuggernautFights, FiresThenChargesWarnedLayingFireOnceTwiceAndThriceByPhaseDiesAndComesBackAtPhaseOne) {
    ASSERT_NE(battle.Hero, nullptr);
    Object* object = nullptr;
    // The first life ends in the third phase, so the second shows that nothing of it is carried
    // over: single charges must come first again.
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life);
        battle.SpawnNextLife("JuggernautBoss", Vec3(0, 0, 9), object);
        Scope& scope = object->NearestScope();
        Handle<IEnemy> juggernaut(scope.Get<EnemyFacadeValue>().Value());
        auto& view = object->Get<JuggernautWeaponView>();
        auto& bus = scope.Get<UnitMessenger>();

        // What it does, as the hero sees it.
        int warnings = 0, charges = 0, trails = 0, shots = 0, rams = 0;
        std::vector<int> chargesBetweenVolleys;
        std::string last;
        Subscriptions heard;
        // Adds one only if the aim mark is active at that very moment, so a charge prepared
        // without it leaves warnings behind charges.
        heard += bus.Subscribe<RushPreparingEvent>([&] { warnings += object->FindNamed("Aim")->IsActive(); });
        heard += bus.Subscribe<RushEnabledEvent>([&] { ++charges; });
        heard += bus.Subscribe<SpecialActionStartEvent>([&](const SpecialActionStartEvent& start) {
            // The view must already have its trail when this handler runs, or the charge counts as
            // one without fire.
            if (start.ActionType == SpecialActionType::FireTrail && view.Trail()) ++trails;
        });
        heard += battle.Battle().Get<BattleMessenger>().Subscribe<UnitTakesDamageEvent>(
            [&](const UnitTakesDamageEvent& hit) {
                if (hit.Victim != battle.Hero || hit.Attacker != juggernaut.Get()) return;
                // A ram comes from the same attacker, so a cannon hit is told apart by its whole
                // damage info.
                if (hit.DamageInfo == cannon->DamageInfo()) ++shots;
            });
        int chargesSinceVolley = 0;
        bool stunned = false;
        const auto watch = [&] {
            // Only a charge stuns.
            if (battle.Hero->HasEffect("stun") && !stunned) ++rams;
            stunned = battle.Hero->HasEffect("stun");
            const std::string state = Testing::DecisionState(*object);
            if (state != last) {
                if (state == "rush") ++chargesSinceVolley;
                // Entering the attack state closes a tally: attack, rush, rush, attack records 2.
                // An attack straight out of "off" opens the fight with no charges before it, and
                // would otherwise record a 0 that breaks the checks on every element.
                if (state == "attack" && last != "off") {
                    chargesBetweenVolleys.push_back(chargesSinceVolley);
                    chargesSinceVolley = 0;
                }
                last = state;
            }
            // Never satisfied, so that RunUntil keeps sampling for the whole time it is given.
            return false;
        };
        // Until it has come back to its cannon twice more. The hero stays in the boss's reach, and alive: it keeps
        // coming back to the middle, healed.
        const auto fight = [&] {
            // Gives up after 60 seconds of battle; the size checks after each call turn that into
            // a failure.
            for (float spent = 0; spent < 60 && chargesBetweenVolleys.size() < 2; spent += 0.5f) {
                battle.RunUntil(watch, 0.5f);
                if (Length(Flat(battle.Hero->Position())) > 3) HeroObject().SetPosition(Vec3(0));
                battle.Hero->Heal();
            }
        };

        // Phase one: a volley, then one charge, and again.
        fight();
        EXPECT_GT(shots, 0) << "its cannon hits";
        EXPECT_GT(warnings, 0) << "each charge is marked before it starts";
        EXPECT_EQ(warnings, charges);
        EXPECT_EQ(trails, charges) << "each charge lays its fire";
        EXPECT_GT(rams, 0) << "a charge throws and stuns the hero";
        EXPECT_LT(juggernaut->Health().Value(), juggernaut->MaxHealth().Value()) << "the hero's shots tell";
        ASSERT_GE(chargesBetweenVolleys.size(), 2u);
        EXPECT_THAT(chargesBetweenVolleys, testing::Each(1));

        // Worn down, it chains its charges: two in its second phase, three in its third.
        for (const auto& [share, chained] : {std::pair{0.5f, 2}, std::pair{0.2f, 3}}) {
            SCOPED_TRACE(chained);
            // The blow is worked out from the current health, as the hero has already taken some:
            // with a maximum of 100000 it leaves exactly 50000, then 20000.
            const int left = static_cast<int>(share * static_cast<float>(juggernaut->MaxHealth().Value()));
            juggernaut->TakeDamage({.Damage = juggernaut->Health().Value() - left}, juggernaut->Position(), nullptr);
            // Watch always returns false but has to run first, to keep the tally going. Waiting
            // for the next attack and then clearing throws away the count that mixes charges from
            // before and after the phase change.
            battle.RunUntil([&] { return watch() || Testing::DecisionState(*object) == "attack"; }, 20);
            chargesBetweenVolleys.clear();
            fight();
            ASSERT_GE(chargesBetweenVolleys.size(), 2u);
            EXPECT_THAT(chargesBetweenVolleys, testing::Each(chained));
        }

        // Dropped before the killing blow, so that the death adds nothing to this life's counters.
        heard.Clear();
        juggernaut->TakeDamage({.Damage = 10000000}, juggernaut->Position(), nullptr);
        battle.RunFrames(2);
        const auto coins = battle.SceneRoot().FindAllBelow<Coin>();
        EXPECT_GE(std::ranges::count_if(coins,
                                        [&](Coin* coin) {
                                            return Distance(Flat(coin->GetObject().Position()),
                                                            Flat(juggernaut->Position())) < 4;
                                        }),
                  4)
            << "a boss's hoard falls where it fell";
        // The next pass spawns the boss again, so this life has to be wholly over first.
        ASSERT_TRUE(battle.RunUntil([&] { return !object->IsActive(); }, 12)) << "back in its pool";
    }
}

}  // namespace
}  // namespace Game::Enemies
