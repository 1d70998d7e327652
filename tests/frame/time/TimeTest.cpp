/*
 * Checks the pausing of game time and the timers that run on wall clock time. The pause cases run
 * in a world whose frames move the eased scale. The timer tests advance a manual clock by hand and
 * then call the service, since the remaining time is brought up to date by EverySecond or Paused.
 * Profiles carry timers from one service to another.
 */
#include <gtest/gtest.h>

#include "frame/time/TimeScaleService.h"
#include "frame/time/TimeService.h"
#include "records/PlayerData.h"
#include "support/platform/LogCapture.h"
#include "support/platform/TestWorld.h"

namespace Game {
namespace {

using namespace std::chrono_literals;

TEST(TimeScale, PausesDoNotNestAndRestoreTheRememberedScale) {
    struct Case {
        const char* steps;
        std::function<void(TimeScaleService&, Testing::TestWorld&)> run;
        float scale;
    };
    // Each case leaves the service paused, and the loop then unpauses once. However many pauses
    // came before, the scale must return to the 1 it had before the first of them.
    const Case cases[] = {
        {"pause, unpause", [](auto& time, auto&) { time.Pause(); }, 1},
        {"two pauses, one unpause",
         [](auto& time, auto&) {
             time.Pause();
             time.Pause();
         },
         1},
        {"eased to 0.5, then at once",
         [](auto& time, auto& world) {
             time.Pause(0.2f, 0.5f);
             world.RunSeconds(0.5f);
             EXPECT_NEAR(time.CurrentScale(), 0.5f, 1e-3f);
             // Pausing again at scale 0.5 must not make 0.5 the scale to restore.
             time.Pause();
         },
         1},
        {"eased pause cut short",
         [](auto& time, auto& world) {
             // Half a second into a one-second ease the scale lies between 1 and the target 0.2,
             // so the Unpause comes in the middle of the ease.
             time.Pause(1, 0.2f);
             world.RunSeconds(0.5f);
             EXPECT_LT(time.CurrentScale(), 1);
             EXPECT_GT(time.CurrentScale(), 0.2f);
         },
         1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.steps);
        Testing::TestWorld world;
        TimeScaleService time(world);
        test.run(time, world);
        EXPECT_TRUE(time.IsPaused());
        time.Unpause();
        world.RunSeconds(1);  // An unfinished ease must not move the scale any more.
        EXPECT_FLOAT_EQ(time.CurrentScale(), test.scale);
        EXPECT_FALSE(time.IsPaused());
    }
}

struct Clocks : testing::Test {
    // Must stay above the service, which is constructed from it.
    Testing::ManualWallClock wall;
    TimeService time{wall};

    PlayerData Saved() {
        PlayerData profile;
        time.SavePlayerData(profile);
        return profile;
    }
};

TEST_F(Clocks, TimersCountDownOnWallClockTime) {
    TimeService::Timer& shop = time.GetOrCreateTimer("shop", 1h, false);
    // A known id returns the existing timer, and the new length and flag are ignored: the total
    // stays 1h.
    EXPECT_EQ(&time.GetOrCreateTimer("shop", 5h, true), &shop);
    EXPECT_EQ(shop.TimeTotal(), 1h);
    EXPECT_FALSE(time.IsTimerFinished("shop"));

    wall.Advance(40min);
    time.EverySecond();
    EXPECT_EQ(shop.TimeLeft().Value(), 20min);
    // 70 of 60 minutes have now passed, and the time left stops at 0 instead of going to -10.
    // Resuming updates the timers without a tick.
    wall.Advance(30min);
    time.Paused(false);
    EXPECT_EQ(shop.TimeLeft().Value(), 0min);
    EXPECT_TRUE(time.IsTimerFinished("shop"));

    // With true the new timer starts out finished; a restart gives it the full 2h.
    const TimeService::Timer& video = time.GetOrCreateTimer("video", 2h, true);
    EXPECT_TRUE(video.TimerFinished().Value());
    EXPECT_TRUE(time.TryRestartTimer("video"));
    EXPECT_EQ(video.TimeLeft().Value(), 2h);
    EXPECT_FALSE(video.TimerFinished().Value());

    EXPECT_TRUE(time.TryToRemoveTimer("video"));
    // A removed id counts as not finished, the same answer as for a timer that is still running.
    EXPECT_FALSE(time.IsTimerFinished("video"));
    EXPECT_FALSE(time.TryRestartTimer("video"));
    EXPECT_FALSE(time.TryToRemoveTimer("video"));
}

TEST_F(Clocks, DeltaTimeIsToldOnEveryTick) {
    std::vector<TimeSpan> told;
    // Subscribing to Changed replays nothing: the list starts with the first tick. Equal deltas
    // are told again, and a gap of ten minutes arrives as one delta.
    Subscription listen = time.DeltaTime().Changed().Subscribe([&](TimeSpan delta) { told.push_back(delta); });
    for (int tick = 0; tick < 3; ++tick) {
        wall.Advance(1s);
        time.EverySecond();
    }
    wall.Advance(10min);
    time.EverySecond();
    EXPECT_EQ(told, (std::vector<TimeSpan>{1s, 1s, 1s, 10min}));
}

TEST_F(Clocks, TimersRoundTripThroughTheProfile) {
    time.GetOrCreateTimer("chest", 3h, false);
    // The hour passes before the save, yet the saved start is the moment of creation, so a load
    // can work out 3h - 1h = 2h.
    wall.Advance(1h);
    PlayerData profile = Saved();
    ASSERT_EQ(profile.TimerDataEntries.size(), 1u);
    // 2025-03-01 in 100 ns ticks since the year 1, marked as UTC.
    EXPECT_EQ(profile.TimerDataEntries[0].StartTimeBinary, 638'763'840'000'000'000 | (std::int64_t{1} << 62));
    // 3h is 10,800 s of 10,000,000 ticks each.
    EXPECT_EQ(profile.TimerDataEntries[0].TotalTimeTicks, 108'000'000'000);

    TimeService later(wall);
    later.LoadPlayerData(profile);
    EXPECT_EQ(later.GetOrCreateTimer("chest", 1s, false).TimeLeft().Value(), 2h);
}

TEST_F(Clocks, ALoadSkipsWhatIsNoCountDownAndTakesTheLastOfAnId) {
    const std::int64_t now = TimeService::ToBinary(std::chrono::time_point_cast<TimeSpan>(wall.Now()));
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    PlayerData profile;
    // Seven entries: the empty id, the negative length and the start at the largest 64-bit number
    // are skipped. The two that share an id become one timer, which leaves three to save.
    profile.TimerDataEntries = {
        {"old", now - TimeSpan(3h).count(), TimeSpan(1h).count()},
        {"twice", now, TimeSpan(1h).count()},
        {"twice", now, TimeSpan(2h).count()},
        {"", now, 10},
        {"backwards", now, -5},
        {"beyond", max, 10},
        {"endless", now, max},
    };
    Testing::LogCapture logs;
    time.LoadPlayerData(profile);
    EXPECT_EQ(logs.Take("Skipped the saved timer"), 3);

    EXPECT_TRUE(time.IsTimerFinished("old"));
    EXPECT_EQ(time.GetOrCreateTimer("twice", 1s, false).TimeTotal(), 2h);
    EXPECT_FALSE(time.IsTimerFinished("endless"));
    // The largest length is about 29,000 years of 100 ns ticks; adding it to the start must not
    // wrap round to a finished timer.
    EXPECT_GT(time.GetOrCreateTimer("endless", 1s, false).TimeLeft().Value(), 24h * 365 * 1000);
    EXPECT_EQ(Saved().TimerDataEntries.size(), 3u);
}

}  // namespace
}  // namespace Game
