/*
 * Calls the hero's shadow in running battles and follows it from the paid tap to its removal.
 * Anger comes from the hero's shots or straight from a request, the button turns it into a shadow,
 * and the tests then reach the shadow's unit, mover and attack control through the scope of its
 * object. The ShadowAlly tests run once for each of the two attack control styles. The tests after
 * them build their own battles, one for a scout that flees from the shadow and one for shadows
 * that fail to be made. Waits with a time limit stop as soon as their condition holds.
 */
#include <gmock/gmock.h>

#include "battle/abilities/HeroAbilities.h"
#include "battle/abilities/Shadow.h"
#include "battle/hero/HeroAttackControl.h"
#include "enemies/ai/AiController.h"
#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "frame/views/InterfaceServices.h"
#include "meta/config/GameConfigService.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Controls.h"
#include "platform/input/Input.h"
#include "platform/render/Shapes.h"
#include "support/game/AiBattle.h"
#include "ui/battle/Abilities.h"
#include "units/effects/UnitEffects.h"

namespace Game {
namespace {

using namespace Platform;
using AiResearch::AiController;
using Hero::AttackControl::HeroAttackControl;
using Hero::AttackControl::HeroAttackControlBrimwade;
using Hero::AttackControl::HeroAttackControlQuorvel;
using HeroAbilities::HeroAbilitiesSystem;
using HeroAbilities::HeroAbilityShadow;
using HeroAbilities::Shadow::ShadowMono;
using HeroAbilities::Shadow::ShadowMover;
using HeroAbilities::UI::AbilityButtonView;
using PlayerAttackerStates::DontShootState;
using Testing::AiBattle;

/// Gives the hero anger as the tutorial does and taps the ability's button; the shadow's unit, or none.
IBattleUnit* CallShadow(Testing::BattleWorld& world, int anger = 160) {
    // With anger 0 this adds nothing and simply taps again, which the failure test uses for its
    // second try.
    world.Project<GameMessenger>().RaiseEvent(PlayerAddAngerGameEventRequest{.Anger = anger});
    world.RunFrames(2);
    world.Tap(world.SceneRoot().FindBelow<AbilityButtonView>()->GetObject());
    // A call that failed leaves no ShadowMono to find, and the result is then null, so callers
    // check it before use.
    auto* mono = world.SceneRoot().FindBelow<ShadowMono>();
    return mono ? mono->GetObject().NearestScope().Get<Property<Handle<IBattleUnit>>>().Value().Get() : nullptr;
}

/// Wisp in a battle on open ground, with the shadow of its common rarity: 160 anger of at most 400, 0.15 a point
/// dealt; a shadow that stays within 6 of the hero, closes to 2.5, jumps after 2 s of running and lasts 12 s.
class ShadowAlly : public testing::TestWithParam<Config::HeroAttackControlType> {
protected:
    // Both numbers restate what the loaded config gives the shadow, so a change of price or
    // duration there has to be made here as well.
    static constexpr int Price = 160;
    static constexpr float LifeTime = 12;

    ShadowAlly()
        : battle("", [](AiBattle& world) {
              // The hero and the attack style are chosen in the callback because the battle
              // already has its hero when the constructor's body begins, as the next line of the
              // body reads it.
              world.SelectHero("Wisp");
              world.Project<Services::GameConfigService>().EditGeneralConfig().AttackControlType = GetParam();
          }) {
        hero = battle.Hero;
        // As the mission's start hands the stick over.
        battle.Project<Services::UserControlService>().SetControlEnabled(true);
        heard += battle.BattleBus().Subscribe<UnitTakesDamageEvent>([this](const UnitTakesDamageEvent& hit) {
            // A hit may come without an attacker, hence the null check before its attitude is
            // asked for.
            if (hit.Attacker && hit.Attacker->Attitude() == Attitude::PlayerAlly) ++allyHits;
        });
    }

    HeroAbilitiesSystem& System() { return battle.Battle().Get<HeroAbilitiesSystem>(); }
    int Anger() { return System().AngerCounter().Value(); }
    AbilityButtonView& Button() { return *battle.SceneRoot().FindBelow<AbilityButtonView>(); }
    /// The living shadow's object; none before it is called and once it has vanished.
    Object* ShadowObject() {
        // The plain search passes over inactive objects, so a shadow that has expired counts as
        // gone even before its object is destroyed.
        auto* mono = battle.SceneRoot().FindBelow<ShadowMono>();
        return mono ? &mono->GetObject() : nullptr;
    }
    IBattleUnit* ShadowUnit() {
        // Needs a living shadow, as the object is used without a check. Tests assert
        // ShadowObject() first.
        return ShadowObject()->NearestScope().Get<Property<Handle<IBattleUnit>>>().Value().Get();
    }
    HeroAttackControl& ShadowControl() {
        Scope& scope = ShadowObject()->NearestScope();
        // The scope holds the control of the style under test. Find gives null when the other
        // style is in use, and Get then fetches that one.
        if (auto* quorvel = scope.Find<HeroAttackControlQuorvel>()) return *quorvel;
        return scope.Get<HeroAttackControlBrimwade>();
    }
    /// Holds the key that runs the hero east until it is that far east of where it was, then lets go.
    bool RunEast(float distance) {
        const float goal = hero->Position().x + distance;
        battle.Get<Input>().PressKey(Key::D);
        const bool there = battle.RunUntil([&] { return hero->Position().x >= goal; }, 8);
        // Let go whether or not the goal was reached, so that a run that timed out does not leave
        // the hero running through the next steps.
        battle.Get<Input>().ReleaseKey(Key::D);
        return there;
    }
    bool Quorvel() const { return GetParam() == Config::HeroAttackControlType::Quorvel; }
    /// Lets the hero shoot at a tough walker until its hits have paid for the shadow.
    bool FillAnger() {
        Testing::TestUnit& walker = battle.SpawnWalker(hero->Position() + Vec3(0, 0, 5));
        // The walker tells the battle of each hit, as an enemy's life does.
        heard += walker.Bus().Subscribe<BattleUnit::OwnerTakesDamageEvent>(
            [this, &walker](const BattleUnit::OwnerTakesDamageEvent& hit) {
                battle.BattleBus().RaiseEvent(UnitTakesDamageEvent(&walker, hit.Attacker, hit.DamageInfo));
            });
        // At 0.15 a point, 160 anger takes about 1067 damage, and somewhat more where a hit's
        // fraction is cut off, which is why the limit is as long as 40 s.
        return battle.RunUntil([this] { return Anger() >= Price; }, 40);
    }

    AiBattle battle;
    IPlayerHero* hero = nullptr;
    int allyHits = 0;
    // Last member, so it goes first, before the battle and the hit counter that its handlers use.
    Subscriptions heard;
};

TEST_P(ShadowAlly, TheHerosHitsPayForADarkDoubleThatFollowsFightsDrawsEnemiesAndExpires) {
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(FillAnger()) << Anger();
    const int anger = Anger();
    // Taken before the call, so that the later checks are for one ally more and then for the same
    // number again, whatever else fights on the hero's side.
    const int allies = battle.Units().PlayerAllies().Count();
    battle.RunSeconds(1.1f);
    battle.Tap(Button().GetObject());
    const double calledAt = battle.Clock().Time();
    ASSERT_NE(ShadowObject(), nullptr) << "a tap calls the shadow";
    // The hero keeps shooting at the walker during the 1.1 s wait, so the counter may have grown
    // since it was read. With 165 read, at most 15 may be left.
    EXPECT_LE(Anger(), anger - Price + 10) << "paid, give or take what the hero's last shots charged";
    // Both references are used again just after the shadow expires. That works because its object
    // is first switched off and destroyed later, so neither may be touched after the 3.1 s wait at
    // the end.
    Object& shadow = *ShadowObject();
    IBattleUnit& unit = *ShadowUnit();
    EXPECT_EQ(unit.Attitude(), Attitude::PlayerAlly);
    EXPECT_LT(Distance(unit.Position(), hero->Position()), 0.5f) << "comes where the hero stands";
    EXPECT_EQ(battle.Units().PlayerAllies().Count(), allies + 1);

    // The hero's look and weapon, darkened and see-through.
    EXPECT_TRUE(shadow.FindNamed("Wisp")->IsActive());
    EXPECT_EQ(shadow.FindNamed("Ranger"), nullptr) << "the other figures are dropped";
    EXPECT_LT(shadow.FindNamed("Wisp")->Get<Dye>().Tint().A, 255);
    battle.RunSeconds(0.5f);
    EXPECT_TRUE(shadow.FindNamed("Wisp/Body/Torso/Weapon/Arms/PistolView")->IsActive());
    EXPECT_FALSE(shadow.FindNamed("Wisp/Body/Torso/Weapon/Arms/RifleView")->IsActive());

    // It fights beside the hero, charges no anger, and cannot be hurt or changed.
    ASSERT_TRUE(battle.RunUntil([this] { return allyHits >= 3; }, 4)) << "the shadow shoots the walker";
    // Damage and a stun are put to the unit directly. It must live through the first and answer
    // false to the second.
    unit.TakeDamage(DamageInfo{.Damage = 1000}, unit.Position(), nullptr);
    EXPECT_TRUE(unit.IsAlive().Value());
    EXPECT_FALSE(unit.AddEffect(std::make_unique<BattleUnit::Effects::StunEffect>("stun", 5.0f, 0.0f)));
    EXPECT_FALSE(Button().GetObject().Get<Platform::Button>().IsInteractable()) << "one shadow at a time";

    // It stands while the hero is near; enemies nearer to it than to the hero go for it.
    const Vec3 start = unit.Position();
    // The shadow came within 0.5 of the hero, so after 4.5 more the gap is about 5, still inside
    // the 6 at which it stays put.
    ASSERT_TRUE(RunEast(4.5f));
    battle.RunSeconds(0.5f);
    EXPECT_LT(Distance(unit.Position(), start), 0.3f);
    // Placed 4 west of the shadow and so more than 8 from the hero, which makes the shadow clearly
    // the nearer target.
    Object& zombie = battle.SpawnEnemy("Zombie", start + Vec3(-4, 0, 0));
    battle.Begin(zombie, AiBattle::Settings("ZombieClaws"));
    battle.RunFrames(3);
    EXPECT_EQ(zombie.FindBelow<AiController>()->Target().Value().Get(), &unit);

    // It runs after the hero once the hero is far, and closes in.
    battle.Get<Input>().PressKey(Key::D);
    auto& mover = shadow.NearestScope().Get<ShadowMover>();
    ASSERT_TRUE(battle.RunUntil([&] { return mover.IsMoving().Value(); }, 4)) << "runs after the hero";
    battle.RunFrames(2);
    // One comparison serves both styles: Quorvel must be in DontShootState while the shadow runs,
    // and Brimwade must not be.
    EXPECT_EQ(ShadowControl().IsIn<DontShootState>(), Quorvel()) << "one style holds fire on the run";
    // Together with the two frames before, the key is held for little more than 1 s of the
    // shadow's run, short of the 2 s that lead to a jump.
    battle.RunSeconds(1);
    battle.Get<Input>().ReleaseKey(Key::D);
    // The shadow closes to 2.5, so a limit of 3 leaves it half a unit to spare.
    ASSERT_TRUE(battle.RunUntil([&] { return Distance(unit.Position(), hero->Position()) < 3; }, 4));

    // Its lifetime over, it vanishes, lets go of the enemies and gives the ability back.
    ASSERT_TRUE(battle.RunUntil([&] { return !unit.IsAlive().Value(); }, LifeTime));
    // Measured from the tap and not from the start of the wait above, as much of the 12 s had
    // already passed by then.
    EXPECT_NEAR(battle.Clock().Time() - calledAt, LifeTime, 0.05);
    EXPECT_FALSE(shadow.IsActive()) << "gone from sight at once";
    EXPECT_EQ(battle.Units().PlayerAllies().Count(), allies);
    EXPECT_NE(zombie.FindBelow<AiController>()->Target().Value().Get(), &unit);
    battle.RunFrames(1);
    EXPECT_TRUE(Button().GetObject().Get<Platform::Button>().IsInteractable());
    battle.RunSeconds(3.1f);
    EXPECT_EQ(ShadowObject(), nullptr);
    // The search before this one would also find nothing if the shadow were merely hidden.
    // Including inactive objects shows that it no longer exists.
    EXPECT_EQ(battle.SceneRoot().FindBelow<ShadowMono>(Search::InactiveToo), nullptr) << "destroyed";
    battle.Logs.TakeProblems();
}

TEST_P(ShadowAlly, ALongRunEndsInAJumpToTheHerosSideAndAPauseHoldsItsLifetime) {
    IBattleUnit* unit = CallShadow(battle);
    ASSERT_NE(unit, nullptr);
    // Real time, because battle time stands still in a pause and could not show that the pause
    // lengthened the shadow's stay.
    const double calledAt = battle.Clock().Time(TimeKind::Real);

    // The hero runs off faster than the shadow can follow; after 2 s of running it is put down by the hero.
    battle.Get<Input>().PressKey(Key::D);
    std::optional<Vec3> landed;
    Vec3 last = unit->Position();
    battle.RunUntil(
        [&] {
            // A move of more than 1 between two checks is taken for the jump, as running covers
            // far less. The last position is updated after the comparison, or the distance would
            // come out as zero.
            if (Distance(unit->Position(), last) > 1) landed = unit->Position();
            last = unit->Position();
            return landed.has_value();
        },
        6);
    battle.Get<Input>().ReleaseKey(Key::D);
    ASSERT_TRUE(landed.has_value()) << "no jump";
    EXPECT_NEAR(Distance(*landed, hero->Position()), 2.5f, 0.6f);
    // The hero ran east, so the shadow was trailing at a smaller x and must land on that side of
    // him.
    EXPECT_LT(landed->x, hero->Position().x) << "on the side it came from";

    // Paused, the shadow's time stands still with the battle's.
    battle.Tap("Overlay/PauseButton");
    battle.RunSeconds(3);
    EXPECT_TRUE(unit->IsAlive().Value());
    battle.Tap("Overlay/Pause/Content/Panel/Resume");
    ASSERT_TRUE(battle.RunUntil([&] { return !unit->IsAlive().Value(); }, LifeTime + 1));
    // Without the pause the shadow would end 12 s after the call. The 3 s spent paused must come
    // on top, so more than 15 s of real time have passed.
    EXPECT_GT(battle.Clock().Time(TimeKind::Real) - calledAt, LifeTime + 3);
    battle.Logs.TakeProblems();
}

// Runs every ShadowAlly test under both styles. The style's name becomes part of the test's name,
// so it has to be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothStyles, ShadowAlly,
                         testing::Values(Config::HeroAttackControlType::Quorvel,
                                         Config::HeroAttackControlType::Brimwade),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST(ShadowAllyTarget, AScoutHitWhileItTargetsTheShadowFleesAsFarAsTheHerosWeaponReaches) {
    AiBattle battle("", [](AiBattle& world) { world.SelectHero("Wisp"); });
    battle.Project<Services::UserControlService>().SetControlEnabled(true);
    IBattleUnit* shadow = CallShadow(battle);
    ASSERT_NE(shadow, nullptr);
    // This is why the flight distance checked at the end is taken from the hero's weapon: the
    // scout's target has none of its own to measure by.
    EXPECT_EQ(shadow->CurrentWeapon().Value().Get(), nullptr) << "its weapons are its scope's, not its own";
    // Sends the hero off to the east, so that the scout, set down 4 west of the shadow, finds the
    // shadow nearer. The target check below fails if he did not get far enough.
    battle.Get<Input>().PressKey(Key::D);
    battle.RunUntil([&] { return battle.Hero->Position().x > 4.5f; }, 4);
    battle.Get<Input>().ReleaseKey(Key::D);

    Config::ScoutSettings scout;
    // A ratio of 1 leaves the weapon's reach unscaled, so the distance expected below is the reach
    // plus 0.5. A reach of 10 would put the point 10.5 from the shadow.
    scout.FlightDistanceRatio = 1;
    scout.FlightSpeedRatio = 2;
    scout.HideTime = 5;
    Object& object = battle.SpawnEnemy("Scout", shadow->Position() + Vec3(-4, 0, 0));
    IEnemy& enemy = battle.Begin(object, AiBattle::Settings("Rifle_Common_1", 12, &scout));
    battle.RunFrames(2);
    ASSERT_EQ(object.FindBelow<AiController>()->Target().Value().Get(), shadow);
    // No attacker is named, so the flight cannot be worked out from who fired. The scout's current
    // target, the shadow, is what the distance is measured from.
    enemy.TakeDamage({.Damage = 5}, enemy.Position(), nullptr);
    AiController& ai = *object.FindBelow<AiController>();
    ASSERT_TRUE(battle.RunUntil([&] { return ai.AiStateController().StateName() == "flee"; }, 1));
    ASSERT_TRUE(ai.Memory().MoveTarget.Value().has_value());
    const Vec3 point = *ai.Memory().MoveTarget.Value();
    const float heroReach = battle.Hero->CurrentWeapon().Value()->Parameters().MaxAttackRange().Value();
    EXPECT_NEAR(Distance(point, shadow->Position()), heroReach + 0.5f, 0.05f);
    battle.Logs.TakeProblems();
}

TEST(ShadowAllyFailure, AShadowThatCannotBeMadeIsLoggedTakenAwayAndGivesTheAbilityBack) {
    struct Case {
        const char* what;
        std::pair<std::string, std::string> asset;
        const char* log;
    };
    // Each case replaces one asset. The first leaves the abilities without any shadow record, and
    // the second gives a shadow template that has its components but no figure below it.
    for (const Case& each :
         {Case{"no record",
               {"config/heroes/abilities.json", R"({"AirStrikeConfigs": [], "WeaponConfigs": []})"},
               "no ShadowAllyConfig for id:Shadow_Common"},
          Case{"no figure",
               {"templates/HeroAbilities/Shadow.json",
                R"({"components": {"NavigationAgent": {}, "ShadowInstaller": {}, "ShadowMono": {}}})"},
               "an animated figure"}}) {
        Testing::BattleWorld world({each.asset});
        world.SelectHero("Wisp");
        world.LoadBattle(false, R"("NavigationSurface": {})");
        ASSERT_NE(world.WaitForHero(), nullptr) << each.what;
        auto& system = world.Battle().Get<HeroAbilitiesSystem>();

        // 400 is the most the counter holds and pays for two calls: 400 - 160 = 240 after this one
        // and 240 - 160 = 80 after the second.
        EXPECT_EQ(CallShadow(world, 400), nullptr) << each.what;
        EXPECT_EQ(system.AngerCounter().Value(), 240) << "the price stays paid";
        EXPECT_THAT(world.Logs.TakeProblems(), testing::Contains(testing::HasSubstr(each.log))) << each.what;
        world.RunFrames(2);
        EXPECT_EQ(world.SceneRoot().FindBelow<ShadowMono>(Search::InactiveToo), nullptr) << each.what;
        // An id that is not stored also reads as the default 0, so this accepts a counter that was
        // brought back down as well as one that was never set.
        EXPECT_EQ(system.GetFromMemory<int>(std::string(HeroAbilityShadow::COUNTER_ID), 0), 0) << each.what;
        auto& button = world.SceneRoot().FindBelow<AbilityButtonView>()->GetObject().Get<Platform::Button>();
        EXPECT_TRUE(button.IsInteractable()) << each.what << ": the ability may be tried again";
        // The second call adds no anger and fails like the first, but it is charged, which proves
        // that the button really took the tap and did not just look ready.
        CallShadow(world, 0);
        EXPECT_EQ(system.AngerCounter().Value(), 80) << each.what << ": and it is";
        // Clears what the second failed call logged. The first call's problems were already taken
        // and checked above.
        world.Logs.TakeProblems();
    }
}

}  // namespace
}  // namespace Game
