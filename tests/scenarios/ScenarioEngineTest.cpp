/*
 * Checks the scenario engine on a bare world: a sequence is filled with actions through Add,
 * started, and then moved on by running frames and raising messages. Script owns the world, the
 * messenger and one sequence, and its marks write to Done, so a test reads the order of the steps
 * from that log. Waits are answered through the same messenger the sequence was built with. To run
 * a sequence a second time the tests call Reset first, which also clears a skip, an interrupted
 * wait and the saved parameters.
 */
#include <gmock/gmock.h>

#include "meta/config/DebugSettings.h"
#include "platform/reactive/Scheduler.h"
#include "scenarios/engine/ScenarioActions.h"
#include "support/platform/TestWorld.h"

namespace Game::Scenarios {
namespace {

using testing::ElementsAre;

/// A sequence on a bare world, with a log of what its steps did and in which frame.
struct Script {
    // Declaration order matters: Sequence is initialised by Make, which uses World and Messenger,
    // so both must stand above it. The marks capture this, so a Script has to stay where it was
    // built and not be copied or moved.
    Testing::TestWorld World;
    GameMessenger Messenger;
    std::shared_ptr<ScenarioSequence> Sequence = Make();
    std::vector<std::string> Done;
    bool Finished = false;
    Subscription Running;

    std::shared_ptr<ScenarioSequence> Make(const DebugSettings* debug = nullptr) {
        return std::make_shared<ScenarioSequence>(Messenger, World.GetScheduler(), nullptr, debug);
    }
    std::shared_ptr<IScenarioAction> Mark(std::string what) {
        return std::make_shared<CallbackScenarioAction>([this, what] { Done.push_back(what); }, what);
    }
    // Reads the frame when the callback runs, not when the step is added: "a" run in frame 0
    // becomes "a@0".
    std::string Framed(const std::string& what) { return what + "@" + std::to_string(World.Clock().Frame()); }
    std::shared_ptr<IScenarioAction> FramedMark(std::string what) {
        return std::make_shared<CallbackScenarioAction>([this, what] { Done.push_back(Framed(what)); }, what);
    }
    std::shared_ptr<IScenarioAction> WaitZone(std::string zone) {
        return std::make_shared<WaitForClassParamGameEventScenarioAction<ZoneActivatedEvent, std::string>>(Messenger,
                                                                                                           zone);
    }
    template <class T>
    std::shared_ptr<IScenarioAction> WaitFor() {
        return std::make_shared<WaitForGameEventScenarioAction<T>>(Messenger);
    }
    // Finished is cleared before the call because an empty sequence reports its end inside Start;
    // clearing it afterwards would wipe that report out. Running keeps the handle with which a
    // test can cancel the run.
    void Start(ScenarioSequence& sequence) {
        Finished = false;
        Running = sequence.Start([this] { Finished = true; });
    }
    void Start() { Start(*Sequence); }
};

TEST(ScenarioSequence, RunsOneStepAFrameAndReportsItsEnd) {
    Script script;
    script.Sequence->Add(script.FramedMark("a")).Add(script.FramedMark("b")).Add(script.FramedMark("c"));
    script.Start();
    // The first step runs inside Start, before a frame has passed, hence frame 0.
    EXPECT_THAT(script.Done, ElementsAre("a@0"));
    script.World.RunFrames(2);
    EXPECT_THAT(script.Done, ElementsAre("a@0", "b@1", "c@2"));
    EXPECT_FALSE(script.Finished);
    // The end is reported in frame 3, one after the last step, while the sequence still counts as
    // active; by frame 4 it is inactive and the handle is false.
    script.World.RunFrames(1);
    EXPECT_TRUE(script.Finished);
    EXPECT_TRUE(script.Sequence->Active());
    script.World.RunFrames(1);
    EXPECT_FALSE(script.Sequence->Active());
    EXPECT_FALSE(script.Running);

    Script empty;
    empty.Start();
    EXPECT_TRUE(empty.Finished);
}

TEST(ScenarioSequence, WaitsCountOnlyWhatArrivesWhileTheyRunAndMatchTheirParameter) {
    Script script;
    script.Sequence->Add(script.WaitZone("Zone_1-2"))
        .Add(script.Mark("first"))
        .Add(script.WaitZone("Zone_2"))
        .Add(script.Mark("second"));
    script.Start();
    // The second wait listens from the start, but a message before it is reached does not count.
    script.Messenger.RaiseEvent(ZoneActivatedEvent("Zone_2"));
    script.Messenger.RaiseEvent(ZoneActivatedEvent("Zone_1-2"));
    script.World.RunFrames(5);
    EXPECT_THAT(script.Done, ElementsAre("first"));
    // This zone does not match the parameter of the second wait, so the script stays where it is.
    script.Messenger.RaiseEvent(ZoneActivatedEvent("Zone_1-2"));
    script.World.RunFrames(5);
    EXPECT_THAT(script.Done, ElementsAre("first"));
    script.Messenger.RaiseEvent(ZoneActivatedEvent("Zone_2"));
    script.World.RunFrames(5);
    EXPECT_THAT(script.Done, ElementsAre("first", "second"));
    EXPECT_TRUE(script.Finished);

    // Ended and disposed, the waits no longer listen; re-armed, the whole script runs again.
    EXPECT_EQ(script.Messenger.TotalSubscriberCount(), 0);
    script.Sequence->Reset();
    script.Start();
    script.Messenger.RaiseEvent(ZoneActivatedEvent("Zone_1-2"));
    script.World.RunFrames(3);
    script.Messenger.RaiseEvent(ZoneActivatedEvent("Zone_2"));
    script.World.RunFrames(3);
    EXPECT_THAT(script.Done, ElementsAre("first", "second", "first", "second"));
}

TEST(ScenarioSequence, SkippingFinishesTheRunningStepAndDropsTheEffectsOfTheRest) {
    Script script;
    script.Sequence->Add(script.Mark("one"))
        .Add(script.Mark("two"))
        .Add(script.WaitFor<TutorialTapAnyWhere>())
        .Add(script.Mark("four"))
        .Add(std::make_shared<WaitSecondsScenarioAction>(script.World.Clock(), 100, false));
    script.Start();
    script.World.RunFrames(10);
    EXPECT_THAT(script.Done, ElementsAre("one", "two"));
    // The script stands at the tap wait here. Skip ends that wait without a tap, "four" leaves no
    // entry in the log, and the 100 s wait adds no delay: four frames are enough for the end to be
    // reported.
    script.Sequence->Skip();
    script.World.RunFrames(4);
    EXPECT_THAT(script.Done, ElementsAre("one", "two"));
    EXPECT_TRUE(script.Finished);

    // A skip lasts until the next reset.
    script.Sequence->Reset();
    script.Start();
    script.World.RunFrames(3);
    EXPECT_THAT(script.Done, ElementsAre("one", "two", "one", "two"));
}

TEST(ScenarioSequence, AConditionReadWhenReachedSkipsTheRest) {
    Script script;
    bool skip = false;
    script.Sequence->Add(script.Mark("before"))
        .Add(std::make_shared<ConditionalSequenceSkipScenarioAction>(*script.Sequence, [&] { return skip; }))
        .Add(script.Mark("after"));
    script.Start();
    skip = true;  // read only when the step is reached, which is in the next frame
    script.World.RunFrames(1);
    script.World.RunFrames(4);
    EXPECT_THAT(script.Done, ElementsAre("before"));
    EXPECT_TRUE(script.Finished);

    // Reset also lifts a skip that a step of the sequence made itself, so with the condition now
    // false "after" gets its turn.
    skip = false;
    script.Sequence->Reset();
    script.Start();
    script.World.RunFrames(4);
    EXPECT_THAT(script.Done, ElementsAre("before", "before", "after"));
}

TEST(ScenarioSequence, TimedWaitsFollowTheirKindOfTime) {
    Script script;
    const GameClock& clock = script.World.Clock();
    std::vector<std::int64_t> frames;
    auto mark = [&] { return std::make_shared<CallbackScenarioAction>([&] { frames.push_back(clock.Frame()); }); };
    // The last argument picks the kind of time: true counts real time, false counts game time,
    // which stands still at scale 0.
    script.Sequence->Add(std::make_shared<WaitSecondsScenarioAction>(clock, 0, false))
        .Add(mark())
        .Add(std::make_shared<WaitSecondsScenarioAction>(clock, 1, true))
        .Add(mark())
        .Add(std::make_shared<WaitSecondsScenarioAction>(clock, 1, false))
        .Add(mark())
        .Add(std::make_shared<WaitFramesScenarioAction>(3))
        .Add(mark());
    script.World.Clock().SetScale(0);
    script.Start();
    script.World.RunSeconds(3);
    // A wait of nothing ends at its first resume; real time runs while the game stands still.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], 1);
    // One second comes to about 62 frames in this world; the tolerance leaves room for the change
    // from one step to the next.
    EXPECT_NEAR(static_cast<double>(frames[1] - frames[0]), 62, 2);
    script.World.Clock().SetScale(1);
    // The third wait has been standing still since the real-time one ended, so its full second is
    // measured from here and not from the frame in which it began.
    const std::int64_t resumed = clock.Frame();
    script.World.RunSeconds(2);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_NEAR(static_cast<double>(frames[2] - resumed), 62, 2);
    // One frame to go on from the mark to the wait, then the three it counts: a mark in frame f is
    // followed by the next in frame f + 4.
    EXPECT_EQ(frames[3] - frames[2], 4);
}

TEST(LoopedSequence, RepeatsUntilItsWaitEndsAndNeverOutlivesItsScript) {
    Script script;
    const GameClock& clock = script.World.Clock();
    int arrows = 0;
    // The cycle is a sequence of its own on the same messenger and scheduler. The loop action
    // starts it over when it ends, until the zone wait given beside it is answered.
    auto cycle = script.Make();
    cycle->Add(std::make_shared<WaitSecondsScenarioAction>(clock, 1, false))
        .Add(std::make_shared<CallbackScenarioAction>([&] { ++arrows; }))
        .Add(script.WaitFor<JoystickTaped>());
    script.Sequence->Add(std::make_shared<LoopedSequenceScenarioAction>(cycle, script.WaitZone("Zone_2")))
        .Add(script.Mark("zone"));
    script.Start();
    script.World.RunSeconds(1.5f);
    EXPECT_EQ(arrows, 1);
    script.World.RunSeconds(3);
    EXPECT_EQ(arrows, 1);  // the cycle waits for the touch
    script.Messenger.RaiseEvent(JoystickTaped{});
    script.World.RunSeconds(1.5f);
    EXPECT_EQ(arrows, 2);
    // Both messages arrive before another frame runs. The touch alone would let a third round
    // begin, but the zone ends the loop, so no further arrow comes.
    script.Messenger.RaiseEvent(JoystickTaped{});
    script.Messenger.RaiseEvent(ZoneActivatedEvent("Zone_2"));
    script.World.RunSeconds(3);
    EXPECT_EQ(arrows, 2);
    EXPECT_THAT(script.Done, ElementsAre("zone"));
    EXPECT_TRUE(script.Finished);

    // Cancelled from outside, or re-armed, the script takes its cycle with it.
    script.Sequence->Reset();
    script.Start();
    script.World.RunSeconds(1.5f);
    EXPECT_EQ(arrows, 3);
    // The touch frees the cycle for another round, so a cycle that went on after End would bring
    // arrows to 4 within the three seconds.
    script.Messenger.RaiseEvent(JoystickTaped{});
    script.Running.End();
    script.World.RunSeconds(3);
    EXPECT_EQ(arrows, 3);
    script.Sequence->Reset();
    script.Start();
    // Half a second in, the cycle is still in its one-second wait. Reset alone, without End, has
    // to stop it, or the arrow would come during the next three seconds.
    script.World.RunSeconds(0.5f);
    script.Sequence->Reset();
    script.World.RunSeconds(3);
    EXPECT_EQ(arrows, 3);
}

TEST(ScenarioSequence, AResetClearsAnInterruptedWait) {
    Script script;
    script.Sequence->Add(script.WaitFor<TutorialTapAnyWhere>()).Add(script.Mark("tapped"));
    script.Start();
    script.World.RunFrames(2);
    // End breaks the run off while its wait is still unanswered; Reset then makes the sequence
    // ready for a new start.
    script.Running.End();
    script.Sequence->Reset();
    // Between runs, a tap must not count for the wait that was interrupted.
    script.Messenger.RaiseEvent(TutorialTapAnyWhere{});
    script.Start();
    script.World.RunFrames(5);
    EXPECT_TRUE(script.Done.empty());
    script.Messenger.RaiseEvent(TutorialTapAnyWhere{});
    script.World.RunFrames(3);
    EXPECT_THAT(script.Done, ElementsAre("tapped"));
}

TEST(ScenarioSequence, StepsShareOneStoreAndLogOnlyWhenAsked) {
    Script script;
    DebugSettings debug{.ShowTutorialDebug = true};
    // The sequence goes on reading the caller's settings, so switching the flag off below takes
    // effect without building a new one. The settings must therefore live as long as the sequence
    // runs.
    auto sequence = script.Make(&debug);
    sequence->SetId("Stage");
    std::string seen;
    // With no zone given, the wait takes whichever zone comes, and the true makes it store the
    // zone's name, which the next step reads back by type alone. The callback refers to the local
    // pointer; a copy of it held by the sequence's own step would keep the sequence alive for
    // good.
    sequence
        ->Add(std::make_shared<WaitForClassParamGameEventScenarioAction<ZoneActivatedEvent, std::string>>(
            script.Messenger, std::nullopt, true))
        .Add(std::make_shared<CallbackScenarioAction>(
            [&] { seen = sequence->GetSavedParameters()->Get<std::string>(); }));
    script.Start(*sequence);
    script.Messenger.RaiseEvent(ZoneActivatedEvent("Zone_3"));
    script.World.RunFrames(3);
    EXPECT_EQ(seen, "Zone_3");
    // The log line joins the sequence's id with the step's number, counted from 1, and the
    // action's name.
    EXPECT_EQ(script.World.Logs.Take("T:Stage - 1:WaitForClassParamGameEventScenarioAction"), 1);
    EXPECT_EQ(script.World.Logs.Take("T:Stage - 2:CallbackScenarioAction"), 1);

    debug.ShowTutorialDebug = false;
    sequence->Reset();
    EXPECT_TRUE(sequence->GetSavedParameters()->Empty());
    script.Start(*sequence);
    // No zone is raised this time, so the run stays at its first step, and even that one must
    // leave no line. The two lines of the first run were taken above and do not count here.
    script.World.RunFrames(3);
    EXPECT_EQ(script.World.Logs.Take("T:"), 0);

    SavedParameters store;
    // Values are kept by type with an optional name; asking for a name that was never stored
    // returns a value instead of throwing.
    store.Add<std::string>("officer");
    EXPECT_EQ(store.Get<std::string>(), "officer");
    EXPECT_EQ(store.Get<std::string>("other"), "");
}

}  // namespace
}  // namespace Game::Scenarios
