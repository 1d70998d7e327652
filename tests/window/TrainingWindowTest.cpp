// A new player's first minute in a real window on a display of its own: the mouse taps the title's start button, the
// game takes the player into Boot Camp, and the mouse on the stick and the keys answer the officer's lessons up to the
// first walker's fall. In Live Fire a click high above the stick answers the reload's "tap to continue".

#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "frame/messages/GameMessages.h"
#include "frame/state/GameStateService.h"
#include "platform/scene/Object.h"
#include "scenarios/tutorial/TutorialService.h"
#include "support/game/GameInWindow.h"
#include "support/game/PassedTutorial.h"
#include "support/platform/TemporaryFolder.h"
#include "support/platform/TestWorld.h"
#include "ui/missions/MissionPopups.h"
#include "ui/tutorial/TutorialHints.h"

namespace Game {
namespace {

using ::Game::UI::Views::MissionStartView;
using ::Game::UI::Views::TutorialTextHintView;
using Testing::VirtualDisplay;

constexpr std::string_view Title = "Cinderfront in Boot Camp";

class TrainingWindow : public Testing::GameInWindow {
protected:
    void SetUp() override {
        if (const auto missing = VirtualDisplay::Missing()) GTEST_SKIP() << *missing;
        StartDisplay();
        Installers::ComposeProject(world, {});
        ASSERT_TRUE(world.LoadScene("PrePreLoader"));
        kills = world.ProjectScope().Get<GameMessenger>().Subscribe<EnemyDestroyedGameEvent>([this] { ++killed; });
        OpenWindow(world, Title);
    }

    bool FramesUntil(const std::function<bool()>& condition, double seconds = 30) {
        return GameInWindow::FramesUntil(condition, seconds);
    }
    std::string Hint() {
        auto* hint = world.Find<TutorialTextHintView>();
        return hint && hint->GetObject().IsActive() ? hint->Data().Body : std::string();
    }
    /// A click on the stick, once it takes touches again.
    void TouchStick() {
        Frames(30);
        Mouse(stick, {"mousedown", "1"});
        Mouse(stick + Vec2(0, 120));
        Mouse(stick, {"mouseup", "1"});
    }

    Testing::TemporaryFolder folder;
    Testing::TestWorld world{[this] {
        WorldSettings settings = Testing::TestSettings();
        settings.DataFolder = folder.Path();
        return settings;
    }()};
    Subscription kills;
    int killed = 0;
    const Vec2 stick{540, 520};
};

TEST_F(TrainingWindow, TheTitlesStartButtonLeadsANewPlayerIntoBootCampAndThroughItsFirstFight) {
    Frames(30);
    Click(*world.SceneRoot().FindNamed("TitleScreen/Start"));
    ASSERT_TRUE(FramesUntil([&] { return world.SceneName() == "Level_Tutorial_01" && Hero(); }, 60))
        << "in " << world.SceneName();
    ASSERT_TRUE(FramesUntil([&] { return world.Find<MissionStartView>() == nullptr; }));

    // The stick's lesson, answered on the stick; then the keys walk the hero up the empty road.
    ASSERT_TRUE(FramesUntil([&] { return Hint() == "tutorial_01_1"; }));
    TouchStick();
    ASSERT_TRUE(FramesUntil([&] { return Hint().empty(); }, 10));
    display->Xdotool({"keydown", "w"});
    const bool reached = FramesUntil([&] { return Hint() == "tutorial_01_2"; }, 60);
    display->Xdotool({"keyup", "w"});
    ASSERT_TRUE(reached) << "the hero stands at z " << Hero()->Position().z;

    // The weapon's reach, answered on the stick once the lesson takes an answer (a player taps again when the first
    // tap came too soon); standing, the hero shoots the walker down by itself.
    for (int tap = 0; tap < 5 && Hint() == "tutorial_01_2"; ++tap) {
        TouchStick();
        FramesUntil([&] { return Hint() != "tutorial_01_2"; }, 2);
    }
    ASSERT_NE(Hint(), "tutorial_01_2") << "the lesson took no tap on the stick";
    ASSERT_TRUE(FramesUntil([&] { return killed == 1; }, 60));
    EXPECT_EQ(world.ProjectScope().Get<GameStateService>().CurrentGameLoadingState().Value(),
              GameStateService::GameLoadingState::Playing);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
}

TEST_F(TrainingWindow, AClickHighAboveTheStickAnswersLiveFiresTapToContinue) {
    ASSERT_TRUE(FramesUntil([&] { return world.ProjectScope().Get<GameStateService>().OnGameLoaded().Value(); }));
    Testing::LoadTutorial(world.ProjectScope(), {"TutorialFirstFight"});
    world.ProjectScope().Get<GameMessenger>().RaiseEvent(StartMissionRequest(std::string("Level_Tutorial_02")));
    ASSERT_TRUE(FramesUntil([&] { return Hint() == "tutorial_04_1"; }, 60)) << "in " << world.SceneName();
    Frames(30);
    // A click held near the top of the screen, far above the stick.
    Mouse({540, 1900}, {"mousedown", "1"});
    Frames(20);
    Mouse({540, 1900}, {"mouseup", "1"});
    const auto& tutorial = world.ProjectScope().Get<Services::TutorialService>();
    ASSERT_TRUE(FramesUntil([&] { return tutorial.IsTutorialPassed("TutorialFightWeaponReload"); }, 2));
    EXPECT_EQ(Hint(), "");
    EXPECT_EQ(world.Clock().Scale(), 1);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace Game
