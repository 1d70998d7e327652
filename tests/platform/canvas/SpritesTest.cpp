#include <gmock/gmock.h>

#include "platform/canvas/Sprites.h"
#include "support/platform/TemporaryFolder.h"
#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

TEST(Sprites, ALargeSpriteIsDrawnOnceAndFoundInTheCacheByTheNextRun) {
    Testing::TemporaryFolder cache;
    Testing::TestWorld world;
    Sprites first(world.GetAssets(), cache.Path());
    const SpriteFrame map = first.Frame("map_foundry");
    ASSERT_TRUE(map.Present);
    first.Frame("glow_ring");
    // Small sprites are quick to draw and not kept.
    const std::vector<std::filesystem::path> kept = FilesIn(cache.Path());
    ASSERT_EQ(kept.size(), 1);
    const auto written = std::filesystem::last_write_time(kept[0]);

    Sprites next(world.GetAssets(), cache.Path());
    const SpriteFrame again = next.Frame("map_foundry");
    EXPECT_EQ(again.Size, map.Size);
    EXPECT_TRUE(next.Pages()[again.Page].Texels.Texels == first.Pages()[map.Page].Texels.Texels);
    // Read, not drawn and written again.
    EXPECT_EQ(std::filesystem::last_write_time(kept[0]), written);
    EXPECT_EQ(FilesIn(cache.Path()).size(), 1);
}

}  // namespace
}  // namespace Platform
