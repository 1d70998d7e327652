/*
 * Plays sounds in a world and measures what the loopback device puts out. For each frame the world
 * runs, the device is presented with it and one frame of samples is recorded, left and right in
 * turn; loudness is then the root mean square of each ear. Listening moves time forward, so the
 * tests also use short listens, with the result dropped, to let a change settle before they
 * measure.
 */
#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundClip.h"
#include "support/platform/TestWorld.h"

namespace {

using namespace Platform;
using Testing::TestWorld;

constexpr size_t FrameSamples = 735;  // A frame of 1/60 s at 44.1 kHz.

/// The loudness of each ear over some time.
struct Ears {
    float Left = 0;
    float Right = 0;

    // The mean is taken over the squares, so two equally loud ears give the loudness of one and
    // not its double.
    float Both() const { return std::sqrt((Left * Left + Right * Right) / 2); }
};

/// A world heard through the loopback device, as a player would hear it.
class Hearing : public testing::Test {
protected:
    Hearing() {
        world.GetAssets().Provide("sounds/TestTone.json",
                                  R"({"Voices": [{"Wave": "Sine", "Length": 3, "Pitch": [440]}]})");
        // The listener is spawned without a position, so a source's position is also its offset
        // from the ear.
        world.SpawnJson(R"({"name": "Ear", "components": {"AudioListener": {}}})");
    }

    // The fields are pasted behind the clip's name and must begin with a comma, or be empty.
    AudioSource& Source(std::string_view fields, Vec3 position = {}) {
        Object& object =
            world.SpawnJson(fmt::format(R"({{"components": {{"AudioSource": {{"clip": "TestTone"{}}}}}}})", fields),
                            {.Position = position});
        return object.Get<AudioSource>();
    }

    /// How many samples come near full scale, and the loudest of all.
    std::pair<float, float> Peaks(float seconds) {
        float peak = 0;
        int nearFull = 0, count = 0;
        // Rounded, because a quotient a hair below a whole number would otherwise lose a frame.
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / TestWorld::FrameTime)); ++frame) {
            world.RunFrames();
            device.Present(world);
            for (const float sample : device.Record(FrameSamples)) {
                peak = std::max(peak, std::abs(sample));
                nearFull += std::abs(sample) > 0.99f;
                ++count;
            }
        }
        return {static_cast<float>(nearFull) / static_cast<float>(count), peak};
    }

    Ears Listen(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / TestWorld::FrameTime));
        double left = 0, right = 0;
        for (int frame = 0; frame < frames; ++frame) {
            world.RunFrames();
            device.Present(world);
            const std::vector<float> samples = device.Record(FrameSamples);
            // Even samples belong to the left ear and odd ones to the right, so FrameSamples
            // counts per ear.
            for (size_t index = 0; index < samples.size(); index += 2) {
                left += samples[index] * samples[index];
                right += samples[index + 1] * samples[index + 1];
            }
        }
        const double count = static_cast<double>(frames) * FrameSamples;
        return {static_cast<float>(std::sqrt(left / count)), static_cast<float>(std::sqrt(right / count))};
    }

    TestWorld world;
    AudioDevice device{AudioDevice::Output::Loopback};
};

TEST_F(Hearing, AClipIsHeardFromItsPlayUntilItStops) {
    AudioSource& source = Source(R"(, "group": "Sfx")");
    EXPECT_EQ(Listen(0.2f).Both(), 0);

    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    const Ears playing = Listen(0.5f);
    EXPECT_GT(playing.Both(), 0.02f);
    EXPECT_NEAR(playing.Left, playing.Right, 0.01f * playing.Both()) << "an unpositioned source fills both ears";

    source.Stop();
    // Lets the fade-out pass, so that the next measurement holds only what comes after it.
    Listen(0.05f);
    EXPECT_LT(Listen(0.2f).Both(), 1e-4f);
}

TEST_F(Hearing, APositionedSourceIsHeardFromItsSide) {
    AudioSource& right = Source(R"(, "positioned": true)", {6, 0, 0});
    right.Play();
    const Ears fromRight = Listen(0.5f);
    EXPECT_GT(fromRight.Right, 1.8f * fromRight.Left);

    right.GetObject().SetPosition({-6, 0, 0});
    Listen(0.05f);
    const Ears fromLeft = Listen(0.5f);
    EXPECT_GT(fromLeft.Left, 1.8f * fromLeft.Right);
    // The same distance on the other side must be equally loud in total; only the ears change
    // places.
    EXPECT_NEAR(fromLeft.Both(), fromRight.Both(), 0.05f * fromRight.Both());

    right.GetObject().SetPosition({0, 0, 40});
    Listen(0.05f);
    EXPECT_LT(Listen(0.5f).Both(), 0.1f * fromRight.Both()) << "far away, it is faint";
}

TEST_F(Hearing, AGroupsVolumeFallsInDecibels) {
    Source(R"(, "group": "Ui")").Play();
    const float full = Listen(0.5f).Both();

    // Ui lies below Sfx, which exposes the sound effects' volume.
    ASSERT_TRUE(world.Get<AudioMixer>().SetLevel("SfxVolume", -20));
    Listen(0.05f);
    // A fall of 20 dB multiplies the amplitude by 10^(-20/20) = 0.1.
    EXPECT_NEAR(Listen(0.5f).Both() / full, 0.1f, 0.01f);

    world.Get<AudioMixer>().SetLevel("SfxVolume", AudioMixer::Silent);
    Listen(0.05f);
    EXPECT_LT(Listen(0.5f).Both(), 1e-4f);
}

TEST_F(Hearing, AStoppedSoundFallsSilentWithoutAClick) {
    AudioSource& source = Source("");
    source.Play();
    // Kept between calls of largestStep, so the jump from the last sample before the stop to the
    // first one after it is measured too.
    float last = 0;
    const auto largestStep = [&](int frames) {
        float largest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            world.RunFrames();
            device.Present(world);
            for (const float sample : device.Record(FrameSamples)) {
                largest = std::max(largest, std::abs(sample - std::exchange(last, sample)));
            }
        }
        return largest;
    };
    const float playing = largestStep(20);
    source.Stop();
    // At 44.1 kHz a 440 Hz sine moves at most about 0.063 of its amplitude per sample. A cut at
    // its crest would be a step some 16 times as large, far above the 1.5 allowed.
    EXPECT_LT(largestStep(10), 1.5f * playing);
    EXPECT_LT(Listen(0.1f).Both(), 1e-4f);
}

TEST_F(Hearing, AfterTheOutputChangesSoundsGoOnWhereTheyHadGot) {
    // From 200 Hz to 2 kHz over three seconds, so that the pitch tells the time.
    world.GetAssets().Provide("sounds/Glide.json",
                              R"({"Voices": [{"Wave": "Sine", "Length": 3, "Pitch": [200, 2000]}]})");
    AudioSource& source = Source("");
    source.SetClip(world.GetAssets().Load<SoundClip>("Glide"));
    source.Play();
    Listen(1.5f);
    device.Reopen();
    int crossings = 0;
    float last = 0;
    for (int frame = 0; frame < 6; ++frame) {
        world.RunFrames();
        device.Present(world);
        const std::vector<float> samples = device.Record(FrameSamples);
        // Only the left ear is read, as mixing both would count false crossings.
        for (size_t index = 0; index < samples.size(); index += 2) {
            crossings += (samples[index] > 0) != (last > 0);
            last = samples[index];
        }
    }
    // At 1.5 s it sounds at some 630 Hz; begun again, it would at some 215.
    const float frequency = static_cast<float>(crossings) / 2 / (6 * TestWorld::FrameTime);
    // The six frames cover 1.5 s to 1.6 s, in which the glide climbs from about 632 to 683 Hz. The
    // mean lies near 660, and a restarted clip would be far outside the tolerance.
    EXPECT_NEAR(frequency, 660, 60);
}

TEST_F(Hearing, ManySoundsAtOnceDoNotClip) {
    // They start within the same frame with the same tone, so their waves line up and add to 24
    // times a single one.
    for (int source = 0; source < 24; ++source) Source("").Play();
    const auto [shareNearFull, peak] = Peaks(1);
    EXPECT_LE(peak, 1);
    // A plain clamp would flatten most of the wave against full scale; a limiter keeps its shape.
    EXPECT_LT(shareNearFull, 0.2f);
}

}  // namespace
