// A careless player through the whole game. The test's stretch is short; a long run takes its size and seed from
// CINDERFRONT_SOAK_FRAMES and CINDERFRONT_SOAK_SEED (docs/robustness.md).

#include <chrono>
#include <cstdlib>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "soak/SoakPlayer.h"
#include "support/platform/TemporaryFolder.h"

namespace Testing {
namespace {

long long Setting(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::stoll(text) : fallback;
}

TEST(Soak, AfterEveryStretchOfRandomPlayTheMapIsAFewTapsAwayAndNothingWasLost) {
    const auto seed = static_cast<std::uint64_t>(Setting("CINDERFRONT_SOAK_SEED", 1));
    const long long frames = Setting("CINDERFRONT_SOAK_FRAMES", 10000);
    constexpr int Stretch = 3000;
    const auto began = std::chrono::steady_clock::now();

    TemporaryFolder folder;
    SoakPlayer player(folder.Path(), seed);
    while (player.Frames() < frames) {
        player.Play(Stretch);
        const std::string stuck = player.FindWayToMap();
        ASSERT_EQ(stuck, "") << "seed " << seed;
        ASSERT_THAT(player.Problems(), testing::IsEmpty()) << "seed " << seed;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    fmt::print("Seed {}: {} frames, {} restarts, {:.0f} s; frames by scene: {}\n", seed, player.Frames(),
               player.Restarts(), seconds, player.SceneFrames());
}

}  // namespace
}  // namespace Testing
