#include "app/BuildInfo.h"

namespace Game {

std::string_view GameVersion() {
    return CINDERFRONT_VERSION;
}

std::filesystem::path AssetFolderFor(const std::filesystem::path& programFolder) {
    // Only the program in the build folder may reach into the source: an installed one that did would hide a broken
    // installation on the machine it was built on.
    std::error_code error;
    if (std::filesystem::equivalent(programFolder, CINDERFRONT_BUILD_DIR, error)) {
        return std::filesystem::path(CINDERFRONT_SOURCE_DIR) / "assets";
    }
    return (programFolder / CINDERFRONT_INSTALLED_ASSETS).lexically_normal();
}

}  // namespace Game
