// From the program's start to its title screen drawn, composed as the program composes it, with a sound device, at
// the size of a small phone's screen. The process is a fresh one, so nothing is loaded in it yet. Like the program,
// it keeps large sprites in a cache folder from one start to the next: `start_ms` finds what an earlier start left
// there (the first start on a machine finds nothing), `start_cold_ms` empties it first, as a first start after
// installing finds it.

#include "Benchmark.h"
#include "app/ProjectInstaller.h"
#include "platform/audio/AudioDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Gl.h"
#include "platform/scene/World.h"
#include "platform/window/Window.h"
#include "support/platform/TemporaryFolder.h"
#include "support/platform/TestWorld.h"

namespace Bench {
namespace {

constexpr glm::ivec2 Pixels{540, 1169};
constexpr std::string_view TitleScene = "PrePreLoader";

/// Outlasts the benchmark's processes, as the user's cache folder outlasts the program's.
std::filesystem::path CacheFolder() {
    return std::filesystem::temp_directory_path() / "cinderfront-bench-cache";
}

double Start() {
    Platform::Window window({.Title = "Bench", .Size = Pixels, .Offscreen = true});
    Testing::TemporaryFolder folder;
    Platform::WorldSettings settings = Testing::TestSettings();
    settings.DataFolder = folder.Path();
    settings.CacheFolder = CacheFolder();
    Platform::World world(std::move(settings));
    Platform::AudioDevice sound;
    Game::Installers::ComposeProject(world, {});
    if (!world.LoadScene(TitleScene)) throw std::runtime_error("there is no title screen");
    Platform::Renderer renderer(world);
    do {
        world.Step(Testing::TestWorld::FrameTime);
        sound.Present(world);
        renderer.Draw(Pixels);
        Platform::Gl::Finish();
    } while (world.SceneName() != TitleScene);
    return MillisecondsSinceProcessStart();
}

double ColdStart() {
    std::filesystem::remove_all(CacheFolder());
    return Start();
}

// The cold start comes first among the figures, and leaves the cache filled for the other.
const Benchmark coldStart("start_cold_ms", ColdStart, Process::Own);
const Benchmark start("start_ms", Start, Process::Own);

}  // namespace
}  // namespace Bench
