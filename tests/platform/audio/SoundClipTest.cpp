/*
 * Renders the sounds listed under "sounds" and measures each for loudness and, if it loops, for a
 * jump at its seam. Clips are loaded one by one on the test's thread, rendered and examined in
 * parallel, and judged in the order of the list.
 */
#include <future>

#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/synthesis/Arrangement.h"
#include "support/platform/TestWorld.h"

namespace {

using namespace Platform;

/// What the ear would complain of in one clip.
struct Flaws {
    int Peak = 0;
    /// The jump from a loop's last sample to its first, against the clip's usual step from one sample to the next.
    double SeamToStep = 0;
};

Flaws Examine(const Arrangement& clip) {
    const Samples samples = clip.Render();
    Flaws flaws;
    // Widening to int first lets even -32768 have a magnitude, which 16 bits could not hold.
    for (const int16_t value : samples.Values) flaws.Peak = std::max(flaws.Peak, std::abs(int{value}));
    if (!clip.IsLoop()) return flaws;

    const size_t channels = samples.ChannelCount, count = samples.Values.size() / channels;
    const auto at = [&](size_t index, size_t channel) {
        return static_cast<double>(samples.Values[index * channels + channel]);
    };
    for (size_t channel = 0; channel < channels; ++channel) {
        double steps = 0;
        for (size_t index = 1; index < count; ++index) steps += std::abs(at(index, channel) - at(index - 1, channel));
        const double seam = std::abs(at(0, channel) - at(count - 1, channel));
        // The worst channel counts. With a usual step of 50, a seam of 150 gives 3 and passes the
        // limit of 4, while 200 does not. The floor of 1 keeps a silent channel from dividing by
        // zero.
        flaws.SeamToStep = std::max(flaws.SeamToStep, seam / std::max(steps / static_cast<double>(count), 1.0));
    }
    return flaws;
}

TEST(ShippedSounds, RenderLoudWithoutClippingAndLoopWithoutAClick) {
    Testing::TestWorld world;
    std::vector<std::pair<std::string, std::future<Flaws>>> examined;
    for (const std::string& address : world.GetAssets().List("sounds")) {
        const auto clip = world.GetAssets().Load<SoundClip>(address)->GetArrangement();
        // The task holds its own copy of the clip's pointer, as the loop's variable is gone before
        // the rendering ends.
        examined.emplace_back(address, std::async(std::launch::async, [clip] { return Examine(*clip); }));
    }
    // Without this, an empty list would pass unheard.
    ASSERT_GT(examined.size(), 100u);
    for (auto& [address, flaws] : examined) {
        const Flaws found = flaws.get();
        EXPECT_LT(found.Peak, 31000) << address << " reaches full scale";
        EXPECT_GT(found.Peak, 1500) << address << " is barely heard";
        EXPECT_LT(found.SeamToStep, 4) << address << " clicks where it loops";
    }
}

}  // namespace
