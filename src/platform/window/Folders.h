#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// Where this user keeps the named program's data, created if need be. Throws `std::runtime_error` when it can't be.
std::filesystem::path UserDataFolder(std::string_view program);

}  // namespace Platform
