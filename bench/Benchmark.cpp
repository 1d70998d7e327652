/*
 * Maps each figure's name to the measurement that gives it, then measures and prints the figures
 * named on the command line, or all of them. Objects at namespace scope fill the registry before
 * main reads it. A shared measurement runs in place; for one that needs its own process the
 * program starts itself again with `--own`, and the child prints pairs of name and value into a
 * pipe that the parent parses. The remaining functions are timers, statistics and memory readings
 * for use inside measurements.
 */
#include "Benchmark.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace Bench {
namespace {

/// Tells a process of its own when the benchmarks started it, on the clock that all processes share.
constexpr const char* StartedVariable = "BENCH_PROCESS_STARTED_NS";

// All names of one measurement point to the same group. Figures stays empty until the first of
// them is asked for and then serves the rest.
struct Group {
    std::function<Benchmarks::Figures()> Measure;
    Process Where = Process::Shared;
    std::optional<Benchmarks::Figures> Figures;
};

// The map is a local static because benchmarks in other source files register during static
// initialisation, whose order across files is unspecified. This way it exists at the first
// registration, whichever comes first.
std::map<std::string, std::shared_ptr<Group>>& Registry() {
    static std::map<std::string, std::shared_ptr<Group>> registry;
    return registry;
}

std::int64_t Nanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Runs the group that `name` belongs to in a new process of this program and reads back its figures.
Benchmarks::Figures MeasureInOwnProcess(const std::string& name) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe for a benchmark's own process");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);

    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        // An inherited start time is dropped, so that the child finds only the one added below.
        if (!std::string_view(*variable).starts_with(StartedVariable)) environment.emplace_back(*variable);
    }
    std::vector<char*> variables;
    const std::string own = "--own";
    char* arguments[] = {const_cast<char*>("benchmarks"), const_cast<char*>(own.c_str()),
                         const_cast<char*>(name.c_str()), nullptr};
    environment.push_back(fmt::format("{}={}", StartedVariable, Nanoseconds()));
    // Pointers are taken only after the last push_back, since growing the vector moves its strings
    // and could leave earlier pointers dangling.
    for (std::string& variable : environment) variables.push_back(variable.data());
    variables.push_back(nullptr);

    pid_t child = 0;
    const int failed = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments, variables.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its copy of the write end, or the read loop below would wait forever
    // for the end of the output.
    close(output[1]);
    if (failed) {
        close(output[0]);
        throw std::runtime_error(fmt::format("could not start a process for {}", name));
    }
    std::string text;
    char buffer[4096];
    // The output is drained before waiting for the child: a child that filled the pipe would
    // block, and waiting first would then hang both.
    for (ssize_t read = 0; (read = ::read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, read);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("the process that measures {} failed", name));
    }
    Benchmarks::Figures figures;
    std::istringstream lines(text);
    std::string figure;
    // Pairs are split at whitespace, so a figure's name must not contain any. Reading stops at the
    // first pair that does not parse.
    for (double value = 0; lines >> figure >> value;) figures[figure] = value;
    return figures;
}

const Benchmarks::Figures& FiguresOf(const std::string& name) {
    Group& group = *Registry().at(name);
    // Any name of the group will do for the child, which looks up the same group by it and prints
    // every figure.
    if (!group.Figures) group.Figures = group.Where == Process::Own ? MeasureInOwnProcess(name) : group.Measure();
    if (!group.Figures->contains(name)) throw std::runtime_error(fmt::format("{} was not measured", name));
    return *group.Figures;
}

}  // namespace

// The Benchmarks object made here is a temporary: its constructor registers the group, and the
// registry keeps it alive.
Benchmark::Benchmark(std::string name, std::function<double()> measure, Process process) {
    Benchmarks(
        {name},
        [name, measure = std::move(measure)] {
            return Benchmarks::Figures{{name, measure()}};
        },
        process);
}

Benchmarks::Benchmarks(std::vector<std::string> names, std::function<Figures()> measure, Process process) {
    auto group = std::make_shared<Group>(Group{std::move(measure), process, std::nullopt});
    // A name that is already registered keeps its first group, as emplace does not replace.
    for (std::string& name : names) Registry().emplace(std::move(name), group);
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// With the defaults this calls `frame` 120 + 5 * 120 = 720 times. Stretch totals of 600 and 540 ms
// would give 540 / 120 = 4.5 ms. framesPerStretch must be above zero.
double FrameMilliseconds(const std::function<void()>& frame, int warmUpFrames, int framesPerStretch) {
    constexpr int Stretches = 5;
    const auto play = [&](int frames) {
        for (int played = 0; played < frames; ++played) frame();
    };
    play(warmUpFrames);
    double quietest = std::numeric_limits<double>::max();
    for (int stretch = 0; stretch < Stretches; ++stretch) {
        quietest = std::min(quietest, Milliseconds([&] { play(framesPerStretch); }));
    }
    return quietest / framesPerStretch;
}

// Takes a copy because nth_element reorders it. Four samples at a share of 0.5 give rank 2, so
// index 1 in sorted order; the clamp makes a share of 0 give the smallest sample.
double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) throw std::logic_error("a percentile of no samples");
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size())));
    const auto at = samples.begin() + static_cast<std::ptrdiff_t>(std::clamp<size_t>(rank, 1, samples.size()) - 1);
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

double MillisecondsSinceProcessStart() {
    const char* started = std::getenv(StartedVariable);
    if (!started) throw std::logic_error("only a benchmark in a process of its own knows when that began");
    // The subtraction is done in whole nanoseconds, before the conversion to double can round the
    // large clock values.
    return static_cast<double>(Nanoseconds() - std::stoll(started)) / 1e6;
}

double ProcessorMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The first field, the total size, is read only to reach the second. 25600 resident pages of
    // 4096 bytes make 100 mebibytes.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kibibytes on this system
}

}  // namespace Bench

int main(int argc, char** argv) {
    const auto& registry = Bench::Registry();
    try {
        // A process of its own measures one group and hands all its figures back.
        if (argc == 3 && std::string_view(argv[1]) == "--own") {
            // Calls Measure directly: going through FiguresOf would see Process::Own and start yet
            // another process.
            for (const auto& [name, value] : registry.at(argv[2])->Measure()) fmt::print("{} {}\n", name, value);
            return 0;
        }
        std::vector<std::string> known;
        for (const auto& [name, group] : registry) known.push_back(name);
        const auto chosen = argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : known;
        // All names are checked before anything is measured, so a mistyped one ends the run at
        // once with status 2.
        for (const std::string& name : chosen) {
            if (!registry.contains(name)) {
                fmt::print(stderr, "There is no benchmark '{}'. These exist: {}\n", name, fmt::join(known, " "));
                return 2;
            }
        }
        for (const std::string& name : chosen) {
            fmt::print("{} {:.3f}\n", name, Bench::FiguresOf(name).at(name));
            std::fflush(stdout);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
