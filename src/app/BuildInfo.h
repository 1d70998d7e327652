#pragma once

#include <filesystem>
#include <string_view>

namespace Game {

/// Such as "0.1.0".
std::string_view GameVersion();

/// The checkout that this program was built from. It may have moved or gone since.
std::filesystem::path SourceFolder();

}  // namespace Game
