#pragma once

#include <chrono>

#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

namespace Platform {

class AudioDevice;
class World;

/// Runs a world in real time in a window: `Window window(settings); World world(...); Presenter(window, world).Run();`
class Presenter {
public:
    /// Without a sound device the world plays silently.
    Presenter(Window& window, World& world, AudioDevice* sound = nullptr)
        : _window(window), _world(world), _sound(sound), _renderer(world) {}

    /// Returns when the application has quit.
    void Run();
    /// Passes on the input, steps the world by the time since the last frame and shows it. Takes at least about as
    /// long as one picture of the display.
    void RunFrame();

private:
    using Clock = std::chrono::steady_clock;

    Window& _window;
    World& _world;
    AudioDevice* _sound;
    Renderer _renderer;
    Clock::time_point _lastStart = Clock::now();
};

}  // namespace Platform
