#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/window/Bitmap.h"

namespace Platform {

/// Pictures that are slow to make, kept in a folder from one run to the next under a key that says all that made
/// them. A missing, damaged or foreign file only means that the picture is made again.
class BitmapCache {
public:
    /// Without a folder nothing is kept.
    explicit BitmapCache(std::filesystem::path folder = {}) : _folder(std::move(folder)) {}

    std::optional<Bitmap> Find(std::string_view key) const;
    /// Keeps the picture, unless the folder cannot take it: then the next run makes it again.
    void Keep(std::string_view key, const Bitmap& bitmap) const;

    /// The folder for such pictures in the user's cache: `$XDG_CACHE_HOME/application`, or under `~/.cache`. Empty
    /// where neither is known.
    static std::filesystem::path StandardPath(std::string_view application);

private:
    std::filesystem::path FileOf(std::string_view key) const;

    std::filesystem::path _folder;
};

}  // namespace Platform
