#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

/// The folder that holds everything a program keeps between runs, locked against a second instance while this lives.
class DataFolder {
public:
    /// The user's standard place for the data of `application`.
    static std::filesystem::path StandardPath(std::string_view application);

    /// Creates the folder when it is missing. Throws `std::runtime_error`, with a message meant for the user, when it
    /// cannot be written to or another instance holds it.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _lockFile = -1;
};

}  // namespace Platform
