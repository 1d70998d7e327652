/*
 * Drives a world in fixed frames of 1/60 second and feeds it fixtures written as JSON. The timed
 * runs all come down to RunFrames, so a test's time is counted in simulated frames.
 */
#include "support/platform/TestWorld.h"

#include "support/platform/SourceFolder.h"

namespace Testing {

using namespace Platform;

WorldSettings TestSettings() {
    return {.AssetFolders = {SourceFolder() / "assets"}, .IdSeed = 1, .Wall = std::make_shared<ManualWallClock>()};
}

void TestWorld::RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) Step(FrameTime);
}

void TestWorld::RunSeconds(float seconds) {
    // Rounds, since FrameTime is inexact and cutting off could lose a frame: 0.5 seconds gives 30
    // frames.
    RunFrames(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before each frame and once more on return, so it must bear repeated
    // calls.
    for (float waited = 0; waited < seconds && !condition(); waited += FrameTime) RunFrames();
    return condition();
}

Object& TestWorld::SpawnJson(std::string json, const Placement& placement) {
    // Both JSON loaders share this counter, which keeps fixture names distinct within a world.
    const std::string name = fmt::format("Fixture{}", ++_fixtures);
    GetAssets().Provide(fmt::format("templates/{}.json", name), std::move(json));
    return Spawn(name, placement);
}

Object& TestWorld::LoadSceneJson(std::string json) {
    const std::string name = fmt::format("Fixture{}", ++_fixtures);
    GetAssets().Provide(fmt::format("scenes/{}.json", name), std::move(json));
    LoadSceneNow(name);
    return SceneRoot();
}

}  // namespace Testing
