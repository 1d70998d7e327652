/*
 * Checks that the application reports only real changes of pause, and reports quitting a single
 * time, while the scene can still be found. A component in the scene subscribes to both streams
 * when it is created and logs what it hears for the test to compare.
 */
#include <gmock/gmock.h>

#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

using testing::ElementsAre;

/// Notes what the program hears from the system, and whether its scene was still there to hear it.
struct Listener : Component {
    void OnCreate() override {
        Own(GetWorld().App().PauseChanged().Subscribe(
            [this](bool paused) { Heard.push_back(paused ? "paused" : "back"); }));
        Own(GetWorld().App().Quitting().Subscribe([this] {
            Heard.push_back(GetWorld().Find<Listener>() == this ? "quitting in the scene" : "quitting alone");
        }));
    }

    std::vector<std::string> Heard;
};

TEST(Application, TellsOfPausesWhenTheyChangeAndOfQuittingOnceWhileTheSceneStands) {
    Testing::TestWorld world;
    const Listener& listener = world.NewObject("Listener").Add<Listener>();
    // The application starts unpaused, so this changes nothing and must stay silent.
    world.App().SetPaused(false);
    world.App().SetPaused(true);
    world.App().SetPaused(true);
    EXPECT_TRUE(world.App().IsPaused());
    world.App().SetPaused(false);

    world.App().Quit();
    world.App().Quit();
    EXPECT_TRUE(world.App().HasQuit());
    EXPECT_THAT(listener.Heard, ElementsAre("paused", "back", "quitting in the scene"));
}

}  // namespace
}  // namespace Platform
