#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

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

private:
    int _server = -1;
    std::optional<std::string> _oldDisplay;
};

}  // namespace Testing
