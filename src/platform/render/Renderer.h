#pragma once

#include <memory>

#include "platform/window/Bitmap.h"

namespace Platform {

class World;

/// Draws a world: the cameras with a subject, the main camera, the canvas and what lies over it. It only looks, so a
/// world runs the same without it. Needs a `Window` for as long as it lives.
class Renderer {
public:
    explicit Renderer(World& world);
    ~Renderer();

    /// Draws the world as it is now into an off-screen frame of that many pixels.
    void Draw(glm::ivec2 pixels);
    /// Copies the last frame into the window, with its lower-left corner there.
    void Show(glm::ivec2 corner, glm::ivec2 windowSize) const;
    /// The last frame.
    Bitmap Capture() const;

private:
    struct Device;

    World& _world;
    std::unique_ptr<Device> _device;
};

}  // namespace Platform
