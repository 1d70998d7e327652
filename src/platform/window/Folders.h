#pragma once

#include <filesystem>

namespace Platform {

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace Platform
