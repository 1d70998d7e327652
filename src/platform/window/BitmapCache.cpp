/*
 * Keeps bitmaps as files of a fixed header followed by raw texels, each named by a hash of its
 * key. Keep writes the checks into the header, and Find compares them before it returns a picture.
 * Neither throws over a file that cannot be opened, read or written: Find answers with nothing,
 * and Keep leaves no new picture.
 */
#include "platform/window/BitmapCache.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>

#include <fmt/format.h>

namespace Platform {
namespace {

constexpr std::array<char, 8> Magic{'C', 'F', 'B', 'M', 'P', '0', '0', '1'};

// Written and read as raw memory, so the order and sizes of the fields are the file format. They
// fill 32 bytes without padding. A change here needs another Magic, or older files would be
// misread.
struct Header {
    std::array<char, 8> Magic{};
    /// A second hash of the key, so that two keys that share a file name are told apart.
    std::uint64_t KeyCheck = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::uint64_t TexelCheck = 0;
};

// The cast keeps the hash, and with it the file names, the same whether char is signed or not.
std::uint64_t Hash(std::string_view bytes, std::uint64_t seed) {
    std::uint64_t hash = seed;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ull;
    return hash;
}

/// Eight bytes at a time, as the texels are many.
std::uint64_t HashTexels(const Bitmap& bitmap) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(bitmap.Texels.data());
    const std::size_t size = bitmap.Texels.size() * sizeof(Texel);
    std::uint64_t hash = 0xcbf29ce484222325ull;
    std::size_t at = 0;
    // Three texels are 12 bytes: one word here, then four single bytes in the loop below.
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + at, 8);
        hash = (hash ^ word) * 0x100000001b3ull;
        // Multiplying carries changes only towards the higher bits, so this brings some of them
        // back down.
        hash ^= hash >> 29;
    }
    for (; at < size; ++at) hash = (hash ^ bytes[at]) * 0x100000001b3ull;
    return hash;
}

constexpr std::uint64_t NameSeed = 0xcbf29ce484222325ull;
constexpr std::uint64_t CheckSeed = 0x84222325cbf29ce4ull;

}  // namespace

std::filesystem::path BitmapCache::FileOf(std::string_view key) const {
    return _folder / fmt::format("{:016x}.texels", Hash(key, NameSeed));
}

std::optional<Bitmap> BitmapCache::Find(std::string_view key) const {
    if (_folder.empty()) return std::nullopt;
    std::ifstream file(FileOf(key), std::ios::binary);
    Header header;
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (header.Magic != Magic || header.KeyCheck != Hash(key, CheckSeed)) return std::nullopt;
    // Checked before the bitmap is allocated, so that a damaged header cannot ask for more than
    // 16384 x 16384 texels, which is 1 GiB.
    if (header.Width <= 0 || header.Height <= 0 || header.Width > 16384 || header.Height > 16384) return std::nullopt;
    Bitmap bitmap({header.Width, header.Height});
    const auto bytes = static_cast<std::streamsize>(bitmap.Texels.size() * sizeof(Texel));
    // The file must end right after the texels; a longer one is refused like a shorter one.
    if (!file.read(reinterpret_cast<char*>(bitmap.Texels.data()), bytes) || file.peek() != EOF) return std::nullopt;
    if (HashTexels(bitmap) != header.TexelCheck) return std::nullopt;
    return bitmap;
}

void BitmapCache::Keep(std::string_view key, const Bitmap& bitmap) const {
    if (_folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    const std::filesystem::path target = FileOf(key);
    // Written aside and moved into place, so that another run never reads half a file.
    const std::filesystem::path aside = target.string() + fmt::format(".{:x}", std::random_device()());
    {
        std::ofstream file(aside, std::ios::binary | std::ios::trunc);
        const Header header{Magic, Hash(key, CheckSeed), bitmap.Size.x, bitmap.Size.y, HashTexels(bitmap)};
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        file.write(reinterpret_cast<const char*>(bitmap.Texels.data()),
                   static_cast<std::streamsize>(bitmap.Texels.size() * sizeof(Texel)));
        // Flushing hands the buffered bytes to the system, so that a full disk shows before the
        // move. A folder that could not be made shows here too, as the file never opened.
        if (file.flush()) {
            file.close();
            std::filesystem::rename(aside, target, error);
            if (!error) return;
        }
    }
    // Reached when writing or moving failed, so that no stray file stays behind.
    std::filesystem::remove(aside, error);
}

std::filesystem::path BitmapCache::StandardPath(std::string_view application) {
    // A relative path is passed over in favour of HOME.
    if (const char* cacheHome = std::getenv("XDG_CACHE_HOME"); cacheHome && *cacheHome == '/') {
        return std::filesystem::path(cacheHome) / application;
    }
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / application;
    return {};
}

}  // namespace Platform
