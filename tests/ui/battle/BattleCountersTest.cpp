/*
 * The battle's overlay is checked against events and units: health bars, the kill panel of a zone,
 * the enemy and coin counters, and the arrows at the screen's edge. The fixture loads a level
 * whose spawn data gives one zone a fixed number of enemies, then waits for the hero. Tests raise
 * spawn, death and coin events on the battle bus themselves, so the counters are driven without
 * real spawning. The last test uses the battle's own scene to check a hint arrow that moves while
 * the game is paused.
 */
#include <gmock/gmock.h>

#include "battle/registries/EnemyKillRegistryService.h"
#include "frame/messages/BattleMessages.h"
#include "frame/time/TimeScaleService.h"
#include "frame/views/ViewService.h"
#include "platform/canvas/Element.h"
#include "platform/canvas/Label.h"
#include "support/game/BattleWorld.h"
#include "ui/battle/BattleCounters.h"
#include "ui/battle/BattlePopups.h"
#include "ui/battle/HealthBars.h"
#include "ui/widgets/Widgets.h"

namespace Game {
namespace {

using testing::IsEmpty;

// Zone "z" waits for the five enemies of trigger "gate"; zone "empty" counts nothing.
constexpr const char* Counts = R"({
    "SpawnTriggerConfigs": [{"Id": "gate", "SpawnRequestIds": ["gate_a"]}],
    "SpawnRequestConfigs": [{"Id": "gate_a", "WaveSpawnConditionInfos": [{"WaveSpawnInfoId": "gate_w"}]}],
    "WaveSpawnInfos": [{"Id": "gate_w", "Quantity": 5}]})";

// The installers find their objects by path, so the names in children must match those given in
// components. The gate carries the zone id z and the trigger id gate, and this pair links the zone
// to the five enemies in Counts.
constexpr const char* Level = R"({
    "components": {
      "BattleSceneInstaller": {"camera3d": "Camera", "camera2d": "Interface", "canvas": "Overlay",
                               "heroSpawnPoint": "Spawn"},
      "ControlInstaller": {"uiJoystick": "Overlay/MoveJoystick"},
      "UiInstaller": {"enemyBarTemplate": "EnemyHealthBar", "heroBarTemplate": "HeroHealthBar",
                      "healthBarRoot": "Overlay/HealthBars"}},
    "children": [
      {"name": "Camera", "position": [0, 16, -10], "rotation": [51, 0, 0], "components": {"Camera": {}}},
      {"name": "Interface", "components": {"Camera": {"screenSpace": true}}},
      {"name": "Overlay", "extends": "BattleOverlay"},
      {"name": "Spawn"},
      {"name": "Gate", "components": {"EnemySpawnTrigger": {"id": "gate", "triggerZoneId": "z"}}},
      {"name": "Zone", "components": {"ZoneController": {"id": "z", "logic": "All",
          "unlockConditionConfigs": [{"Type": "KillEnemiesByAddress", "TargetId": "z"}]}}},
      {"name": "Empty", "components": {"ZoneController": {"id": "empty", "logic": "All"}}}]})";

struct BattleCounters : testing::Test {
    BattleCounters() {
        // The level must be loaded before the hero can be waited for. Tests rely on the hero being
        // there, as the first one expects exactly one bar at its start.
        world.LoadSceneJson(Level);
        world.WaitForHero();
    }
    Object& Named(std::string_view path) { return *world.SceneRoot().FindNamed(path); }
    std::string Text(std::string_view path) { return Named(path).Get<Label>().Text(); }
    std::vector<HealthBar*> Bars() { return Named("Overlay/HealthBars").FindAllBelow<HealthBar>(); }
    // The three ids repeat those in Counts, so that a kill of this unit can be credited to the
    // gate's wave and through it to zone z.
    Testing::TestUnit& Enemy() {
        Testing::TestUnit& enemy = world.SpawnUnit();
        enemy.TriggerId = "gate";
        enemy.RequestId = "gate_a";
        enemy.WaveId = "gate_w";
        return enemy;
    }

    // Built before the constructor's body runs, so the spawn data is already in place when the
    // level loads.
    Testing::BattleWorld world{{{"config/spawns/TestCounts.json", Counts}}};
};

TEST_F(BattleCounters, EachUnitGetsABarThatFollowsItsHealthAndGoesWhenItDies) {
    ASSERT_EQ(Bars().size(), 1u) << "the hero's";
    Testing::TestUnit& enemy = Enemy();
    enemy.Place = {2, 0, 4};
    // A bar answers to this event and not to the creation of the unit, so the place is set first.
    // One frame is run before the bars are counted.
    world.BattleBus().RaiseEvent(EnemySpawnCompletedEvent(&enemy));
    world.RunFrames(1);
    ASSERT_EQ(Bars().size(), 2u);
    // The hero's bar was there first and is found at index 0; the enemy's comes after it.
    HealthBar& bar = *Bars()[1];
    auto& fill = bar.GetObject().Get<::Game::UI::Elements::FilledProgressBar>();
    EXPECT_FLOAT_EQ(fill.Target(), 1);

    // 30 damage takes the fill from 1 to 0.7, so the unit starts with 100 health. It is the bar's
    // target that is read, and that changes with no frame run.
    enemy.TakeDamage({.Damage = 30}, enemy.Place, nullptr);
    EXPECT_FLOAT_EQ(fill.Target(), 0.7f);
    EXPECT_EQ(Bars()[0]->GetObject().FindNamed("View/Health")->Get<Label>().Text(),
              std::to_string(world.Units().PlayerHero().Value()->Health().Value()))
        << "the hero's";

    // Over the unit's head on the screen, and it moves with the unit.
    const Vec2 first = bar.GetObject().Get<Element>().ScreenRect().Center();
    enemy.Place = {-2, 0, 4};
    world.RunFrames(2);
    const Vec2 second = bar.GetObject().Get<Element>().ScreenRect().Center();
    // Going from x 2 to x -2 in the world must move the bar more than 50 to the left on the
    // screen, not just by a rounding error.
    EXPECT_LT(second.x, first.x - 50);

    // Far more than the 70 health left, so the unit dies and only the hero's bar remains a frame
    // later.
    enemy.TakeDamage({.Damage = 500}, enemy.Place, nullptr);
    world.RunFrames(1);
    EXPECT_EQ(Bars().size(), 1u);
    EXPECT_THAT(world.Logs.TakeProblems(), IsEmpty());
}

TEST_F(BattleCounters, TheZonePanelCountsKillsOfTheZoneAndSlidesOutAtTheLast) {
    Object& panel = Named("Overlay/ZoneKills/Panel");
    EXPECT_FALSE(panel.IsSwitchedOn());
    world.BattleBus().RaiseEvent(ZoneChangeStateRequestEvent("empty", Zones::ZoneState::Activated));
    world.RunFrames(1);
    EXPECT_FALSE(panel.IsSwitchedOn()) << "a zone that counts nothing shows no panel";

    world.BattleBus().RaiseEvent(ZoneChangeStateRequestEvent("z", Zones::ZoneState::Activated));
    // Gives the panel time to slide in before its state and text are read.
    world.RunSeconds(0.6f);
    EXPECT_TRUE(panel.IsSwitchedOn());
    EXPECT_EQ(Text("Overlay/ZoneKills/Panel/Count"), "0/5");
    Testing::TestUnit& enemy = Enemy();
    // The same unit is reported dead four times, as the panel counts events and not different
    // units. That makes 4/5 and a bar target of 0.8.
    for (int kill = 0; kill < 4; ++kill) world.BattleBus().RaiseEvent(EnemyDestroyedEvent(&enemy));
    EXPECT_EQ(Text("Overlay/ZoneKills/Panel/Count"), "4/5");
    EXPECT_FLOAT_EQ(Named("Overlay/ZoneKills/Panel/Bar").Get<::Game::UI::Elements::FilledProgressBar>().Target(), 0.8f);
    // A full second with one kill missing shows that the panel leaves because of the last kill and
    // not after some time.
    world.RunSeconds(1);
    EXPECT_TRUE(panel.IsSwitchedOn());
    // The fifth kill changes the text at once, while the panel is switched off only after its
    // slide, within 0.6 s.
    world.BattleBus().RaiseEvent(EnemyDestroyedEvent(&enemy));
    EXPECT_EQ(Text("Overlay/ZoneKills/Panel/Count"), "5/5");
    world.RunSeconds(0.6f);
    EXPECT_FALSE(panel.IsSwitchedOn()) << "it slid out";
}

TEST_F(BattleCounters, TheFieldCounterFollowsAppearancesAndDeathsAndTheCoinsTheGold) {
    EXPECT_EQ(Text("Overlay/EnemyCounter/Count"), "0");
    Testing::TestUnit& enemy = Enemy();
    // Three appearances less one death leave 2 on the field; again one unit stands in for all of
    // them.
    for (int spawn = 0; spawn < 3; ++spawn) world.BattleBus().RaiseEvent(EnemySpawnCompletedEvent(&enemy));
    world.BattleBus().RaiseEvent(EnemyDestroyedEvent(&enemy));
    EXPECT_EQ(Text("Overlay/EnemyCounter/Count"), "2");
    // The label adds up the amounts, 5 and 20 to 25, and does not count the coins picked up.
    world.BattleBus().RaiseEvent(CoinCollectedEvent(5));
    world.BattleBus().RaiseEvent(CoinCollectedEvent(20));
    EXPECT_EQ(Text("Overlay/CoinsCounter/Count"), "25");
}

TEST_F(BattleCounters, ArrowsPointAtEnemiesOffTheScreenAndSlideAlongTheirEdge) {
    Object& left = Named("Overlay/DangerArrows/Left");
    Object& rightTop = Named("Overlay/DangerArrows/RightTop");
    EXPECT_FALSE(left.IsSwitchedOn());
    Testing::TestUnit& enemy = Enemy();
    // Far to the left but not far up the street, so only the left edge is crossed and the corner
    // arrow stays off.
    enemy.Place = {-40, 0, 6};
    world.BattleBus().RaiseEvent(EnemySpawnStartedEvent(&enemy));
    world.BattleBus().RaiseEvent(EnemySpawnCompletedEvent(&enemy));
    world.RunFrames(12);
    ASSERT_TRUE(left.IsSwitchedOn());
    EXPECT_FALSE(rightTop.IsSwitchedOn());
    const Rect screen = Named("Overlay").Get<Element>().ScreenRect();
    const Rect arrow = left.Get<Element>().ScreenRect();
    EXPECT_NEAR(arrow.X, screen.X, 2) << "it sits on the left edge";
    const float firstY = arrow.Center().y;

    enemy.Place = {-40, 0, 14};  // Farther up the street: the arrow slides up, not jumps.
    // Caught early in the move: the arrow is already above its first place, and 0.6 s later it
    // must be more than 5 higher still. An arrow that jumped would have nothing left to travel.
    world.RunFrames(11);
    const float sliding = left.Get<Element>().ScreenRect().Center().y;
    world.RunSeconds(0.6f);
    const float settled = left.Get<Element>().ScreenRect().Center().y;
    EXPECT_GT(sliding, firstY);
    EXPECT_GT(settled, sliding + 5);

    // To the right and far up the street at once, so the right and top edges are both crossed and
    // the left arrow must go out.
    enemy.Place = {40, 0, 200};
    world.RunFrames(11);
    EXPECT_FALSE(left.IsSwitchedOn());
    EXPECT_TRUE(rightTop.IsSwitchedOn()) << "beyond two edges it counts for their corner";
}

TEST(WayOnArrow, RisesQuicklyFallsSlowlyAndBobsOnWhilePaused) {
    using ::Game::UI::Views::ArrowDirectionHintView;
    Testing::BattleWorld world;
    world.LoadBattle();
    // Paused before the hint is shown, so all of its movement has to run on time that the pause
    // does not stop.
    world.Project<Services::TimeScaleService>().Pause();
    auto show = [&world] {
        return world.Project<ViewService>().ShowView<ArrowDirectionHintView>(std::function<void()>(),
                                                                             GameConstants::HudViewHolder);
    };
    ArrowDirectionHintView* hint = show();
    ASSERT_NE(hint, nullptr);
    Element& arrow = hint->GetObject().FindNamed("Arrow")->Get<Element>();
    // Read before any time runs, so it is the height from which every lap starts.
    const float rest = arrow.Position().y;
    // Half of each 0.6 s leg: three quarters of the 100 up on the way up, a quarter of it off on the way down.
    world.RunSeconds(0.3f);
    // Halfway up, a rise that slows down has covered 1 - 0.5 * 0.5 = 0.75 of the 100. At 0.9 s,
    // halfway down, a fall that speeds up has lost only 0.5 * 0.5 = 0.25, which leaves 75 again.
    // At 1.2 s the lap is complete.
    EXPECT_NEAR(arrow.Position().y - rest, 75, 4);
    world.RunSeconds(0.6f);
    EXPECT_NEAR(arrow.Position().y - rest, 75, 4);
    world.RunSeconds(0.3f);
    EXPECT_NEAR(arrow.Position().y - rest, 0, 4) << "a lap ends where it began";

    // Unlike the popups, the hint is switched off within the call, with no time run for a hide.
    hint->Hide();
    EXPECT_FALSE(hint->GetObject().IsSwitchedOn());
    ASSERT_EQ(show(), hint) << "the pool hands the same arrow out again";
    // Compared much more closely than the 4 allowed above, so a reused arrow must be put back to
    // its start and not carry on from where it was hidden.
    EXPECT_FLOAT_EQ(arrow.Position().y, rest) << "and it starts from rest";
}

}  // namespace
}  // namespace Game
