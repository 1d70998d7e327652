/*
 * Chooses between a kept folder and a temporary one at construction, then writes PNG files into
 * it.
 */
#include "support/platform/PictureFolder.h"

#include <cstdlib>
#include <string>

namespace Testing {

PictureFolder::PictureFolder() {
    // A variable that is set but empty counts as unset, so the temporary folder is used.
    if (const char* kept = std::getenv(KeepVariable); kept && *kept) {
        _path = kept;
        std::filesystem::create_directories(_path);
    } else {
        _path = _temporary.emplace().Path();
    }
}

std::filesystem::path PictureFolder::Write(const Platform::Bitmap& picture, std::string_view name) const {
    std::filesystem::path file = _path / (std::string(name) + ".png");
    Platform::WritePng(picture, file);
    return file;
}

}  // namespace Testing
