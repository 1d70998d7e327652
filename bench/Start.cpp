// From the program's start to its title screen drawn, composed as the program composes it, with a sound device, at
// the size of a small phone's screen. The process is a fresh one, so nothing is loaded or cached in it yet.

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

double Start() {
    Platform::Window window({.Title = "Bench", .Size = Pixels, .Offscreen = true});
    Testing::TemporaryFolder folder;
    Platform::WorldSettings settings = Testing::TestSettings();
    settings.DataFolder = folder.Path();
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

const Benchmark start("start_ms", Start, Process::Own);

}  // namespace
}  // namespace Bench
