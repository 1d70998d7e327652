/*
 * Checks a cache that keeps bitmaps as files in a folder: a kept bitmap comes back equal under its
 * exact key, and a damaged file counts as no bitmap at all. Both tests keep the same generated
 * picture and work in temporary folders, so no case sees another's files.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "platform/window/BitmapCache.h"
#include "support/platform/TemporaryFolder.h"

namespace Platform {
namespace {

Bitmap Stripes() {
    Bitmap bitmap({37, 11});
    // Unequal sides and a different step for each channel make swapped sides or channels compare
    // unequal.
    for (std::size_t at = 0; at < bitmap.Texels.size(); ++at) bitmap.Texels[at] = Texel(at, at * 3, at * 7, 255 - at);
    return bitmap;
}

TEST(BitmapCache, GivesBackWhatItKeptUnderThatKeyOnly) {
    Testing::TemporaryFolder folder;
    // The test does not make this subfolder itself; that is left to the cache.
    const BitmapCache cache(folder / "pictures");
    EXPECT_FALSE(cache.Find("stripes"));
    cache.Keep("stripes", Stripes());

    // A second cache object on the same folder, so the picture has to come from disk.
    const std::optional<Bitmap> found = BitmapCache(folder / "pictures").Find("stripes");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Size, Stripes().Size);
    EXPECT_TRUE(found->Texels == Stripes().Texels);
    EXPECT_FALSE(cache.Find("stripes "));
    EXPECT_FALSE(cache.Find(""));

    // Nothing is kept without a folder, nor where a folder cannot be made, and neither is an error.
    BitmapCache().Keep("stripes", Stripes());
    EXPECT_FALSE(BitmapCache().Find("stripes"));
    // A plain file now holds the name, so no folder can be made there.
    std::ofstream(folder / "taken") << "a file";
    BitmapCache(folder / "taken").Keep("stripes", Stripes());
    EXPECT_FALSE(BitmapCache(folder / "taken").Find("stripes"));
}

TEST(BitmapCache, TakesADamagedFileForNone) {
    // Each entry edits the file's bytes in place. The XOR flips one bit, so the byte is sure to
    // change, and 38 is one more than the picture's width of 37.
    const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damages{
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() - 5); }},
        {"only a header", [](std::string& bytes) { bytes.resize(20); }},
        {"a texel changed", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x10; }},
        {"longer", [](std::string& bytes) { bytes += "more"; }},
        {"another kind of file", [](std::string& bytes) { bytes[0] = 'X'; }},
        {"a size that lies", [](std::string& bytes) { bytes[16] = 38; }},
        {"empty", [](std::string& bytes) { bytes.clear(); }},
    };
    for (const auto& [damage, apply] : damages) {
        Testing::TemporaryFolder folder;
        const BitmapCache cache(folder.Path());
        cache.Keep("stripes", Stripes());
        // Relies on Keep leaving a single file in the fresh folder.
        const auto file = std::filesystem::directory_iterator(folder.Path())->path();
        std::string bytes;
        {
            // The inner scope closes the file before it is rewritten.
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        apply(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(cache.Find("stripes")) << damage;

        // Kept again, it is whole again.
        cache.Keep("stripes", Stripes());
        EXPECT_TRUE(cache.Find("stripes")) << damage;
    }
}

}  // namespace
}  // namespace Platform
