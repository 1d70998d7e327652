#pragma once

#include <filesystem>
#include <string_view>

namespace Game {

/// Such as "0.1.0".
std::string_view GameVersion();

/// Where the assets of a program in this folder are: beside it for an installed game, wherever the game was installed
/// to, and in the source for one run from its build folder. The folder may be missing.
std::filesystem::path AssetFolderFor(const std::filesystem::path& programFolder);

}  // namespace Game
