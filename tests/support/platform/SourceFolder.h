#pragma once

#include <filesystem>

namespace Testing {

/// The project's root, which holds `assets/`.
std::filesystem::path SourceFolder();

}  // namespace Testing
