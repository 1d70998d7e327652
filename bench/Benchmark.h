#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Bench {

/// Where a measurement runs.
enum class Process {
    /// In the one process that runs the others.
    Shared,
    /// In a fresh process of its own, so that what others left behind (memory, caches, loaded files) does not count.
    Own,
};

/// One named figure. Defining it at namespace scope is all it takes to add it to `scripts/bench`:
///
///     const Benchmark load("load_ms", [] { return Milliseconds(LoadLevel); });
struct Benchmark {
    Benchmark(std::string name, std::function<double()> measure, Process process = Process::Shared);
};

/// Several figures that one measurement gives at once, such as the percentiles of one stretch of frames. It runs
/// once, however many of its figures are asked for.
struct Benchmarks {
    using Figures = std::map<std::string, double>;

    /// `measure` gives a value for every one of `names`.
    Benchmarks(std::vector<std::string> names, std::function<Figures()> measure, Process process = Process::Shared);
};

/// The wall-clock time of one call.
double Milliseconds(const std::function<void()>& work);

/// The mean time of a frame, after some unmeasured ones. It is taken from the quietest of several stretches, so
/// that other work on the machine shows as little as possible.
double FrameMilliseconds(const std::function<void()>& frame, int warmUpFrames = 120, int framesPerStretch = 120);

/// The value below which that share of the samples lies (0.5 for the median), the nearest sample above it.
double Percentile(std::vector<double> samples, double share);

/// In a measurement of its own process: the time since the benchmarks started that process.
double MillisecondsSinceProcessStart();

/// The processor time that all of the process's threads have taken so far. Unlike wall time it hardly depends on
/// what else the machine runs: a frame that takes 40 ms of it needs 40 ms of one core, or 10 of four.
double ProcessorMilliseconds();

/// The process's resident memory now, and at its peak so far, in mebibytes.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace Bench
