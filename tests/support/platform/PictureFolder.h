#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/window/Bitmap.h"
#include "support/platform/TemporaryFolder.h"

namespace Testing {

/// Where a test puts the pictures that it draws for a person to look at: a folder of its own that is removed with
/// this, so that tests running at once never share a file and a run leaves nothing behind. When the environment's
/// `CINDERFRONT_TEST_PICTURES` names a folder, the pictures go there instead and stay.
class PictureFolder {
public:
    static constexpr const char* KeepVariable = "CINDERFRONT_TEST_PICTURES";

    PictureFolder();

    /// Writes the picture as `name.png` and answers where it lies.
    std::filesystem::path Write(const Platform::Bitmap& picture, std::string_view name) const;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::optional<TemporaryFolder> _temporary;
    std::filesystem::path _path;
};

}  // namespace Testing
