#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace Platform {

class Application;
class Input;

struct WindowSettings {
    std::string Title;
    /// The proportions of what is shown.
    glm::vec2 ScreenSize{1080, 2338};
    /// Without one, the window is as large as fits the display.
    std::optional<glm::ivec2> Size;
    /// Needs no display and shows nothing: for screenshots and measurements.
    bool Offscreen = false;
};

/// Reads "540x1169"; none unless both numbers are sensible.
std::optional<glm::ivec2> ParseSize(std::string_view text);

/// The largest part of a window that has the screen's proportions, centred in it.
struct Letterbox {
    Letterbox(glm::ivec2 windowSize, glm::vec2 screenSize);

    glm::ivec2 Size;
    glm::ivec2 Corner;
};

/// A resizable window with a current OpenGL ES 3.0 context. One exists at a time.
class Window {
public:
    /// Throws `std::runtime_error`, with one line for the user, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    ~Window();

    /// Passes on what has happened since the last call: touches, mouse, keys and text to `input`, and losing,
    /// regaining and closing the window to `application`.
    void Pump(Input& input, Application& application);

    /// In real pixels, which on a dense display are more than the window's size.
    glm::ivec2 PixelSize() const;
    bool IsMinimized() const;
    /// The time between two pictures of the display that it is on.
    double RefreshSeconds() const;
    void Swap();

private:
    struct Device;

    /// From a share of the window, measured from its top left, to screen units.
    glm::vec2 ToScreen(glm::vec2 share) const;
    glm::vec2 MouseToScreen(int x, int y) const;

    glm::vec2 _screenSize;
    std::unique_ptr<Device> _device;
};

}  // namespace Platform
