#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "support/platform/TestWorld.h"

namespace Testing {

/// No frame of a run should take this long: one that waited on the network takes the whole time-out, seconds,
/// while a frame's own work stays far below it, on a busy machine and under the sanitizers too.
constexpr double WaitingFrameSeconds = 1;

/// How a run of frames in real time went.
struct RealRun {
    bool Reached = false;
    double Seconds = 0;
    /// The longest that one frame took.
    double LongestFrameSeconds = 0;
};

/// Steps the world in frames of real time, as a window would, until the condition holds or the time runs out.
inline RealRun RunInRealTime(TestWorld& world, const std::function<bool()>& condition, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    RealRun run;
    auto last = start;
    while (!(run.Reached = condition())) {
        const auto now = Clock::now();
        run.Seconds = std::chrono::duration<double>(now - start).count();
        if (run.Seconds > seconds) return run;
        world.Step(static_cast<float>(std::chrono::duration<double>(now - last).count()));
        last = now;
        run.LongestFrameSeconds =
            std::max(run.LongestFrameSeconds, std::chrono::duration<double>(Clock::now() - now).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}

}  // namespace Testing
