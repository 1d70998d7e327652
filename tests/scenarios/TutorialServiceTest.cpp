/*
 * Drives the tutorial's service, its stages and its run rule by hand, with small stages in place
 * of the real training. A test loads a list of passed ids, switches stages ready, and then either
 * calls the service and a stage directly or lets the rule's Tick do both. A running stage waits
 * for a tap, which the tests raise on the project's messenger after a few frames. The service
 * holds the shared state: the passed ids and the one active stage.
 */
#include <gmock/gmock.h>

#include "frame/state/GameStateService.h"
#include "meta/config/DebugSettings.h"
#include "records/PlayerData.h"
#include "scenarios/tutorial/TutorialRules.h"
#include "scenarios/tutorial/TutorialService.h"
#include "support/game/HeroStage.h"

namespace Game::Scenarios::Tutorial {
namespace {

using testing::ElementsAre;

/// A stage that may start while its switch is on, and runs one wait for a tap.
template <int N>
class Stage final : public TutorialScenarioBase {
public:
    // The number makes the id, so Stage<2> is "Stage2" in the passed lists and in the events.
    explicit Stage(TutorialContext& context) : TutorialScenarioBase(context, "Stage" + std::to_string(N)) {}

    Property<bool> Ready{false};

private:
    // Hands the switch itself to the base class, so a test opens or closes the stage's
    // requirements just by setting Ready.
    Subscription GetRequirementsObservable(std::function<void(bool)> onValue) override {
        return Ready.Subscribe(std::move(onValue));
    }
    void InitSequence(ScenarioExtensions& steps) override { steps.WaitForTapAnyWhere(); }
};

/// The tutorial's service in the composed game, with three stages of its own in a scope below the project's.
class TutorialProgress : public testing::Test {
protected:
    // Returns the scope it was given, already started, so that a member's initialiser can run it.
    // Each stage is bound to two interfaces; the load handler is the one Load uses to find them
    // all.
    static Scope& Compose(Scope& scope) {
        scope.Add<TutorialContext>();
        scope.Add<Stage<1>>().As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
        scope.Add<Stage<2>>().As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
        scope.Add<Stage<3>>().As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
        scope.Add<TutorialScenariosProvider>();
        scope.Add<TutorialService>().Eager();
        scope.Start();
        return scope;
    }

    /// What the profile's load does: every section is read, then every stage hears that the profile has loaded.
    void Load(std::vector<std::string> passed) {
        PlayerData data;
        data.TutorialPassed = std::move(passed);
        // The passed ids go in before the stages are told: after the load a passed stage has no
        // sequence, while an open one has its steps built.
        service.LoadPlayerData(data);
        for (IPlayerDataLoadCompleteHandler* stage : tutorial.GetAll<IPlayerDataLoadCompleteHandler>())
            stage->OnPlayerDataLoaded();
    }

    Testing::HeroWorld world;
    // The order of these members matters: they are initialised from top to bottom, so Compose has
    // filled and started the scope before the references below are taken from it.
    Scope composed{world.GetScheduler(), &world.ProjectScope()};
    Scope& tutorial = Compose(composed);
    TutorialService& service = tutorial.Get<TutorialService>();
    Stage<1>& first = tutorial.Get<Stage<1>>();
    Stage<2>& second = tutorial.Get<Stage<2>>();
    Stage<3>& third = tutorial.Get<Stage<3>>();
};

TEST_F(TutorialProgress, PassedStagesBuildNothingAndTheFirstReadyOneInOrderIsChosen) {
    ASSERT_EQ(service.Scenarios().size(), 3u);
    EXPECT_TRUE(service.CanStartScenarios());
    Load({"Stage1", "Elsewhere"});
    EXPECT_TRUE(first.Passed());
    EXPECT_EQ(first.Sequence(), nullptr);
    ASSERT_NE(second.Sequence(), nullptr);
    EXPECT_EQ(second.Sequence()->Count(), 4u);  // hide, unpause, its own step, hide

    // Stage1 is ready but already passed, so there is still nothing to choose.
    first.Ready.Set(true);
    service.InitActiveTutorial();
    EXPECT_EQ(service.ActiveTutorial(), nullptr);
    // Stage3 becomes ready before Stage2, yet Stage2 is chosen: the place in the list decides, not
    // who was ready first.
    third.Ready.Set(true);
    second.Ready.Set(true);
    service.InitActiveTutorial();
    EXPECT_EQ(service.ActiveTutorial(), &second);
    EXPECT_EQ(service.TutorialRunning().Value(), "Stage2");

    std::vector<std::string> finished;
    const Subscription watching =
        service.OnTutorialFinished().Subscribe([&](const std::string& id) { finished.push_back(id); });
    // Each call reports the finish, so two calls give "Stage2" twice, though the saved list below
    // holds it once. The stage stays active until ClearActiveTutorial.
    service.SetActiveTutorialPassed();
    service.SetActiveTutorialPassed();
    EXPECT_THAT(finished, ElementsAre("Stage2", "Stage2"));
    service.ClearActiveTutorial();
    EXPECT_EQ(service.TutorialRunning().Value(), "");
    EXPECT_TRUE(service.IsTutorialPassed("Stage2"));

    // An id that no stage has is kept and written back.
    PlayerData saved;
    service.SavePlayerData(saved);
    EXPECT_THAT(saved.TutorialPassed, testing::UnorderedElementsAre("Elsewhere", "Stage1", "Stage2"));
}

TEST_F(TutorialProgress, ARunReportsItsEndAndAResetReArmsEveryStage) {
    Load({});
    second.Ready.Set(true);
    std::vector<std::string> started;
    Subscriptions watching;
    GameMessenger& messenger = world.Project<GameMessenger>();
    watching += messenger.Subscribe<TutorialStageStartedEvent>(
        [&](const TutorialStageStartedEvent& event) { started.push_back(event.StageId); });
    int joystickShown = 0;
    // Counted over the run and the reset together, which must raise it exactly once between them.
    watching += messenger.Subscribe<EventsToUiFromTutor::StopHidingJoystick>([&] { ++joystickShown; });
    bool completed = false;
    // Run is called on the stage itself, without the service choosing it, and the start is
    // reported before the call returns.
    Subscription run = second.Run([&] { completed = true; });
    EXPECT_TRUE(second.IsRunning());
    EXPECT_THAT(started, ElementsAre("Stage2"));
    // These frames bring the sequence to its wait before the tap is raised; the five after it let
    // the closing steps finish.
    world.RunFrames(5);
    messenger.RaiseEvent(TutorialTapAnyWhere{});
    world.RunFrames(5);
    EXPECT_TRUE(completed);

    // Marks Stage1 as passed so that the reset has something to undo, both in the stage and in the
    // service's record.
    Load({"Stage1"});
    service.Reset();
    EXPECT_FALSE(first.Passed());
    EXPECT_FALSE(second.IsRunning());
    EXPECT_FALSE(service.IsTutorialPassed("Stage1"));
    EXPECT_EQ(joystickShown, 1);
}

TEST_F(TutorialProgress, TheRunRuleRunsOneStageAtATimeAndReportsItsEndInOrder) {
    const DebugSettings debug{.ShowTutorialDebug = true};
    GameMessenger& messenger = world.Project<GameMessenger>();
    TutorialRunRule rule(messenger, service, &debug);
    Load({});
    second.Ready.Set(true);
    third.Ready.Set(true);

    std::vector<std::string> order;
    Subscriptions watching;
    // The handlers note the service's state at the moment of each event, so the list shows the
    // order of the changes too: completion is announced before the stage counts as passed, and the
    // save is requested while it is still the running one.
    watching += messenger.Subscribe<TutorialStageCompletedEvent>([&](const TutorialStageCompletedEvent& event) {
        order.push_back(fmt::format("completed {}, passed {}", event.StageId, service.IsTutorialPassed(event.StageId)));
    });
    watching +=
        service.OnTutorialFinished().Subscribe([&](const std::string& id) { order.push_back("finished " + id); });
    watching += messenger.Subscribe<ForceSavePlayerDataRequest>([&](const ForceSavePlayerDataRequest& request) {
        order.push_back(
            fmt::format("saved, remote {}, running {}", request.UseRemote, service.TutorialRunning().Value()));
    });

    // The first tick starts Stage2. The second comes while it runs and must leave Stage3 waiting,
    // although that stage is ready too.
    rule.Tick();
    rule.Tick();
    EXPECT_EQ(service.TutorialRunning().Value(), "Stage2");
    EXPECT_TRUE(second.IsRunning());
    EXPECT_FALSE(third.IsRunning()) << "one stage at a time";
    world.RunFrames(5);
    messenger.RaiseEvent(TutorialTapAnyWhere{});
    world.RunFrames(5);
    EXPECT_THAT(
        order, ElementsAre("completed Stage2, passed false", "finished Stage2", "saved, remote false, running Stage2"));
    // The running id is already empty before another tick, so the service has no active stage
    // between two runs.
    EXPECT_EQ(service.TutorialRunning().Value(), "");
    EXPECT_EQ(world.Logs.Take("Success Finish Tutorial  Stage2"), 1);

    rule.Tick();
    EXPECT_EQ(service.TutorialRunning().Value(), "Stage3") << "the next stage starts at the next tick";
}

}  // namespace
}  // namespace Game::Scenarios::Tutorial
