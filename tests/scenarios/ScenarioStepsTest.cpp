/*
 * Runs the tutorial's ready-made steps in a composed battle and checks both what they send and
 * what they wait for. ScenarioExtensions adds steps to the sequence made by NewSequence, Run
 * starts it and lets the world go on for a while, and the subscriptions from SetUp record the
 * fade, hint and bounce requests that come out. Waiting steps are answered by raising messages on
 * the same messenger. NewSequence must come before Run, and the same sequence is reset before it
 * runs again.
 */
#include <gmock/gmock.h>

#include "frame/views/ViewService.h"
#include "platform/reactive/Scheduler.h"
#include "scenarios/steps/ScenarioExtensions.h"
#include "scenarios/steps/ScenariosShortcuts.h"
#include "support/game/BattleWorld.h"
#include "ui/battle/BattlePopups.h"
#include "ui/battle/MoveJoystick.h"

namespace Game::Scenarios {
namespace {

using testing::ElementsAre;

/// The tutorial's steps in the composed game, over a battle scene with its overlay.
class Steps : public testing::Test {
protected:
    void SetUp() override {
        world.LoadBattle();
        // Subscribing only after the load and two more frames keeps requests raised during that
        // time out of the records.
        world.RunFrames(2);
        subscriptions += messenger.Subscribe<TutorialFadeRequest>(
            [this](const TutorialFadeRequest& request) { fades.push_back(request); });
        subscriptions += messenger.Subscribe<TutorialShowTextHintOnRectRequest>(
            [this](const TutorialShowTextHintOnRectRequest& request) { hints.push_back(request); });
        subscriptions += messenger.Subscribe<TutorialStartBounceRequest>(
            [this](const TutorialStartBounceRequest& request) { bounces.push_back(request.Count); });
    }

    // The fixture keeps ownership, and another call replaces the sequence, so the returned
    // reference holds only until then.
    ScenarioSequence& NewSequence() {
        sequence = std::make_shared<ScenarioSequence>(messenger, world.GetScheduler(),
                                                      &world.ProjectScope().Get<ViewService>());
        return *sequence;
    }
    // Clears finished before Start, so that an end reported during Start itself is not lost.
    void Run(float seconds = 1) {
        finished = false;
        running = sequence->Start([this] { finished = true; });
        world.RunSeconds(seconds);
    }

    // The world comes first because messenger and shortcuts are initialised from it. The
    // subscriptions stand below the vectors their handlers fill, so they are destroyed before
    // them.
    Testing::BattleWorld world;
    GameMessenger& messenger = world.ProjectScope().Get<GameMessenger>();
    ScenariosShortcuts shortcuts{world};
    std::shared_ptr<ScenarioSequence> sequence;
    std::vector<TutorialFadeRequest> fades;
    std::vector<TutorialShowTextHintOnRectRequest> hints;
    std::vector<int> bounces;
    Subscriptions subscriptions;
    Subscription running;
    bool finished = false;
};

TEST_F(Steps, SendTheirRequestsWhenReachedAndPointAtTargetsFoundThen) {
    ScenarioExtensions(NewSequence())
        .FadeAll(true)
        .ShowTextHint(shortcuts.JoystickResolver, "tutorial_01_1", false, ElementAlign::Top)
        .HighlightAreaRayCastsOnly({shortcuts.JoystickTarget})
        .StartBouncingAnimation("reload_bar", 2)
        .StartBouncingAnimation("reload_bar");
    // Adding steps raises nothing; the requests come once the run reaches them.
    EXPECT_TRUE(fades.empty());
    EXPECT_TRUE(hints.empty());
    Run();
    EXPECT_TRUE(finished);
    // The first fade comes from FadeAll, without targets and not transparent; the second comes
    // from the highlight, transparent and with the joystick as its one target.
    ASSERT_EQ(fades.size(), 2u);
    EXPECT_TRUE(fades[0].TargetInfos.empty());
    EXPECT_TRUE(fades[0].Instant);
    EXPECT_FALSE(fades[0].Transparent);
    EXPECT_TRUE(fades[1].Instant);
    EXPECT_TRUE(fades[1].Transparent);
    ASSERT_EQ(fades[1].TargetInfos.size(), 1u);
    // The fade carries a resolver, so the rectangle is looked up at this moment, while the hint
    // carries one worked out when it was sent. The two must agree.
    const Rect stick = fades[1].TargetInfos[0].TargetResolver->Rect();
    EXPECT_FALSE(IsZeroRect(stick));
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0].ScreenRect, stick);
    EXPECT_EQ(hints[0].Text, "tutorial_01_1");
    // A bounce without a count is sent as -1.
    EXPECT_THAT(bounces, ElementsAre(2, -1));

    // Without the joystick the hint finds nothing and sends nothing; the sequence goes on.
    world.Find<MoveJoystickUI>()->GetObject().SetActive(false);
    // Drops the hint of the first run, so that the check below speaks for the second run alone.
    hints.clear();
    sequence->Reset();
    Run();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(hints.empty());
    // Once for the hint, once for the mask's hole, which the overlay looks for.
    EXPECT_EQ(world.Logs.Take("Cant resolve MoveJoystickUI"), 2);
}

TEST_F(Steps, WaitForTheEnemysShotTheViewAndTheTap) {
    std::vector<std::string> done;
    ScenarioExtensions(NewSequence())
        .WaitEnemyWeaponShot("Weapon_mob_OfficerGun_lvl_T")
        .Callback([&] { done.push_back("shot"); })
        .WaitViewShownAsObservable<PauseView>()
        .Callback([&] { done.push_back("view"); })
        .ShowBigSpeechMacro("tutorial_03_1_title", "tutorial_03_1_body")
        .Callback([&] { done.push_back("tapped"); });
    Run(0.2f);
    // Each of these two shots is right in one half only: the awaited weapon with the wrong
    // attitude, then an enemy with another weapon. Neither may end the wait.
    messenger.RaiseEvent(UnitShotsGameEvent("Weapon_mob_OfficerGun_lvl_T", Attitude::PlayerHero));
    messenger.RaiseEvent(UnitShotsGameEvent("Weapon_mob_Other", Attitude::Enemy));
    world.RunSeconds(0.2f);
    EXPECT_TRUE(done.empty());
    messenger.RaiseEvent(UnitShotsGameEvent("Weapon_mob_OfficerGun_lvl_T", Attitude::Enemy));
    world.RunSeconds(0.2f);
    EXPECT_THAT(done, ElementsAre("shot"));
    // Only the request is raised here; the wait ends when the game answers it by showing the
    // PauseView.
    messenger.RaiseEvent(ShowPauseMenuRequest{});
    world.RunSeconds(0.5f);
    EXPECT_THAT(done, ElementsAre("shot", "view"));
    // The speech holds the sequence until a tap, so "tapped" cannot appear earlier.
    messenger.RaiseEvent(TutorialTapAnyWhere{});
    world.RunSeconds(0.2f);
    EXPECT_THAT(done, ElementsAre("shot", "view", "tapped"));
}

}  // namespace
}  // namespace Game::Scenarios
