/*
 * Plays tweens in a test world and checks positions and callbacks at chosen moments. A Tween only
 * describes its steps; Play starts it on a world or a component and returns a subscription that is
 * true while it runs. Time moves when a test steps the world, so each expected value follows from
 * the seconds stepped so far. Slides are linear, which keeps those values simple arithmetic.
 */
#include <gmock/gmock.h>

#include "platform/tween/Changes.h"
#include "support/platform/Allocations.h"
#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class Tweens : public testing::Test {
protected:
    Tween SlideTo(float x, float seconds) { return MoveTo(box, {x, 0, 0}, seconds, Ease::Linear); }
    // The returned function keeps a pointer to the fixture and its own copy of the word.
    std::function<void()> Note(std::string word) {
        return [this, word] { calls.push_back(word); };
    }
    // Advances time as well as reading, so successive calls add up: XAfter(0.5f) then XAfter(1)
    // looks at 1.5 seconds.
    float XAfter(float seconds) {
        world.Step(seconds);
        return box.LocalPosition().x;
    }

    Testing::TestWorld world;
    // Made by the world, so it must be declared after it.
    Object& box = world.NewObject("Box");
    std::vector<std::string> calls;
};

TEST(Easing, CurvesJoinTheirEndsAndHaveTheStandardShape) {
    for (const EnumMember& member : EnumMembers<Ease>()) {
        const auto ease = static_cast<Ease>(member.Value);
        for (int step = 0; step < 1000; ++step) {
            // Neighbouring samples are 0.001 apart, so a jump inside any curve shows up as a
            // difference above 0.02.
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.02) << member.Name << step;
        }
    }
    // For example, OutCubic gives 1 - 0.5^3 = 0.875 and OutExpo 1 - 2^-5 = 0.96875. OutBack is
    // past 1 here because it overshoots.
    const std::pair<Ease, float> halfway[] = {{Ease::InQuad, 0.25f},    {Ease::OutCubic, 0.875f},
                                              {Ease::InSine, 0.2929f},  {Ease::OutExpo, 0.96875f},
                                              {Ease::OutBack, 1.0877f}, {Ease::OutBounce, 0.7656f}};
    for (const auto& [ease, value] : halfway) EXPECT_NEAR(Eased(ease, 0.5f), value, 1e-4) << EnumName(ease);
}

TEST_F(Tweens, StepsReadTheirStartValueWhenTheyStart) {
    // The call moves the box to 10 at 1 s. The first slide must start from there, not from the 0
    // that held when the tween was built: at 1.5 s it is at 15, and the second slide from 20
    // passes 10 at 3 s.
    const auto playing = Tween()
                             .Wait(1)
                             .Call([&] {
                                 box.SetLocalPosition({10, 0, 0});
                             })
                             .Then(SlideTo(20, 1))
                             .Then(SlideTo(0, 2))
                             .Play(world);

    EXPECT_EQ(XAfter(0.5f), 0);
    EXPECT_NEAR(XAfter(1), 15, 1e-3);
    EXPECT_NEAR(XAfter(1.5f), 10, 1e-3);
    EXPECT_TRUE(playing);
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_FALSE(playing);
}

TEST_F(Tweens, OneLongFrameRunsNestedJoinedAndInsertedStepsInOrder) {
    // With starts alongside the step before it, so "joined" falls at 0.7 and not at 0.3 + 0.7. At
    // counts from the beginning, and the empty call is passed over.
    Tween whole = Tween()
                      .Call(Note("first"))
                      .Then(Tween().Wait(0.3f).Call(Note("nested")))
                      .With(Tween().Wait(0.7f).Call(Note("joined")))
                      .Call({})
                      .Call(Note("last"))
                      .At(0.1f, Tween().Call(Note("inserted")));
    EXPECT_FLOAT_EQ(whole.Duration(), 0.7f);
    const auto playing = whole.Play(world);
    // Play runs nothing by itself; even a call at time 0 waits for the next step.
    EXPECT_THAT(calls, testing::IsEmpty());

    world.Step(5);
    EXPECT_THAT(calls, ElementsAre("first", "inserted", "nested", "joined", "last"));

    calls.clear();
    const auto twice = Tween().Then(whole).Wait(0.1f).Loop(2).Play(world);
    world.Step(5);
    EXPECT_THAT(calls, ElementsAre("first", "inserted", "nested", "joined", "last", "first", "inserted", "nested",
                                   "joined", "last"));

    calls.clear();
    // The laps end at 0.1, 0.2 and 0.3, so the insertion at 0.15 must come between the first two
    // even within one long frame.
    const auto laps =
        Tween().Then(Tween().Wait(0.1f).Call(Note("lap")).Loop(3)).At(0.15f, Tween().Call(Note("between"))).Play(world);
    world.Step(5);
    EXPECT_THAT(calls, ElementsAre("lap", "between", "lap", "lap"));
}

TEST_F(Tweens, LoopsRestartTurnRoundOrGoOn) {
    // Sampled every 0.6 s over three laps. At 1.2 s, the second lap is 0.2 in: Restart gives 0.8,
    // BackAndForth 4 - 0.8 = 3.2, and Onward 4 + 0.8 = 4.8.
    const std::pair<LoopKind, std::vector<float>> cases[] = {{LoopKind::Restart, {2.4f, 0.8f, 3.2f, 1.6f, 4}},
                                                             {LoopKind::BackAndForth, {2.4f, 3.2f, 0.8f, 1.6f, 4}},
                                                             {LoopKind::Onward, {2.4f, 4.8f, 7.2f, 9.6f, 12}}};
    for (const auto& [kind, places] : cases) {
        box.SetLocalPosition({});
        const auto playing = SlideTo(4, 1).Loop(3, kind).Play(world);
        for (const float place : places) EXPECT_NEAR(XAfter(0.6f), place, 1e-3) << static_cast<int>(kind);
        EXPECT_FALSE(playing);
    }
}

TEST_F(Tweens, ASequenceRunsBackwardsWithoutItsCallsInsideAnother) {
    const Tween swing =
        SlideTo(4, 1).Call(Note("turn")).Then(SlideTo(8, 1)).Loop(Tween::Forever, LoopKind::BackAndForth);
    const auto playing = Tween().Wait(1).Then(swing).Play(world);

    // After the 1 s wait the swing has run 2.25 s: one lap of 2 s to 8, then 0.25 s back, to 7.
    EXPECT_NEAR(XAfter(3.25f), 7, 1e-3);
    EXPECT_NEAR(XAfter(1.5f), 1, 1e-3);
    // The way back has passed the call again without running it; the next forward lap adds the
    // second "turn".
    EXPECT_THAT(calls, ElementsAre("turn"));
    EXPECT_NEAR(XAfter(1.5f), 5, 1e-3);
    EXPECT_THAT(calls, ElementsAre("turn", "turn"));
    // Once it is under way, a step of the tween must allocate no memory.
    EXPECT_EQ(Testing::AllocationsIn([&] { world.Step(0.1f); }), 0);
}

TEST_F(Tweens, ARestartingSequenceTakesBackItsLaterSteps) {
    const auto playing = Tween().Wait(1).Then(SlideTo(4, 1)).Call(Note("lap")).Loop().Play(world);
    // At 2.5 s the second lap is still in its wait, yet the box is back at 0: the restart undoes
    // the slide at once, not when the slide begins again.
    EXPECT_EQ(XAfter(2.5f), 0);
    EXPECT_NEAR(XAfter(1), 2, 1e-3);
    world.Step(1);
    EXPECT_THAT(calls, ElementsAre("lap", "lap"));
}

TEST_F(Tweens, ACallMayReplaceItsOwnTween) {
    Subscription playing;
    // Assigning to playing ends the tween that holds this very function. The word is read
    // afterwards, and at 40 characters it is long enough to live on the heap, so early destruction
    // would show.
    const auto replace = [&, word = std::string(40, 'a')] {
        playing = Tween().Call(Note("next")).Play(world);
        calls.push_back(word);
    };
    playing = Tween().Then(Tween().Call(replace).Call(Note("dropped"))).Then(SlideTo(4, 1)).Loop().Play(world);

    EXPECT_EQ(XAfter(3), 0);
    world.RunFrames(2);
    // The replaced tween does no more, neither "dropped" nor the slide, and the new one runs its
    // call after the current function is done.
    EXPECT_THAT(calls, ElementsAre(std::string(40, 'a'), "next"));
}

TEST_F(Tweens, OnlyUnscaledOnesRunInAPauseAndInactiveObjectsStillMove) {
    world.Clock().SetScale(0);
    box.SetActive(false);
    const auto scaled = ScaleTo(box, 3, 1).Play(world);
    const auto unscaled = SlideTo(4, 1).Unscaled().Play(world);

    // Half of the 1 s slide to 4, although the clock is stopped and the box inactive.
    EXPECT_NEAR(XAfter(0.5f), 2, 1e-3);
    EXPECT_EQ(box.LocalScale(), Vec3(1));
}

TEST_F(Tweens, EndWithTheirComponentAndOutliveTheirTarget) {
    // Tied to a component of the box, so it ends when the box is destroyed, before its wait is
    // over.
    const auto owned = Tween().Wait(1).Call(Note("owned")).Play(box.Add<Component>());
    // Tied to the world: it keeps its timing without its target and still makes its call after 1
    // s.
    const auto loose = SlideTo(4, 1).With(TurnBy(box, {0, 360, 0}, 1)).Call(Note("loose")).Play(world);
    box.Destroy();

    world.RunSeconds(1.1f);
    EXPECT_THAT(calls, ElementsAre("loose"));
}

}  // namespace
}  // namespace Platform
