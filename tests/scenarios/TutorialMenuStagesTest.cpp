/*
 * Plays the tutorial's menu lessons in the composed menu and checks what they leave behind:
 * currencies, levels, heroes, weapons and the order in which stages started. A test names the
 * stages already passed through Begin, gives the player what a lesson waits for, and then either
 * plays the lesson or runs the world to see that it stays away. The fixture's short methods pass
 * on to the lesson driver and the world's services. Derived fixtures change the game's config
 * through the options the world is built with.
 */
#include <gmock/gmock.h>

#include "frame/messages/GameMessages.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemsService.h"
#include "meta/player/PlayerLevelService.h"
#include "platform/canvas/Element.h"
#include "platform/scene/Object.h"
#include "records/GameConfig.h"
#include "scenarios/tutorial/TutorialMenuStages.h"
#include "scenarios/tutorial/TutorialService.h"
#include "support/game/MenuTutorial.h"
#include "support/platform/TemporaryFolder.h"
#include "ui/chests/ChestViews.h"
#include "ui/heroes/HeroViews.h"
#include "ui/items/ItemViews.h"
#include "ui/popups/Popups.h"
#include "ui/rewards/RewardViews.h"
#include "ui/tutorial/TutorialHints.h"

namespace Game::Scenarios::Tutorial {
namespace {

using ::Testing::BattleStagesBeforeTheLevel;
using testing::ElementsAre;
using ::Testing::MenuWorld;

/// The real menu, with the tutorial the game composes.
class MenuStages : public testing::Test {
protected:
    // The options go straight into the world's constructor, which is why a different config needs
    // a derived fixture: when a test body runs, the world already stands.
    explicit MenuStages(MenuWorld::Options options = {}) : world(folder.Path(), std::move(options)) {}

    // Takes the ids of the stages that count as done. It may be called again within a test with a
    // longer list, as the chest's test does.
    void Begin(std::vector<std::string> passed) { lessons.Begin(std::move(passed)); }
    bool Play(const std::string& stage) { return lessons.Play(stage); }
    bool PlayUntil(const std::function<bool()>& done) { return lessons.PlayUntil(done); }
    template <class View>
    View* Shown() {
        return lessons.Shown<View>();
    }
    TutorialService& service() { return lessons.Service(); }
    const std::vector<std::string>& started() const { return lessons.Started(); }
    HeroService& heroes() { return world.Get<HeroService>(); }

    ::Testing::TemporaryFolder folder;
    // Built from the folder's path, so the folder must be declared above it; the lessons in turn
    // are built from the world.
    MenuWorld world;
    ::Testing::MenuTutorial lessons{world};
    // Refers into lessons and so must stay below it. Tests fetch a stage from here to ask CanStart
    // directly.
    Scope& tutorial = lessons.Stages;
    Subscriptions watching;
};

TEST_F(MenuStages, AfterTheFirstFightTheHeroIsUpgradedAndTheNextMissionStarted) {
    int missionsStarted = 0;
    watching += world.Get<GameMessenger>().Subscribe<StartMissionRequest>([&] { ++missionsStarted; });
    world.Give(CurrencyType::Gold, 200);
    world.Give(CurrencyType::XP, 40);
    Begin({"TutorialFirstFight"});

    ASSERT_TRUE(Play("TutorialHeroUpgrade"));
    EXPECT_EQ(heroes().GetSelectedHero()->Level, 2);
    // Less gold is held than was given, so the lesson ends in an upgrade that was paid for.
    EXPECT_EQ(world.Held(CurrencyType::Gold), 100);
    // The last pointer leads to the start button, and following it must send exactly one request.
    EXPECT_EQ(missionsStarted, 1);
    EXPECT_THAT(started(), ElementsAre("TutorialHeroUpgrade"));
    // Every pointer had its target: tab, info button, upgrade, close, tab, start.
    EXPECT_EQ(lessons.Pointers(), 6);
}

TEST_F(MenuStages, TheSecondLevelsKeyOpensTheChestThatPaysForTheRestOfTheMenusLessons) {
    std::vector<std::string> passed = BattleStagesBeforeTheLevel;
    Begin(passed);
    // The 120 XP bring the player to level 2, whose reward is the subject of the first lesson
    // below.
    world.Give(CurrencyType::Gold, 200);
    world.Give(CurrencyType::XP, 120);

    // The level's reward: the key.
    ASSERT_TRUE(Play("TutorialPlayerLevelUp"));
    EXPECT_EQ(world.Held(CurrencyType::RareChestKey), 1);

    // The key buys the tutorial's chest, which brings scrap, gold, the second hero and a weapon for him.
    ASSERT_TRUE(Play("TutorialOpenChest"));
    EXPECT_EQ(world.Held(CurrencyType::RareChestKey), 0);
    EXPECT_EQ(world.Held(CurrencyType::Scrap), 20);
    // The list also holds heroes not yet owned, so its size does not show what the chest brought;
    // IsEnabled on the second hero does.
    ASSERT_EQ(heroes().HeroesList().size(), 3u);
    EXPECT_TRUE(heroes().HeroesList()[1]->IsEnabled().Value());

    // The weapon's upgrade leaves its details open; the next lesson waits until they are closed.
    ASSERT_TRUE(Play("TutorialWeaponUpgrade"));
    EXPECT_EQ(world.Get<ItemsService>().ItemsList().front()->Level.Value(), 2);
    auto* details = Shown<ItemInfoPopupView>();
    ASSERT_NE(details, nullptr);
    // Two seconds give a following lesson time to start too early.
    world.RunSeconds(2);
    EXPECT_EQ(service().ActiveTutorial(), nullptr);
    world.Tap(*details->GetObject().FindNamed("Close"));

    ASSERT_TRUE(Play("TutorialNewHeroSelect"));
    EXPECT_EQ(heroes().Selected().Value(), heroes().HeroesList()[1]->Id());

    ASSERT_TRUE(Play("TutorialNewWeaponAssign"));
    // Read after the lessons, the selected hero is the second one. Following his weapon's id to
    // the item shows that the weapon was assigned to him and not merely owned.
    const HeroService::Hero second = heroes().GetSelectedHero();
    const auto weapon = world.Get<ItemsService>().GetItemById(second->CurrentWeaponItemId());
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->ClassId(), "GrenadeLauncher");
    EXPECT_THAT(started(), ElementsAre("TutorialPlayerLevelUp", "TutorialOpenChest", "TutorialWeaponUpgrade",
                                       "TutorialNewHeroSelect", "TutorialNewWeaponAssign"));
}

// Empties the reward id of level 2 in the config, so that reaching the level brings nothing to
// collect.
class MenuStagesWithoutLevelReward : public MenuStages {
protected:
    MenuStagesWithoutLevelReward()
        : MenuStages({.EditConfig = [](GameConfig& config) {
              for (PlayerLevelSettings& level : config.PlayerLevelSettings)
                  if (level.Id == 2) level.RewardId.clear();
          }}) {}
};

TEST_F(MenuStagesWithoutLevelReward, ALevelWithoutARewardBlocksNothing) {
    Begin(BattleStagesBeforeTheLevel);
    world.Give(CurrencyType::XP, 120);
    world.RunSeconds(1);
    // The level must have been reached, or the empty list of started stages would prove nothing.
    EXPECT_EQ(world.Get<::Game::Services::Common::PlayerLevelService>().CurrentPlayerLevel().Value(), 2);
    EXPECT_TRUE(started().empty());
}

TEST_F(MenuStages, TheHerosUpgradeIsNotTaughtOnceASecondHeroIsOwned) {
    world.Give(CurrencyType::Gold, 200);
    // Given before Begin, so the second hero is already there when the tutorial starts looking for
    // a stage.
    heroes().HeroesList()[1]->AddCards(1);
    Begin({"TutorialFirstFight"});
    world.RunSeconds(1);
    EXPECT_FALSE(tutorial.Get<TutorialHeroUpgrade>().CanStart());
}

TEST_F(MenuStages, TheChestWaitsForTheLevelsLessonAndForAnOpenPopup) {
    // A copy, because the list is extended further down and the shared one must stay unchanged for
    // the other tests.
    std::vector<std::string> passed = BattleStagesBeforeTheLevel;
    Begin(passed);
    // The key alone is not enough while "TutorialPlayerLevelUp" is missing from the passed stages.
    world.Give(CurrencyType::RareChestKey, 1);
    world.RunSeconds(1);
    EXPECT_FALSE(tutorial.Get<TutorialOpenChest>().CanStart());

    // The key is taken back before the level's lesson counts as passed; otherwise the chest's
    // lesson could start before the settings are open. It is given again only once the popup
    // stands in the way.
    world.Give(CurrencyType::RareChestKey, -1);
    passed.push_back("TutorialPlayerLevelUp");
    Begin(passed);
    world.Tap("Interface/TopBar/Settings");
    world.RunSeconds(1);
    auto* settings = Shown<SettingsView>();
    ASSERT_NE(settings, nullptr);
    world.Give(CurrencyType::RareChestKey, 1);
    world.RunSeconds(1);
    EXPECT_TRUE(started().empty());
    // With key and level lesson in place, the open popup was the last obstacle, so closing it is
    // enough to start the stage.
    world.Tap(*settings->GetObject().FindNamed("Done"));
    world.RunSeconds(1);
    EXPECT_THAT(started(), ElementsAre("TutorialOpenChest"));
}

/// Level 2 pays gems, which none of the level lesson's sources tells of.
class MenuStagesPayingGems : public MenuStages {
protected:
    MenuStagesPayingGems()
        : MenuStages({.EditConfig = [](GameConfig& config) {
              // Only what the reward pays is changed. The level still has a reward, so its popup
              // still appears and can be collected.
              for (RewardSettings& reward : config.RewardSettings)
                  if (reward.Id == "level_2") reward.ItemId = "Gems";
          }}) {}
};

TEST_F(MenuStagesPayingGems, TheLevelLessonDoesNotStartOnceItsPopupHasBeenCollected) {
    Begin(BattleStagesBeforeTheLevel);
    auto& stage = tutorial.Get<TutorialPlayerLevelUp>();
    // Holding the lessons lets CanStart be read before and after the popup is collected. Without
    // it the stage, ready while the popup is shown, would start by itself.
    lessons.Hold(true);
    world.Give(CurrencyType::XP, 120);
    world.RunSeconds(0.5f);
    EXPECT_TRUE(stage.CanStart());
    auto* popup = Shown<CollectRewardsView>();
    ASSERT_NE(popup, nullptr);
    world.Tap(*popup->GetObject().FindNamed("Panel/Get"));
    world.RunSeconds(1);
    ASSERT_EQ(Shown<CollectRewardsView>(), nullptr);
    EXPECT_FALSE(stage.CanStart());
    // From here a ready stage would start on its own, so the empty list confirms what CanStart
    // said.
    lessons.Hold(false);
    world.RunSeconds(0.5f);
    EXPECT_TRUE(started().empty());
}

TEST_F(MenuStages, TheWeaponLessonPassesAtOnceWhenTheSelectedHeroCannotCarryTheNewWeapon) {
    // The earlier stages count as passed without having been played, so the second hero was not
    // selected by them, and the hero selected now cannot carry the launcher.
    std::vector<std::string> passed = BattleStagesBeforeTheLevel;
    passed.insert(passed.end(),
                  {"TutorialPlayerLevelUp", "TutorialOpenChest", "TutorialWeaponUpgrade", "TutorialNewHeroSelect"});
    Begin(passed);
    const ItemConfig* launcher =
        world.Get<GameConfigService>().Config().GetElement<ItemConfig>("GrenadeLauncher_Common_1");
    ASSERT_NE(launcher, nullptr);
    world.Get<ItemsService>().AddNew(launcher, false);
    // Each step takes a frame, skipped or not.
    world.RunSeconds(1.5f);
    // The stage is passed, yet no pointer was shown and no speech is left: its steps were skipped,
    // not held back.
    EXPECT_TRUE(service().IsTutorialPassed("TutorialNewWeaponAssign"));
    EXPECT_EQ(lessons.Pointers(), 0);
    EXPECT_EQ(Shown<TutorialBigSpeechView>(), nullptr);
}

TEST_F(MenuStages, AtTheLastHeroTheHeroLessonLeavesThePlayerFreeToPageBack) {
    std::vector<std::string> passed = BattleStagesBeforeTheLevel;
    passed.insert(passed.end(), {"TutorialPlayerLevelUp", "TutorialOpenChest", "TutorialWeaponUpgrade"});
    Begin(passed);
    world.OpenTab("hero");
    Object& screen = Shown<HeroesViewPanel>()->GetObject();
    // Two pages lead from the first of the three heroes to the last, where the button for the next
    // one is hidden.
    for (int page = 0; page < 2; ++page) {
        world.Tap(*screen.FindNamed("button_next_hero"));
        world.RunSeconds(0.6f);
    }
    ASSERT_FALSE(screen.FindNamed("button_next_hero")->IsActive());

    // Counting begins after the tab was opened by hand, so that opening is left out. The
    // comparison adds 1 for a "hero" request and 0 for another screen.
    int heroTabs = 0;
    watching += world.Get<GameMessenger>().Subscribe<SelectScreenRequest>(
        [&](const SelectScreenRequest& request) { heroTabs += request.Param == "hero"; });
    // The card makes the second hero available, and with him the lesson, while the last hero is on
    // show.
    heroes().HeroesList()[1]->AddCards(1);
    ASSERT_TRUE(PlayUntil([&] { return heroTabs > 0; }));
    world.RunSeconds(1);
    // No finger on the hidden arrow, and no mask round it: the other arrow pages back.
    EXPECT_EQ(lessons.Pointers(), 1);
    // Pages back from the third hero to the second, the one the lesson wants selected, so that
    // Play can bring the stage to its end.
    world.Tap(*screen.FindNamed("Prev"));
    ASSERT_TRUE(Play("TutorialNewHeroSelect"));
    EXPECT_EQ(heroes().Selected().Value(), heroes().HeroesList()[1]->Id());
}

}  // namespace
}  // namespace Game::Scenarios::Tutorial
