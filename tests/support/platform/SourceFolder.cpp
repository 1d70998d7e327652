/*
 * Turns CINDERFRONT_SOURCE_DIR into the path under which tests find `assets/`.
 */
#include "support/platform/SourceFolder.h"

namespace Testing {

std::filesystem::path SourceFolder() {
    return CINDERFRONT_SOURCE_DIR;
}

}  // namespace Testing
