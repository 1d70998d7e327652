#pragma once

#include <functional>
#include <string>

namespace Bench {

/// One named figure. Defining it at namespace scope is all it takes to add it to `scripts/bench`:
///
///     const Benchmark load("load_ms", [] { return Milliseconds(LoadLevel); });
struct Benchmark {
    Benchmark(std::string name, std::function<double()> measure);
};

/// The wall-clock time of one call.
double Milliseconds(const std::function<void()>& work);

/// The mean time of a frame, after some unmeasured ones. It is taken from the quietest of several stretches, so
/// that other work on the machine shows as little as possible.
double FrameMilliseconds(const std::function<void()>& frame, int warmUpFrames = 120, int framesPerStretch = 120);

}  // namespace Bench
