/*
 * Pins down when and in what order streams, properties, timers and routines call back. Streams and
 * properties call their handlers inside Emit or Set, so their logs are compared at once, while
 * timers and routines need a TestWorld to run frames. The hard cases are handlers that end, add or
 * set something while they are being called.
 */
#include <gmock/gmock.h>

#include "platform/reactive/Property.h"
#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

using testing::ElementsAre;

TEST(Stream, CallsExactlyTheHandlersPresentAtTheStartAndStillSubscribed) {
    Stream<int> stream;
    std::string calls;
    Subscription a, b, c, d, late, early;
    a = stream.Subscribe([&] { calls += 'a'; });
    // This handler ends itself and c and then goes on using its captures, so its callable must
    // outlive End. The first Emit skips c although it was there at the start, and leaves late and
    // early for the second, where the true flag puts early before a: e, a, l.
    b = stream.Subscribe([&] {
        calls += 'b';
        b.End();
        c.End();
        late = stream.Subscribe([&] { calls += 'l'; });
        early = stream.Subscribe([&] { calls += 'e'; }, true);
    });
    c = stream.Subscribe([&] { calls += 'c'; });
    d = stream.Once([&] { calls += 'd'; });

    stream.Emit(1);
    EXPECT_EQ(calls, "abd");
    stream.Emit(2);
    EXPECT_EQ(calls, "abdeal");
    EXPECT_EQ(stream.SubscriberCount(), 3);
}

TEST(Property, ReplaysNotifiesByItsKindAndRunsNestedSetsAtOnce) {
    Property<int> onChange(1);
    EverySetProperty<int> onEverySet(1);
    const ComputedProperty<bool> big([&] { return onChange.Value() + onEverySet.Value() > 3; }, onChange, onEverySet);
    std::vector<int> changes, sets;
    std::vector<bool> bigs;
    Subscriptions subscriptions;
    // Set(2) reaches this handler first, and its nested Set(3) calls both handlers before the
    // outer round goes on. The next handler therefore hears 3 and then 2, although the value stays
    // 3.
    subscriptions += onChange.Subscribe([&](int value) {
        if (value == 2) onChange.Set(3);
    });
    subscriptions += onChange.Subscribe([&](int value) { changes.push_back(value); });
    subscriptions += onEverySet.Subscribe([&](int value) { sets.push_back(value); });
    subscriptions += big.Subscribe([&](bool value) { bigs.push_back(value); });

    for (const int value : {1, 2}) {
        onChange.Set(value);
        onEverySet.Set(value);
    }
    EXPECT_THAT(changes, ElementsAre(1, 3, 2));
    EXPECT_THAT(sets, ElementsAre(1, 1, 2));
    EXPECT_THAT(bigs, ElementsAre(false, true));
}

TEST(Timers, NeverFireInlineFollowTheirKindOfTimeAndTickAtMostOnceAFrame) {
    Testing::TestWorld world;
    Scheduler& scheduler = world.GetScheduler();
    std::string fired;
    Subscriptions timers;
    timers += scheduler.After(0, [&] { fired += '0'; });
    timers += scheduler.Every(0.5f, [&] { fired += 'e'; });
    timers += scheduler.After(
        0.2f, [&] { fired += 'r'; }, TimeKind::Real);
    timers += scheduler.AfterFrames(2, [&] { fired += 'f'; });
    EXPECT_EQ(fired, "");

    world.Clock().SetScale(0);
    world.RunSeconds(1);
    EXPECT_EQ(fired, "0fr");
    world.Clock().SetScale(1);
    world.RunSeconds(1);
    EXPECT_EQ(fired, "0free");
    // Ten seconds hold twenty periods of 0.5, yet only one tick comes, and the two frames after it
    // make up none of the rest.
    world.Step(10);
    world.RunFrames(2);
    EXPECT_EQ(fired, "0freee");
}

Routine Inner(std::vector<std::int64_t>& frames, const GameClock& clock) {
    frames.push_back(clock.Frame());
    co_await Seconds(0);
}

Routine Outer(std::vector<std::int64_t>& frames, const GameClock& clock) {
    co_await Inner(frames, clock);
    co_await Inner(frames, clock);
    co_await EndOfFrame();
    frames.push_back(clock.Frame());
    co_await EndOfFrame();
    frames.push_back(clock.Frame());
    // At 60 frames a second this takes 30 frames, from 3 to 33. The condition of the Until after
    // it already holds, so that wait adds no frame.
    co_await Seconds(0.5f);
    co_await Until([] { return true; });
    frames.push_back(clock.Frame());
}

TEST(Routine, StartsAtOnceNestsAndWaits) {
    Testing::TestWorld world;
    std::vector<std::int64_t> frames;
    const Subscription running = world.GetScheduler().Run(Outer(frames, world.Clock()));
    EXPECT_THAT(frames, ElementsAre(0));
    world.RunSeconds(1);
    EXPECT_THAT(frames, ElementsAre(0, 1, 2, 3, 33));
    EXPECT_FALSE(running);
}

}  // namespace
}  // namespace Platform
