/*
 * Hits reported on the battle bus charge the hero's anger, requests on the project messenger add
 * to it directly, and a tap on the ability button spends it on an air strike, whose damage is read
 * back from the spawned units' Hits. The counter carries over from step to step within a test, so
 * the order of the steps decides the expected numbers. Time moves on when a test runs frames or
 * seconds, which lets it look at the strike between its passes. The last test leaves the battle's
 * flow aside and checks the typed memory that abilities share.
 */
#include <gmock/gmock.h>

#include "battle/abilities/AirStrike.h"
#include "battle/abilities/HeroAbilities.h"
#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "support/game/BattleWorld.h"
#include "support/platform/LogCapture.h"
#include "ui/battle/Abilities.h"

namespace Game {
namespace {

using HeroAbilities::HeroAbilitiesSystem;
using HeroAbilities::UI::AbilityButtonView;
using Testing::TestUnit;

/// The Ranger in a battle, with the air strike of its common rarity: 150 anger of at most 400, 0.15 a point dealt;
/// five passes of 80, a quarter second apart, after 0.6 s.
class Abilities : public testing::Test {
protected:
    Abilities() {
        world.LoadBattle();
        hero = world.WaitForHero();
        heard += world.Project<GameMessenger>().Subscribe<PlayerAbilityActivatedEvent>([this] { ++activations; });
        heard += world.Project<GameMessenger>().Subscribe<PlayerAbilityReadyEvent>([this] { ++readyNotices; });
    }
    HeroAbilitiesSystem& System() { return world.Battle().Get<HeroAbilitiesSystem>(); }
    int Anger() { return System().AngerCounter().Value(); }
    // Announces the unit to the battle in two stages. With appeared false the second event is held
    // back, which leaves a unit that has begun to spawn but that a strike must still pass over.
    TestUnit& Enemy(int health, bool appeared = true) {
        TestUnit& enemy = world.SpawnUnit(fmt::format(R"("health": {})", health));
        world.BattleBus().RaiseEvent(EnemySpawnStartedEvent(&enemy));
        if (appeared) world.BattleBus().RaiseEvent(EnemySpawnCompletedEvent(&enemy));
        return enemy;
    }
    // Raises the damage report alone and does not call TakeDamage on the victim, so anger can be
    // tested with any damage figure and any pair of units.
    void Hit(IBattleUnit* victim, IBattleUnit* attacker, int damage) {
        world.BattleBus().RaiseEvent(UnitTakesDamageEvent(victim, attacker, DamageInfo{.Damage = damage}));
    }
    AbilityButtonView& Button() { return *world.SceneRoot().FindBelow<AbilityButtonView>(); }

    Testing::BattleWorld world;
    IPlayerHero* hero = nullptr;
    int activations = 0, readyNotices = 0;
    // Declared last and so destroyed first, while the world and the counters that the handlers
    // write to still exist.
    Subscriptions heard;
};

TEST_F(Abilities, OnlyTheHerosOwnHitsChargeAngerUpToItsMost) {
    ASSERT_NE(System().CurrentConfig(), nullptr);
    TestUnit& enemy = Enemy(100000);
    struct Case {
        IBattleUnit* victim;
        IBattleUnit* attacker;
        int damage, anger;
    };
    // One counter runs through all the rows, so each expected value includes those before it: 1,
    // then 1 + 15 = 16, twice unchanged, then 16 + 1500 held at 400. Reordering the rows changes
    // the numbers.
    for (const Case& each : {Case{&enemy, hero, 7, 1},           // 1.05, cut to 1
                             Case{&enemy, hero, 100, 16},        // +15
                             Case{hero, &enemy, 100, 16},        // taken, not dealt
                             Case{&enemy, nullptr, 100, 16},     // a blast or a strike
                             Case{&enemy, hero, 10000, 400}}) {  // the most there is
        Hit(each.victim, each.attacker, each.damage);
        EXPECT_EQ(Anger(), each.anger) << each.damage;
    }
}

TEST_F(Abilities, ATapOnTheFilledButtonPaysForAStrikeThatHitsEveryActiveEnemyFiveTimes) {
    TestUnit& tough = Enemy(100000);
    // Its health equals the damage of one pass, so the first pass finishes it and the other four
    // must leave it out.
    TestUnit& frail = Enemy(80);
    TestUnit& appearing = Enemy(100000, false);
    // Button() takes the first view it finds, so a second one would leave it unclear which button
    // the taps below reach.
    ASSERT_EQ(world.SceneRoot().FindAllBelow<AbilityButtonView>().size(), 1u);

    world.Project<GameMessenger>().RaiseEvent(PlayerAddAngerGameEventRequest{.Anger = 149});
    world.RunFrames(2);
    world.Tap(Button().GetObject());
    EXPECT_EQ(activations, 0) << "one anger short";
    EXPECT_EQ(Anger(), 149);

    // 149 + 51 = 200, which is 50 over the price. The rest must survive the tap, so a strike that
    // emptied the counter would fail here.
    world.Project<GameMessenger>().RaiseEvent(PlayerAddAngerGameEventRequest{.Anger = 51});
    // This is the total since the fixture was built: 149 raised no notice, and crossing 150 raised
    // one.
    EXPECT_EQ(readyNotices, 1);
    world.RunSeconds(1.1f);
    EXPECT_TRUE(Button().GetObject().FindNamed("Glow")->IsActive());
    world.Tap(Button().GetObject());
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(Anger(), 50);
    EXPECT_FALSE(Button().GetObject().FindNamed("Glow")->IsActive());

    // Counted from the tap, the passes fall at 0.6, 0.85, 1.1, 1.35 and 1.6 s. The checks stand at
    // 0.5 s, before the first, at 1.0 s, between passes, and at 1.8 s, after the last.
    world.RunSeconds(0.5f);
    EXPECT_TRUE(tough.Hits.empty()) << "still preparing";
    world.RunSeconds(0.5f);
    int falling = 0;
    for (auto* shell :
         world.SceneRoot().FindAllBelow<Battle::ViewComponents::VfxLogic::AirStrikeCannonVfx>(Search::InactiveToo)) {
        falling += shell->GetObject().IsActive();
    }
    EXPECT_GT(falling, 0) << "shells rain meanwhile";
    world.RunSeconds(0.8f);
    EXPECT_THAT(tough.Hits, testing::ElementsAre(80, 80, 80, 80, 80));
    EXPECT_THAT(frail.Hits, testing::ElementsAre(80)) << "gone after the first pass";
    EXPECT_TRUE(appearing.Hits.empty()) << "not yet on the field";
    // Unlike the count above, this one takes in inactive shells too, so those already switched off
    // still count.
    int shells = 0;
    for (auto* shell :
         world.SceneRoot().FindAllBelow<Battle::ViewComponents::VfxLogic::AirStrikeCannonVfx>(Search::InactiveToo)) {
        shells += 1;
        (void)shell;
    }
    EXPECT_GE(shells, 3) << "shells rained meanwhile";
    // This reaches 2.8 s after the tap, well past 1.6 + 0.25 = 1.85 s, so a sixth pass would have
    // shown by now.
    world.RunSeconds(1);
    EXPECT_EQ(tough.Hits.size(), 5u);
    EXPECT_FALSE(world.Battle().Get<Services::BattleRules::AirStrikeAbilityBattleRule>().Striking())
        << "over one interval after the last pass";
}

TEST_F(Abilities, TheMemoryKeepsEachIdToOneTypeAndNamesBothTypesWhenAskedForAnother) {
    Testing::LogCapture log;
    System().SaveToMemory<std::string>("note", "left by a shadow");
    // The default of 7 is for an id that was never stored. A stored value of another type gives
    // int's own empty value and a log line instead.
    EXPECT_EQ(System().GetFromMemory<int>("note", 7), 0) << "the type's empty value, not the default";
    EXPECT_EQ(log.Take("Value (id: note) in abilities memory has different type (requested: int, presented: "
                       "basic_string)"),
              1);
    // The first write fixed the id's type, so this one is refused and logged, and the string stays
    // as it was.
    System().SaveToMemory<int>("note", 3);
    EXPECT_EQ(log.Take("Trying to save into memory different typed values (id: note, types: int, basic_string)"), 1);
    EXPECT_EQ(System().GetFromMemory<std::string>("note", ""), "left by a shadow");
    EXPECT_EQ(System().GetFromMemory<int>("unknown", 7), 7);
}

}  // namespace
}  // namespace Game
