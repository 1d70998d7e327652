/*
 * Turns the program's arguments into either options to run with or a text and an exit code, and
 * leaves the printing and quitting to the caller. CLI11 checks each value while parsing and stores
 * it in the locals, and the size and folder are converted only once the whole line has been
 * accepted.
 */
#include "app/CommandLine.h"

#include <sstream>

#include <CLI/CLI.hpp>

#include "app/BuildInfo.h"
#include "platform/window/Window.h"

namespace Game {
namespace {

// CLI11 takes an empty answer from a check as acceptance and other text as the reason for
// refusing.
std::string CheckSize(const std::string& text) {
    return Platform::ParseSize(text) ? "" : "must be WIDTHxHEIGHT, such as 540x1169";
}

std::string CheckAddress(const std::string& text) {
    // An empty address passes, as it means having no backend.
    const bool isWeb = text.empty() || text.starts_with("http://") || text.starts_with("https://");
    return isWeb ? "" : "must begin with http:// or https://";
}

}  // namespace

CommandLine ReadCommandLine(std::span<const char* const> arguments) {
    CLI::App app("A portrait action game: one hero against waves of zombies and their bosses.", "cinderfront");
    app.set_version_flag("--version", std::string(GameVersion()), "Show the version and quit");
    app.get_formatter()->column_width(24);

    std::string size;
    std::string dataFolder;
    LaunchOptions options;
    app.add_option("--size", size, "The window's size in pixels, such as 540x1169")->type_name("WxH")->check(CheckSize);
    app.add_option("--data-dir", dataFolder, "Where the saves are kept instead of the user's usual place")
        ->type_name("FOLDER");
    app.add_option("--backend-url", options.BackendUrl, "The backend's base address; none keeps saves on this device")
        ->type_name("URL")
        ->envname("CINDERFRONT_BACKEND_URL")
        ->check(CheckAddress);

    CommandLine line;
    try {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::ParseError& error) {
        std::ostringstream out;
        // Asking for help or the version is no failure; any mistake in the line is one of usage.
        line.ExitCode = app.exit(error, out, out) == 0 ? 0 : 2;
        // Options stays empty here, which is how the caller knows to show the message and quit.
        // CLI11 has its own code for each kind of mistake, such as 105 for a refused value; all of
        // them become 2.
        line.Message = out.str();
        return line;
    }
    if (!size.empty()) options.WindowSize = Platform::ParseSize(size);
    options.DataFolder = dataFolder;
    line.Options = std::move(options);
    return line;
}

}  // namespace Game
