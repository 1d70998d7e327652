// The battle half of the tutorial played in its two training levels through the composed game: the stages bound
// with the tutorial's service in a scope of their own, run one after another as they become ready, and driven only
// by touches on the screen, the stick and what the hints point at.

#include <gmock/gmock.h>

#include "battle/abilities/HeroAbilities.h"
#include "frame/messages/GameMessages.h"
#include "frame/state/GameStateService.h"
#include "frame/views/InterfaceServices.h"
#include "platform/canvas/Element.h"
#include "platform/input/Input.h"
#include "scenarios/tutorial/TutorialFightStages.h"
#include "support/game/BattleWorld.h"
#include "support/game/Taps.h"
#include "support/game/Thumb.h"
#include "support/game/TutorialFights.h"
#include "ui/battle/Abilities.h"
#include "ui/missions/MissionPopups.h"
#include "ui/tutorial/TutorialHints.h"
#include "ui/tutorial/TutorialOverlay.h"

namespace Game::Scenarios::Tutorial {
namespace {

using ::Game::UI::Views::MissionStartView;

/// The battle stages in the composed game, run as the tutorial runs them, with a thumb on the stick.
class TutorialFights : public testing::Test {
protected:
    TutorialFights() {
        watching += messenger.Subscribe<TutorialStageStartedEvent>(
            [this](const TutorialStageStartedEvent& event) { started.push_back(event.StageId); });
        watching += messenger.Subscribe<EnemyDestroyedGameEvent>([this] { ++kills; });
        watching += messenger.Subscribe<LevelFinishedEvent>(
            [this](const LevelFinishedEvent& event) { finished = event.IsDefeat ? -1 : 1; });
        watching += messenger.Subscribe<PlayerWeaponReloadingGameEvent>([this] { ++reloads; });
    }

    bool RunUntil(const std::function<bool()>& condition, float seconds = 20) {
        return stages.RunUntil(condition, seconds);
    }
    void RunSeconds(float seconds) { stages.RunSeconds(seconds); }
    void Enter(std::string_view mission) {
        messenger.RaiseEvent(StartMissionRequest(std::string(mission)));
        ASSERT_TRUE(world.RunUntil([&] { return world.SceneName() == mission; }));
        hero = world.WaitForHero(3);
        ASSERT_NE(hero, nullptr);
        ASSERT_TRUE(RunUntil([&] { return world.Find<MissionStartView>() == nullptr; }));
    }
    bool Running(std::string_view id) const { return stages.Running() == id; }
    bool Passed(std::string_view id) const { return stages.Passed(id); }
    bool ControlEnabled() { return world.Project<Services::UserControlService>().ControlEnabled().Value(); }
    float TimeScale() { return world.Clock().Scale(); }
    template <class View>
    View* Shown() {
        return world.Find<View>();
    }
    std::string HintText() { return stages.HintText(); }
    /// The player answers a hint that asks for the stick: lets go, waits for the stick to take touches, touches it
    /// and lets go again.
    void TouchStick() {
        thumb.Lift();
        ASSERT_TRUE(RunUntil([&] { return ControlEnabled(); }));
        world.RunFrames(2);
        thumb.Push({0, 1});
        RunSeconds(0.15f);
        thumb.Lift();
    }
    Vec3 Hero() const { return hero->Position(); }

    Testing::BattleWorld world;
    Testing::TutorialFights stages{world};
    GameMessenger& messenger = world.Project<GameMessenger>();
    Testing::Thumb thumb{world};
    IPlayerHero* hero = nullptr;
    Subscriptions watching;
    std::vector<std::string> started;
    int kills = 0;
    int reloads = 0;
    int finished = 0;
};

TEST_F(TutorialFights, TheFirstFightTeachesTheStickTheRangeAndTheOfficersShotAndEndsAtTheFinish) {
    stages.Load({});
    Enter(TutorialFirstFight::TutorialSceneName);

    // The stick, alone in the dark, with its hint above it and the officer speaking; the player cannot move yet.
    ASSERT_TRUE(RunUntil([&] { return HintText() == "tutorial_01_1"; }));
    EXPECT_THAT(started, testing::ElementsAre("TutorialFirstFight"));
    RunSeconds(0.2f);
    EXPECT_NE(Shown<::Game::UI::Views::TutorialTalkingHeadView>(), nullptr);
    TouchStick();
    ASSERT_TRUE(RunUntil([&] { return HintText().empty(); }, 2));

    // Standing still, the player is shown the way on after 5 s, until the stick is touched again.
    using ::Game::UI::Views::TutorialArrowDirectionHintView;
    RunSeconds(4.5f);
    EXPECT_EQ(Shown<TutorialArrowDirectionHintView>(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Shown<TutorialArrowDirectionHintView>() != nullptr; }, 1));
    TouchStick();
    ASSERT_TRUE(RunUntil([&] { return Shown<TutorialArrowDirectionHintView>() == nullptr; }, 1));

    // Up the empty road: no enemy until "Zone_2", where time stops and the ring of the weapon's reach is shown.
    ASSERT_TRUE(thumb.RunTo(*hero, {0, 0, 23}));
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(world.Units().EnemiesActiveCount(), 0);
    ASSERT_TRUE(RunUntil([&] {
        thumb.Push({0, 1});
        return HintText() == "tutorial_01_2";
    }));
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_NE(Shown<::Game::UI::Views::TutorialCircleView>(), nullptr);
    TouchStick();
    EXPECT_EQ(TimeScale(), 1);

    // The walker comes; standing still, the hero shoots it down by itself, and the shutter lifts.
    thumb.Lift();
    ASSERT_TRUE(RunUntil([&] { return kills == 1; }, 30));

    // On into "Zone_3": the officer fires from beyond the hero's reach, and time slows nearly to a stop around him.
    ASSERT_TRUE(thumb.RunTo(*hero, {0, 0, 50}));
    thumb.Lift();
    ASSERT_TRUE(RunUntil([&] { return HintText() == "tutorial_01_3"; }, 20));
    EXPECT_EQ(kills, 1) << "the officer must not die before his shot is shown";
    RunSeconds(1);
    EXPECT_LT(TimeScale(), 0.05f);
    TouchStick();
    EXPECT_EQ(TimeScale(), 1);

    // Closing in, the hero stands and puts him down; two seconds later the stage is done.
    ASSERT_TRUE(thumb.RunTo(*hero, {0, 0, 54}));
    thumb.Lift();
    ASSERT_TRUE(RunUntil([&] { return kills == 2; }, 30));
    EXPECT_FALSE(Passed("TutorialFirstFight"));
    ASSERT_TRUE(RunUntil([&] { return Passed("TutorialFirstFight"); }, 4));
    EXPECT_FALSE(Running("TutorialFightWeaponReload")) << "the second level's stages wait for their own level";

    // The officer's shutter is open and the pick-up ring wins the level.
    for (const Vec3 station : {Vec3(-1.2f, 0, 56), Vec3(-1.2f, 0, 64), Vec3(0, 0, 72)})
        ASSERT_TRUE(thumb.RunTo(*hero, station, 0.6f)) << station.z;
    ASSERT_TRUE(RunUntil(
        [&] {
            thumb.Push({0, 1});
            return finished != 0;
        },
        5));
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
}

TEST_F(TutorialFights, TheSecondLevelExplainsTheReloadThenChargesTheAbilityAndHasItUsed) {
    stages.Load({"TutorialFirstFight"});
    Enter(TutorialFightWeaponReload::TutorialSceneName);

    // The walkers of the first zone take more than a clip: at the first reload time stops and the health bar, with
    // the clip's bar under it, is lifted above the mask.
    ASSERT_TRUE(RunUntil([&] { return HintText() == "tutorial_04_1"; }, 40));
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(TimeScale(), 0);
    Object* bar = world.SceneRoot().FindNamed("Screen/Tutorial/MovedViews/HeroHealthBar");
    ASSERT_NE(bar, nullptr) << "the bar is lifted onto the tutorial's layer";
    RunSeconds(0.5f);
    Testing::TapOn(world, *bar->FindNamed("tutorial_marker"));
    RunSeconds(0.3f);
    EXPECT_EQ(world.SceneRoot().FindNamed("Screen/Tutorial/MovedViews/HeroHealthBar"), nullptr) << "put back";
    TouchStick();
    EXPECT_EQ(TimeScale(), 1);
    thumb.Lift();
    ASSERT_TRUE(RunUntil([&] { return Passed("TutorialFightWeaponReload"); }, 2));

    // Both walkers down, the shutter lifts; "Zone_2" starts the push, and two seconds on the ability panel is lifted
    // and charged.
    ASSERT_TRUE(RunUntil([&] { return kills == 2; }, 30));
    ASSERT_TRUE(Running("TutorialFightAbilityFill"));
    auto& abilities = world.Battle().Get<HeroAbilities::HeroAbilitiesSystem>();
    const int angerBefore = abilities.AngerCounter().Value();
    const Rect panelAt = world.SceneRoot().FindNamed("Overlay/AbilitiesForm")->Get<Element>().ScreenRect();
    EXPECT_LT(angerBefore + 100, 150) << "the first zone alone must not make the ability ready";
    ASSERT_TRUE(thumb.RunTo(*hero, {0, 0, 33}));
    thumb.Lift();
    ASSERT_TRUE(RunUntil([&] { return HintText() == "tutorial_05_1"; }, 5));
    EXPECT_EQ(TimeScale(), 0);
    Object* lifted = world.SceneRoot().FindNamed("Screen/Tutorial/MovedViews/AbilitiesForm");
    ASSERT_NE(lifted, nullptr);
    EXPECT_EQ(lifted->Get<Element>().ScreenRect(), panelAt) << "lifted where it was";
    EXPECT_EQ(abilities.AngerCounter().Value(), angerBefore + 100);
    RunSeconds(0.5f);
    // The player taps what the hint points at, the ability's button: the tap goes on, the button does not take it.
    int used = 0;
    watching += messenger.Subscribe<PlayerAbilityActivatedEvent>([&] { ++used; });
    world.Tap(world.Find<HeroAbilities::UI::AbilityButtonView>()->GetObject());
    TouchStick();
    EXPECT_EQ(used, 0);
    thumb.Lift();
    ASSERT_TRUE(RunUntil([&] { return Passed("TutorialFightAbilityFill"); }, 2));

    // The push charges it the rest of the way; time stops with a finger on the button until the player taps it.
    ASSERT_TRUE(RunUntil([&] { return HintText() == "tutorial_06_1"; }, 30));
    EXPECT_EQ(TimeScale(), 0);
    RunSeconds(0.2f);
    EXPECT_NE(Shown<::Game::UI::Views::TutorialFingerArrowView>(), nullptr);
    auto* button = world.Find<HeroAbilities::UI::AbilityButtonView>();
    ASSERT_NE(button, nullptr);
    RunSeconds(0.5f);
    world.Tap(button->GetObject());
    ASSERT_TRUE(RunUntil([&] { return Passed("TutorialFightAbilityUse"); }, 2));
    EXPECT_EQ(used, 1);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(world.SceneRoot().FindNamed("Screen/Tutorial/MovedViews/AbilitiesForm"), nullptr);
    EXPECT_EQ(world.SceneRoot().FindNamed("Overlay/AbilitiesForm")->Get<Element>().ScreenRect(), panelAt) << "put back";
    EXPECT_THAT(started, testing::ElementsAre("TutorialFightWeaponReload", "TutorialFightAbilityFill",
                                              "TutorialFightAbilityUse"));
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
}

TEST_F(TutorialFights, TapToContinueGoesOnWhereverOnTheScreenTheTapLands) {
    // High above the stick's area, where the stick never hears of it: a quick tap on the reload's lesson, a finger
    // held for half a second on the charge's.
    stages.Load({"TutorialFirstFight"});
    Enter(TutorialFightWeaponReload::TutorialSceneName);
    ASSERT_TRUE(RunUntil([&] { return HintText() == "tutorial_04_1"; }, 40));
    RunSeconds(0.5f);
    int sticks = 0;
    watching += messenger.Subscribe<JoystickTaped>([&] { ++sticks; });
    Testing::TapAt(world, {540, 1900});
    ASSERT_TRUE(RunUntil([&] { return Passed("TutorialFightWeaponReload"); }, 1)) << "the lesson froze on the tap";
    EXPECT_EQ(HintText(), "");
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(ControlEnabled());
    EXPECT_EQ(world.SceneRoot().FindNamed("Screen/Tutorial/MovedViews/HeroHealthBar"), nullptr) << "put back";
    EXPECT_EQ(Shown<::Game::UI::Views::TutorialTapToContinueView>(), nullptr);
    EXPECT_EQ(sticks, 0) << "the tap lay outside the stick's area";

    ASSERT_TRUE(RunUntil([&] { return kills == 2; }, 30));
    ASSERT_TRUE(thumb.RunTo(*hero, {0, 0, 33}));
    thumb.Lift();
    ASSERT_TRUE(RunUntil([&] { return HintText() == "tutorial_05_1"; }, 5));
    RunSeconds(0.5f);
    sticks = 0;
    auto& input = world.Get<Input>();
    input.Press(Input::Mouse, {300, 1500});
    RunSeconds(0.5f);
    input.Release(Input::Mouse, {300, 1500});
    ASSERT_TRUE(RunUntil([&] { return Passed("TutorialFightAbilityFill"); }, 1)) << "the lesson froze on the finger";
    EXPECT_EQ(HintText(), "");
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(sticks, 0);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
}

TEST_F(TutorialFights, TheSecondLevelWaitsForTheFirstFight) {
    stages.Load({});
    Enter(TutorialFightWeaponReload::TutorialSceneName);
    RunSeconds(8);
    EXPECT_GE(reloads, 1);
    EXPECT_THAT(started, testing::IsEmpty());
}

}  // namespace
}  // namespace Game::Scenarios::Tutorial
