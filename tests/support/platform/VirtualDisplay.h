#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace Platform {
class Window;
}

namespace Testing {

/// An X server of a test's own, on a free display, which `DISPLAY` names while it runs; xdotool plays the user.
class VirtualDisplay {
public:
    /// What to install when a display can't be had here, else nothing.
    static std::optional<std::string> Missing();

    explicit VirtualDisplay(glm::ivec2 size);
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// Runs xdotool with these arguments and hands back what it printed. Throws when it fails.
    std::string Xdotool(const std::vector<std::string>& arguments) const;
    /// Moves the mouse over the window to a point of the game's screen of that size (origin at the lower left, as the
    /// game counts), then has xdotool do the rest there, if any.
    void MoveMouse(const Platform::Window& window, const std::string& windowId, glm::vec2 screenSize, glm::vec2 point,
                   std::vector<std::string> then = {}) const;

private:
    int _server = -1;
    std::optional<std::string> _oldDisplay;
};

}  // namespace Testing
