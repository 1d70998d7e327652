// Starts the game in a window: `cinderfront --help` lists the options.

#include <cstdio>
#include <random>

#include <fmt/format.h>

#include "app/BuildInfo.h"
#include "app/CommandLine.h"
#include "app/ProjectInstaller.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/window/BitmapCache.h"
#include "platform/window/Folders.h"
#include "platform/window/Presenter.h"
#include "platform/window/Window.h"

namespace Game {
namespace {

constexpr std::string_view Title = "Cinderfront";
constexpr std::string_view FirstScene = "PrePreLoader";

// AssetFolderFor only works out a path, so its existence is checked here, before a window or world
// is made. The error ends up in main, which prints it and returns 1.
std::filesystem::path AssetFolder() {
    const std::filesystem::path folder = AssetFolderFor(Platform::ProgramFolder());
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error(fmt::format("The game's assets are missing: {} does not exist", folder.string()));
    }
    return std::filesystem::weakly_canonical(folder);
}

Platform::WorldSettings SettingsFor(const LaunchOptions& options) {
    std::random_device entropy;
    // A draw from the random device has 32 bits, so two are joined into 64: an upper half of 1 and
    // a lower half of 2 give 4294967298. Each call draws afresh, so the two seeds below are
    // independent of each other.
    const auto seed = [&entropy] { return std::uint64_t(entropy()) << 32 | entropy(); };
    std::filesystem::path data = options.DataFolder;
    if (data.empty()) {
        data = Platform::DataFolder::StandardPath("cinderfront");
    } else if (std::error_code error; !std::filesystem::create_directories(data, error) && error) {
        // create_directories also returns false for a folder that already exists, so only a set
        // error code counts as a failure.
        throw std::runtime_error(fmt::format("Cannot make the data folder {}: {}", data.string(), error.message()));
    }
    return {.AssetFolders = {AssetFolder()},
            .DataFolder = data,
            .CacheFolder = Platform::BitmapCache::StandardPath("cinderfront"),
            .Seed = seed(),
            .IdSeed = seed(),
            .AppVersion = std::string(GameVersion())};
}

/// Composes the game in the world and asks for its first scene.
void StartGame(Platform::World& world, const LaunchOptions& options) {
    Installers::ComposeProject(world, {.BackendUrl = options.BackendUrl});
    if (!world.LoadScene(FirstScene)) throw std::runtime_error(fmt::format("The scene {} is missing", FirstScene));
}

int Run(const LaunchOptions& options) {
    // Made before the window, which needs its screen size, and moved into the world only after
    // that has been read.
    Platform::WorldSettings settings = SettingsFor(options);
    // The window comes first, so that a machine without a display says so at once.
    Platform::Window window(
        {.Title = std::string(Title), .ScreenSize = settings.ScreenSize, .Size = options.WindowSize});
    Platform::World world(std::move(settings));
    Platform::AudioDevice sound;
    StartGame(world, options);
    // Runs the game until the presenter is done. The window, world and sound are locals declared
    // earlier, so they outlive it and are then destroyed in reverse order, the window last.
    Platform::Presenter(window, world, &sound).Run();
    return 0;
}

}  // namespace
}  // namespace Game

int main(int argc, char** argv) {
    const Game::CommandLine line = Game::ReadCommandLine({argv, static_cast<size_t>(argc)});
    if (!line.Options) {
        // Help and the version are what was asked for and go to the standard output with code 0; a
        // mistake in the line goes to the error output with code 2.
        std::fputs(line.Message.c_str(), line.ExitCode == 0 ? stdout : stderr);
        return line.ExitCode;
    }
    // Whatever fails while starting or running, such as missing assets or a missing first scene,
    // ends as one line on the error output and code 1, distinct from the 2 of a wrong command
    // line.
    try {
        return Game::Run(*line.Options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
