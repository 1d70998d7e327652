#include "Benchmark.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <vector>

#include <fmt/format.h>

namespace Bench {
namespace {

std::map<std::string, std::function<double()>>& Registry() {
    static std::map<std::string, std::function<double()>> registry;
    return registry;
}

}  // namespace

Benchmark::Benchmark(std::string name, std::function<double()> measure) {
    Registry().emplace(std::move(name), std::move(measure));
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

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

}  // namespace Bench

int main(int argc, char** argv) {
    const auto& registry = Bench::Registry();
    std::vector<std::string> known;
    for (const auto& [name, measure] : registry) known.push_back(name);
    const auto chosen = argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : known;

    for (const std::string& name : chosen) {
        if (!registry.contains(name)) {
            fmt::print(stderr, "There is no benchmark '{}'. These exist: {}\n", name, fmt::join(known, " "));
            return 2;
        }
    }
    for (const std::string& name : chosen) {
        fmt::print("{} {:.3f}\n", name, registry.at(name)());
        std::fflush(stdout);
    }
}
