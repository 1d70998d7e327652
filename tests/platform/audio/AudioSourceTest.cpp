/*
 * Checks when a sound source counts as playing, in worlds that run without an audio device. The
 * tests build their sources from JSON, call Play and then read IsPlaying. They cover how long a
 * clip lasts, switching its object off and on, and a Play that comes before the object is awake.
 */
#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "support/platform/TestWorld.h"

namespace {

using namespace Platform;

// No device is needed: a source keeps its own time.
TEST(AudioSource, PlaysOnRealTimeFromTheCallOn) {
    struct Case {
        std::string_view fields;
        float timeScale;
        float seconds;
        bool isPlaying;
    };
    // The clip lasts one second, so it ends once seconds times pitch pass 1: at pitch 2, 0.6 s
    // cover 1.2 s of it; at pitch 0.5, 1.5 s cover only 0.75. The time scale must not count: 0
    // would keep it playing for ever, and 3 would end it within 0.9 s.
    const Case cases[] = {
        {"", 1, 0, true},
        {"", 1, 0.9f, true},
        {"", 1, 1.1f, false},
        {"", 0, 1.1f, false},
        {"", 3, 0.9f, true},
        {R"(, "loop": true)", 1, 5, true},
        {R"(, "pitch": 2)", 1, 0.6f, false},
        {R"(, "pitch": 0.5)", 1, 1.5f, true},
    };
    for (const Case& test : cases) {
        Testing::TestWorld world;
        world.GetAssets().Provide("sounds/Beep.json", R"({"Voices": [{"Wave": "Sine", "Length": 1, "Pitch": [440]}]})");
        // The fields are pasted in right after the clip's name, so they have to bring their own
        // leading comma.
        AudioSource& source =
            world.SpawnJson(fmt::format(R"({{"components": {{"AudioSource": {{"clip": "Beep"{}}}}}}})", test.fields))
                .Get<AudioSource>();
        world.Clock().SetScale(test.timeScale);
        source.Play();
        world.RunSeconds(test.seconds);
        EXPECT_EQ(source.IsPlaying(), test.isPlaying) << test.fields << " after " << test.seconds << " s";
    }
}

TEST(AudioSource, StopsWhenSwitchedOffAndStaysSilentWhileOff) {
    Testing::TestWorld world;
    AudioSource& source =
        world.SpawnJson(R"({"components": {"AudioSource": {"clip": "ui/click", "playOnEnable": true}}})")
            .Get<AudioSource>();
    EXPECT_TRUE(source.IsPlaying());
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.GetObject().SetActive(true);
    EXPECT_TRUE(source.IsPlaying()) << "it plays on being switched on again";
}

// A scene's services start its music while the scene is still waking up.
TEST(AudioSource, PlaysWhenToldWhileItsObjectWakesUnlessThatStaysOff) {
    Testing::TestWorld world;
    world.GetAssets().Provide("templates/Radio.json", R"({"components": {"AudioSource": {"clip": "ui/victory"}},
        "children": [{"name": "Off", "active": false, "components": {"AudioSource": {"clip": "ui/victory"}}}]})");
    Object& radio = world.Build("Radio");
    AudioSource& on = radio.Get<AudioSource>();
    AudioSource& off = radio.FindNamed("Off")->Get<AudioSource>();
    // Both calls come between Build and Wake, so a source has to cope with Play before it is
    // awake.
    on.Play();
    off.Play();
    radio.Wake();
    world.RunSeconds(0.5f);
    EXPECT_TRUE(on.IsPlaying());
    EXPECT_FALSE(off.IsPlaying());
}

}  // namespace
