#include "app/BuildInfo.h"

namespace Game {

std::string_view GameVersion() {
    return CINDERFRONT_VERSION;
}

std::filesystem::path SourceFolder() {
    return CINDERFRONT_SOURCE_DIR;
}

}  // namespace Game
