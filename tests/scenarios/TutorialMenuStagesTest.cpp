#include <gmock/gmock.h>

#include "frame/GameConstants.h"
#include "frame/messages/GameMessages.h"
#include "frame/tutorial/ITutorialProgress.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemsService.h"
#include "meta/player/PlayerLevelService.h"
#include "platform/canvas/Element.h"
#include "platform/scene/Object.h"
#include "records/GameConfig.h"
#include "records/PlayerData.h"
#include "scenarios/tutorial/TutorialMenuStages.h"
#include "scenarios/tutorial/TutorialService.h"
#include "support/game/MenuWorld.h"
#include "support/platform/TemporaryFolder.h"
#include "ui/chests/ChestViews.h"
#include "ui/heroes/HeroViews.h"
#include "ui/items/ItemViews.h"
#include "ui/rewards/RewardViews.h"
#include "ui/tutorial/TutorialHints.h"

namespace Game::Scenarios::Tutorial {
namespace {

using testing::ElementsAre;
using ::Testing::MenuWorld;

/// What the menu asks of the tutorial, answered by the service under test once it is there.
class ForwardedProgress final : public ITutorialProgress {
public:
    void Follow(ITutorialProgress& target) {
        _target = &target;
        _relay = target.OnTutorialFinished().Subscribe([this](const std::string& id) { _finished.Emit(id); });
    }
    bool IsTutorialPassed(const std::string& id) const override { return !_target || _target->IsTutorialPassed(id); }
    const Property<std::string>& TutorialRunning() const override {
        return _target ? _target->TutorialRunning() : _running;
    }
    const Stream<std::string>& OnTutorialFinished() const override { return _finished; }

private:
    ITutorialProgress* _target = nullptr;
    Property<std::string> _running;
    Stream<std::string> _finished;
    Subscription _relay;
};

/// Runs the first stage that may start, one at a time, and marks it passed when it ends.
class StageRunner final : public Ticker {
public:
    explicit StageRunner(TutorialService& service) : _service(service) {}

    void Tick() override {
        if (Paused || !_service.CanStartScenarios()) return;
        if (!_service.ActiveTutorial()) _service.InitActiveTutorial();
        ITutorialScenario* active = _service.ActiveTutorial();
        if (!active || active->IsRunning()) return;
        Started.push_back(active->Id());
        _run = active->Run([this, active] {
            if (_service.ActiveTutorial() != active) return;
            _service.SetActiveTutorialPassed();
            active->Dispose();
            _service.ClearActiveTutorial();
        });
    }

    std::vector<std::string> Started;
    bool Paused = false;

private:
    TutorialService& _service;
    Subscription _run;
};

const std::vector<std::string> BattleStagesBeforeTheLevel = {"TutorialFirstFight", "TutorialHeroUpgrade",
                                                             "TutorialFightWeaponReload", "TutorialFightAbilityFill",
                                                             "TutorialFightAbilityUse"};

/// The real menu with the six menu stages under a scope of their own, played by a player who taps only where the
/// finger points, anywhere while the officer speaks, and the open chest's own face.
class MenuStages : public testing::Test {
protected:
    explicit MenuStages(MenuWorld::Options options = {}) : world(Made(folder, std::move(options))) {
        tutorial.Add<TutorialContext>();
        tutorial.Add<TutorialHeroUpgrade>().As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
        tutorial.Add<TutorialPlayerLevelUp>().As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
        tutorial.Add<TutorialOpenChest>().As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
        tutorial.Add<TutorialWeaponUpgrade>().As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
        tutorial.Add<TutorialNewHeroSelect>().As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
        tutorial.Add<TutorialNewWeaponAssign>().As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
        tutorial.Add<TutorialScenariosProvider>();
        tutorial.Add<TutorialService>().Eager();
        tutorial.Add<StageRunner>();
        tutorial.Start();
        watching += world.Get<GameMessenger>().Subscribe<TutorialShowFingerOnRectRequest>(
            [this](const TutorialShowFingerOnRectRequest& request) {
                pointedAt = request.ScreenRect;
                ++pointers;
            });
        watching += world.Get<GameMessenger>().Subscribe<TutorialFadeRequest>(
            [this](const TutorialFadeRequest& request) { masks.push_back(request.TargetInfos.size()); });
    }

    static MenuWorld Made(::Testing::TemporaryFolder& folder, MenuWorld::Options options) {
        options.Bind = [](Scope& scope) { scope.Add<ForwardedProgress>().As<ITutorialProgress>(); };
        return MenuWorld(folder.Path(), std::move(options));
    }

    /// The profile has loaded with these stages passed; the menu comes up again to ask the tutorial anew.
    void Begin(std::vector<std::string> passed) {
        world.Get<ForwardedProgress>().Follow(service());
        PlayerData data;
        data.TutorialPassed = std::move(passed);
        service().LoadPlayerData(data);
        for (IPlayerDataLoadCompleteHandler* stage : tutorial.GetAll<IPlayerDataLoadCompleteHandler>())
            stage->OnPlayerDataLoaded();
        world.Go(GameConstants::MenuSceneName);
    }

    template <class View>
    View* Shown() {
        for (View* view : world.FindAll<View>()) {
            if (view->GetObject().IsActive()) return view;
        }
        return nullptr;
    }

    /// Plays until the stage has passed; false when it has not within the time.
    bool Play(const std::string& stage, float seconds = 60) {
        return PlayUntil([&] { return service().IsTutorialPassed(stage); }, seconds);
    }
    bool PlayUntil(const std::function<bool()>& done, float seconds = 60) {
        int tapped = pointers;
        for (float played = 0; played < seconds; played += 0.1f) {
            if (done()) return true;
            if (auto* speech = Shown<TutorialBigSpeechView>()) {
                world.RunSeconds(0.4f);
                world.Tap(*speech->GetObject().FindNamed("Bubble"));
            } else if (pointers > tapped && Shown<TutorialFingerArrowView>()) {
                // Popups take a third of a second to open; touches pass once the finger has settled.
                world.RunSeconds(0.4f);
                tapped = pointers;
                ::Testing::TapAt(world, pointedAt.Center());
            } else if (auto* chest = Shown<ChestOpenView>()) {
                world.RunSeconds(0.6f);
                world.Tap(*chest->GetObject().FindNamed("Next"));
            }
            world.RunSeconds(0.1f);
        }
        return done();
    }

    TutorialService& service() { return tutorial.Get<TutorialService>(); }
    StageRunner& runner() { return tutorial.Get<StageRunner>(); }
    HeroService& heroes() { return world.Get<HeroService>(); }

    ::Testing::TemporaryFolder folder;
    MenuWorld world;
    Scope tutorial{world.GetScheduler(), &world.ProjectScope()};
    Subscriptions watching;
    Rect pointedAt;
    int pointers = 0;
    /// The number of holes of each mask asked for.
    std::vector<size_t> masks;
};

TEST_F(MenuStages, AfterTheFirstFightTheHeroIsUpgradedAndTheNextMissionStarted) {
    int missionsStarted = 0;
    watching += world.Get<GameMessenger>().Subscribe<StartMissionRequest>([&] { ++missionsStarted; });
    world.Give(CurrencyType::Gold, 200);
    world.Give(CurrencyType::XP, 40);
    Begin({"TutorialFirstFight"});

    ASSERT_TRUE(Play("TutorialHeroUpgrade"));
    EXPECT_EQ(heroes().GetSelectedHero()->Level, 2);
    EXPECT_EQ(world.Held(CurrencyType::Gold), 100);
    EXPECT_EQ(missionsStarted, 1);
    EXPECT_THAT(runner().Started, ElementsAre("TutorialHeroUpgrade"));
    // Every pointer had its target: tab, info button, upgrade, close, tab, start.
    EXPECT_EQ(pointers, 6);
}

TEST_F(MenuStages, TheSecondLevelsKeyOpensTheChestThatPaysForTheRestOfTheMenusLessons) {
    std::vector<std::string> passed = BattleStagesBeforeTheLevel;
    Begin(passed);
    world.Give(CurrencyType::Gold, 200);
    world.Give(CurrencyType::XP, 120);

    // The level's reward: the key.
    ASSERT_TRUE(Play("TutorialPlayerLevelUp"));
    EXPECT_EQ(world.Held(CurrencyType::RareChestKey), 1);

    // The key buys the tutorial's chest, which brings scrap, gold, the second hero and a weapon for him.
    ASSERT_TRUE(Play("TutorialOpenChest"));
    EXPECT_EQ(world.Held(CurrencyType::RareChestKey), 0);
    EXPECT_EQ(world.Held(CurrencyType::Scrap), 20);
    ASSERT_EQ(heroes().HeroesList().size(), 3u);
    EXPECT_TRUE(heroes().HeroesList()[1]->IsEnabled().Value());

    // The weapon's upgrade leaves its details open; the next lesson waits until they are closed.
    ASSERT_TRUE(Play("TutorialWeaponUpgrade"));
    EXPECT_EQ(world.Get<ItemsService>().ItemsList().front()->Level.Value(), 2);
    auto* details = Shown<ItemInfoPopupView>();
    ASSERT_NE(details, nullptr);
    world.RunSeconds(2);
    EXPECT_EQ(service().ActiveTutorial(), nullptr);
    world.Tap(*details->GetObject().FindNamed("Close"));

    ASSERT_TRUE(Play("TutorialNewHeroSelect"));
    EXPECT_EQ(heroes().Selected().Value(), heroes().HeroesList()[1]->Id());

    ASSERT_TRUE(Play("TutorialNewWeaponAssign"));
    const HeroService::Hero second = heroes().GetSelectedHero();
    const auto weapon = world.Get<ItemsService>().GetItemById(second->CurrentWeaponItemId());
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->ClassId(), "GrenadeLauncher");
    EXPECT_THAT(runner().Started, ElementsAre("TutorialPlayerLevelUp", "TutorialOpenChest", "TutorialWeaponUpgrade",
                                              "TutorialNewHeroSelect", "TutorialNewWeaponAssign"));
}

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
    EXPECT_EQ(world.Get<::Game::Services::Common::PlayerLevelService>().CurrentPlayerLevel().Value(), 2);
    EXPECT_TRUE(runner().Started.empty());
}

/// Level 2 pays gems, which none of the level lesson's sources tells of.
class MenuStagesPayingGems : public MenuStages {
protected:
    MenuStagesPayingGems()
        : MenuStages({.EditConfig = [](GameConfig& config) {
              for (RewardSettings& reward : config.RewardSettings)
                  if (reward.Id == "level_2") reward.ItemId = "Gems";
          }}) {}
};

TEST_F(MenuStagesPayingGems, TheLevelLessonDoesNotStartOnceItsPopupHasBeenCollected) {
    Begin(BattleStagesBeforeTheLevel);
    auto& stage = tutorial.Get<TutorialPlayerLevelUp>();
    runner().Paused = true;
    world.Give(CurrencyType::XP, 120);
    world.RunSeconds(0.5f);
    EXPECT_TRUE(stage.CanStart());
    auto* popup = Shown<CollectRewardsView>();
    ASSERT_NE(popup, nullptr);
    world.Tap(*popup->GetObject().FindNamed("Panel/Get"));
    world.RunSeconds(1);
    ASSERT_EQ(Shown<CollectRewardsView>(), nullptr);
    EXPECT_FALSE(stage.CanStart());
    runner().Paused = false;
    world.RunSeconds(0.5f);
    EXPECT_TRUE(runner().Started.empty());
}

TEST_F(MenuStages, TheWeaponLessonPassesAtOnceWhenTheSelectedHeroCannotCarryTheNewWeapon) {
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
    EXPECT_TRUE(service().IsTutorialPassed("TutorialNewWeaponAssign"));
    EXPECT_EQ(pointers, 0);
    EXPECT_EQ(Shown<TutorialBigSpeechView>(), nullptr);
}

TEST_F(MenuStages, AtTheLastHeroTheHeroLessonLeavesThePlayerFreeToPageBack) {
    std::vector<std::string> passed = BattleStagesBeforeTheLevel;
    passed.insert(passed.end(), {"TutorialPlayerLevelUp", "TutorialOpenChest", "TutorialWeaponUpgrade"});
    Begin(passed);
    world.OpenTab("hero");
    Object& screen = Shown<HeroesViewPanel>()->GetObject();
    for (int page = 0; page < 2; ++page) {
        world.Tap(*screen.FindNamed("button_next_hero"));
        world.RunSeconds(0.6f);
    }
    ASSERT_FALSE(screen.FindNamed("button_next_hero")->IsActive());

    int heroTabs = 0;
    watching += world.Get<GameMessenger>().Subscribe<SelectScreenRequest>(
        [&](const SelectScreenRequest& request) { heroTabs += request.Param == "hero"; });
    heroes().HeroesList()[1]->AddCards(1);
    ASSERT_TRUE(PlayUntil([&] { return heroTabs > 0; }));
    world.RunSeconds(1);
    // No finger on the hidden arrow, and no mask round it: the other arrow pages back.
    EXPECT_EQ(pointers, 1);
    world.Tap(*screen.FindNamed("Prev"));
    ASSERT_TRUE(Play("TutorialNewHeroSelect"));
    EXPECT_EQ(heroes().Selected().Value(), heroes().HeroesList()[1]->Id());
}

}  // namespace
}  // namespace Game::Scenarios::Tutorial
