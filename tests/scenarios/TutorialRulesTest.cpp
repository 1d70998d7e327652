// The tutorial as the game composes it: a new player sent from the menu into the first training mission, stages
// re-armed when the player leaves, the map kept to the training missions, and all of it set aside by the developer's
// switch.

#include <gmock/gmock.h>

#include "frame/messages/GameMessages.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/MissionService.h"
#include "scenarios/tutorial/TutorialService.h"
#include "support/game/MenuWorld.h"
#include "support/platform/TemporaryFolder.h"
#include "ui/missions/MissionPopups.h"
#include "ui/tutorial/TutorialHints.h"

namespace Game::Scenarios::Tutorial {
namespace {

using ::Game::UI::Views::MissionStartView;
using ::Testing::MenuWorld;
using Mode = Services::Common::MissionService::MissionsShowMode;

// Each test calls Open first, since world is empty until then, and stages that should count as
// passed go in through Pass before LoadMenu. The handlers that Open subscribes only write down
// what they hear; the tests compare those records with the state of the world.
class TutorialRules : public testing::Test {
protected:
    // NewPlayer is forced on whatever the caller passes. A second call builds a new world in a new
    // folder but leaves startViews, ui, started and completed as they were.
    void Open(MenuWorld::Options options = {}) {
        options.NewPlayer = true;
        // The old world goes before its folder is replaced, so it does not outlive the files it
        // was given.
        world.reset();
        folder = std::make_unique<Testing::TemporaryFolder>();
        world = std::make_unique<MenuWorld>(folder->Path(), std::move(options));
        GameMessenger& messenger = world->Get<GameMessenger>();
        watching += messenger.Subscribe<ViewShown<MissionStartView>>([this] { ++startViews; });
        watching +=
            messenger.Subscribe<ShowUIRequest>([this](const ShowUIRequest& request) { ui = request.IsEnabled; });
        watching += messenger.Subscribe<TutorialStageStartedEvent>(
            [this](const TutorialStageStartedEvent& event) { started.push_back(event.StageId); });
        watching += messenger.Subscribe<TutorialStageCompletedEvent>(
            [this](const TutorialStageCompletedEvent& event) { completed.push_back(event.StageId); });
    }
    void Pass(std::initializer_list<const char*> stages) {
        for (const char* stage : stages) Tutorial().SetTutorialPassed(stage);
    }
    Services::TutorialService& Tutorial() { return world->Get<Services::TutorialService>(); }
    // The scene's name alone is not enough: the loading state must have reached Playing as well.
    bool Playing(std::string_view scene) {
        return world->SceneName() == scene && world->Get<GameStateService>().CurrentGameLoadingState().Value() ==
                                                  GameStateService::GameLoadingState::Playing;
    }
    // The seconds are a limit and not a fixed wait: the run stops as soon as the scene plays, and
    // the result is false if the time runs out first.
    bool PlayingFor(std::string_view scene, float seconds) {
        return world->RunUntil([&] { return Playing(scene); }, seconds);
    }
    void LoadMenu() { world->Get<Services::Common::SceneLoadService>().LoadScene("Menu"); }
    // Gives an empty string while no hint view is found, so a test can poll it before the first
    // hint is up.
    std::string Hint() {
        auto* hint = world->Find<::Game::UI::Views::TutorialTextHintView>();
        return hint ? hint->Data().Body : std::string();
    }

    std::unique_ptr<Testing::TemporaryFolder> folder;
    std::unique_ptr<MenuWorld> world;
    // Declared after world, so at teardown the subscriptions are dropped before the world whose
    // messenger they belong to.
    Subscriptions watching;
    int startViews = 0;
    // Empty until the first ShowUIRequest, so a comparison with false also proves that a request
    // came.
    std::optional<bool> ui;
    std::vector<std::string> started, completed;
};

TEST_F(TutorialRules, ANewPlayerIsSentFromTheMenuIntoTheFirstTrainingMissionBehindItsStartView) {
    Open();
    LoadMenu();
    ASSERT_TRUE(PlayingFor("Level_Tutorial_01", 10));
    EXPECT_EQ(world->Get<Services::Common::BattleSessionService>().CurrentMissionId(), "Level_Tutorial_01");
    EXPECT_EQ(startViews, 1);
    EXPECT_EQ(ui, false) << "the battle's interface waits for the start view";
    ASSERT_TRUE(world->RunUntil([&] { return Tutorial().TutorialRunning().Value() == "TutorialFirstFight"; }, 1));
    // The interface is expected back once the start view has gone, hence this wait before ui is
    // read again.
    ASSERT_TRUE(world->RunUntil([&] { return !world->Find<MissionStartView>(); }, 10));
    EXPECT_EQ(ui, true);
    EXPECT_THAT(started, testing::ElementsAre("TutorialFirstFight"));
    EXPECT_THAT(world->Logs.TakeProblems(), testing::IsEmpty());
}

TEST_F(TutorialRules, LeavingATrainingMissionReArmsItsStageAndSendsThePlayerBackIntoIt) {
    Open();
    LoadMenu();
    ASSERT_TRUE(PlayingFor("Level_Tutorial_01", 10));
    // The hint proves that the stage is in the middle of its run, so the quit below has a run to
    // cancel.
    ASSERT_TRUE(world->RunUntil([&] { return Hint() == "tutorial_01_1"; }, 10));

    // Quitting from the pause menu while the stick's lesson holds the game.
    world->Get<GameMessenger>().RaiseEvent(ShowMenuSceneRequest());
    // Only the name is awaited, because the menu is just passed through: the stage is still open
    // and sends the player on again.
    ASSERT_TRUE(world->RunUntil([&] { return world->SceneName() == "Menu"; }, 10));
    EXPECT_EQ(world->Clock().Scale(), 1) << "the cancelled run stops time no more";
    ASSERT_TRUE(PlayingFor("Level_Tutorial_01", 10));
    ASSERT_TRUE(world->RunUntil([&] { return Hint() == "tutorial_01_1"; }, 10)) << "the stage begins again";
    // Two starts and no completion: leaving the mission ends the run without passing the stage.
    EXPECT_THAT(started, testing::ElementsAre("TutorialFirstFight", "TutorialFirstFight"));
    EXPECT_THAT(completed, testing::IsEmpty());
    EXPECT_EQ(startViews, 2);
}

TEST_F(TutorialRules, AfterTheFirstFightTheMenuStaysAndItsMapShowsTrainingOrNormalMissions) {
    struct Case {
        std::initializer_list<const char*> passed;
        Mode mode;
    };
    // With the first fight alone passed, the map keeps to training; with TutorialWeaponUpgrade
    // passed too, it turns to normal missions.
    for (const Case& test : {Case{{"TutorialFirstFight"}, Mode::TutorialsOnly},
                             Case{{"TutorialFirstFight", "TutorialWeaponUpgrade"}, Mode::NormalOnly}}) {
        Open();
        // This must come before the menu loads, since a menu entered with the first fight still
        // open sends the player to Level_Tutorial_01.
        Pass(test.passed);
        LoadMenu();
        ASSERT_TRUE(PlayingFor("Menu", 10));
        // One more second gives a late redirect the time to show itself.
        world->RunSeconds(1);
        EXPECT_TRUE(Playing("Menu"));
        EXPECT_EQ(world->Get<Services::Common::MissionService>().ShowMode(), test.mode) << *test.passed.begin();
        // The next Open destroys this world, so the subscriptions to its messenger are dropped
        // while it still exists.
        watching.Clear();
    }
}

TEST_F(TutorialRules, ATrainingMissionStartedFromTheMapShowsOneStartView) {
    Open();
    Pass({"TutorialFirstFight", "TutorialHeroUpgrade"});
    LoadMenu();
    ASSERT_TRUE(PlayingFor("Menu", 10));
    world->Get<GameMessenger>().RaiseEvent(StartMissionRequest("Level_Tutorial_02"));
    ASSERT_TRUE(PlayingFor("Level_Tutorial_02", 10));
    // The count goes up at each showing, so a second view that came up within this half second
    // would make it 2.
    world->RunSeconds(0.5f);
    EXPECT_EQ(startViews, 1);
    EXPECT_EQ(world->Get<Services::Common::BattleSessionService>().CurrentMissionId(), "Level_Tutorial_02");
}

TEST_F(TutorialRules, TheDevelopersSwitchSetsTheTutorialAside) {
    std::string settings = R"({"IgnoreTutors": true})";
    // No stage is passed here, which in the first test leads straight to Level_Tutorial_01. The
    // settings provided through Assets make the difference, and the menu stays.
    Open({.Assets = {{"settings/DebugSettings.json", settings}}});
    LoadMenu();
    ASSERT_TRUE(PlayingFor("Menu", 10));
    world->RunSeconds(2);
    EXPECT_TRUE(Playing("Menu"));
    EXPECT_THAT(started, testing::IsEmpty());
    EXPECT_EQ(world->Get<Services::Common::MissionService>().ShowMode(), Mode::All);
}

}  // namespace
}  // namespace Game::Scenarios::Tutorial
