#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include <glm/vec2.hpp>

namespace Game {

/// What a player or developer can choose when starting the game.
struct LaunchOptions {
    /// Without one, the window is as large as fits the display.
    std::optional<glm::ivec2> WindowSize;
    /// Where the saves live; empty for the user's usual place.
    std::filesystem::path DataFolder;
    /// The backend's base address, such as "https://example.org/game"; empty to keep the profile on this device.
    std::string BackendUrl;
};

/// The command line read: either options to run with, or a text to show and the code to exit with at once.
struct CommandLine {
    std::optional<LaunchOptions> Options;
    std::string Message;
    int ExitCode = 0;
};

/// Reads `--size WxH`, `--data-dir`, `--backend-url` (or CINDERFRONT_BACKEND_URL), `--help` and `--version`.
CommandLine ReadCommandLine(std::span<const char* const> arguments);

}  // namespace Game
