/*
 * Picks the folder for a program's data and holds it for one process. The constructor creates the
 * folder, opens a file named `lock` in it and takes an exclusive lock, which lasts until the
 * destructor closes the descriptor.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

std::filesystem::path DataFolder::StandardPath(std::string_view application) {
    // A relative XDG_DATA_HOME is passed over in favour of HOME. With `/data` and the application
    // `game` the result is `/data/game`.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
        return std::filesystem::path(dataHome) / application;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share" / application;
    }
    throw std::runtime_error("There is no place to keep saved games: neither HOME nor XDG_DATA_HOME is set.");
}

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
    const auto unusable = [this](std::error_code error) {
        return std::runtime_error(fmt::format("Cannot use the data folder {}: {}.", _path.string(), error.message()));
    };

    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) throw unusable(error);

    // Without O_CLOEXEC a program started from this one would inherit the descriptor and keep the
    // lock alive after this process ends.
    _lockFile = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_lockFile < 0) throw unusable({errno, std::generic_category()});

    // The system drops this lock with the process, so a crash never leaves the folder locked.
    if (flock(_lockFile, LOCK_EX | LOCK_NB) != 0) {
        // Saved before `close`, which may overwrite errno. The descriptor is closed by hand
        // because a constructor that throws never reaches the destructor.
        error = {errno, std::generic_category()};
        close(_lockFile);
        if (error != std::errc::operation_would_block) throw unusable(error);
        throw std::runtime_error(
            fmt::format("Another instance is already running on the data folder {}. Close it first.", _path.string()));
    }
}

DataFolder::~DataFolder() {
    close(_lockFile);
}

}  // namespace Platform
