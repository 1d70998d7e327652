#include "platform/window/Presenter.h"

#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

/// After a stall the game goes on where it was instead of leaping ahead.
constexpr float LongestStep = 0.1f;
/// The cap lies a little above the display's rate, so that it never makes a frame miss its vertical sync.
constexpr double ShortestShareOfRefresh = 0.96;

}  // namespace

void Presenter::Run() {
    while (!_world.App().HasQuit()) RunFrame();
}

void Presenter::RunFrame() {
    const Clock::time_point start = Clock::now();
    const std::chrono::duration<float> passed = start - std::exchange(_lastStart, start);
    _window.Pump(_world.Get<Input>(), _world.App());
    if (_world.App().HasQuit()) return;

    // A minimised game stands still and falls silent, as it would in the background of a phone.
    if (_sound) _sound->SetPaused(_window.IsMinimized());
    if (!_window.IsMinimized()) {
        _world.Step(std::min(passed.count(), LongestStep));
        if (_sound) _sound->Present(_world);
        const glm::ivec2 pixels = _window.PixelSize();
        const Letterbox box(pixels, _world.Settings().ScreenSize);
        _renderer.Draw(box.Size);
        _renderer.Show(box.Corner, pixels);
        _window.Swap();
    }
    // Without vertical sync nothing else would hold the game back from drawing as fast as it can.
    std::this_thread::sleep_until(start +
                                  std::chrono::duration<double>(_window.RefreshSeconds() * ShortestShareOfRefresh));
}

}  // namespace Platform
