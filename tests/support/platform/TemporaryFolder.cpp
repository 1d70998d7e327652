/*
 * Ties a uniquely named folder under the system's temporary directory to the life of one object.
 */
#include "support/platform/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cinderfront-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so `pattern` is the real path only
    // after this.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Testing
