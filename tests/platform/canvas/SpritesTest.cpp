/*
 * Checks how drawn sprites are kept in two places: as files in a cache folder between runs, and as
 * texels on numbered pages while scenes come and go. The first test points two separate Sprites
 * objects at one folder, so the second stands for a later run of the program. The second test
 * swaps scenes in one world and follows a single page number as it empties and is filled again.
 */
#include <gmock/gmock.h>

#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/Sprites.h"
#include "support/platform/TemporaryFolder.h"
#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

// Directory order is unspecified, so callers may rely on the count, and on an index only when
// there is one file.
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
    // Fatal on failure, because kept[0] is read straight after.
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

// Doubled braces are literal braces to fmt, so the lone {} in the middle is the one place where
// the sprite name goes in.
std::string SceneShowing(std::string_view sprite) {
    return fmt::format(R"({{"components": {{"Canvas": {{}}, "Element": {{}}}}, "children": [
        {{"components": {{"Element": {{"size": 500}}, "Image": {{"sprite": "{}"}}}}}}]}})",
                       sprite);
}

TEST(Sprites, ALargeSpriteThatTheNextSceneDoesNotShowIsLetGo) {
    Testing::TestWorld world;
    world.LoadSceneJson(SceneShowing("map_foundry"));
    world.RunFrames(2);
    Sprites& sprites = world.Get<CanvasSystem>().GetSprites();
    const SpriteFrame map = sprites.Frame("map_foundry");
    const int page = map.Page;
    // A copy, since the page is expected to be gone by the time the texels are compared again.
    const std::vector<Texel> texels = sprites.Pages()[page].Texels.Texels;

    // A shared page stays, with what the next scene shows.
    world.LoadSceneJson(SceneShowing("glow_ring"));
    world.RunFrames(2);
    EXPECT_TRUE(sprites.Pages()[page].Gone());
    const SpriteFrame ring = sprites.Frame("glow_ring");
    world.LoadSceneJson(SceneShowing("map_marsh"));
    world.RunFrames(2);
    EXPECT_FALSE(sprites.Pages()[ring.Page].Gone());
    // The next large sprite takes the room that the last one left.
    EXPECT_EQ(sprites.Frame("map_marsh").Page, page);

    world.LoadSceneJson(SceneShowing("map_foundry"));
    world.RunFrames(2);
    const SpriteFrame again = sprites.Frame("map_foundry");
    ASSERT_TRUE(again.Present);
    EXPECT_EQ(again.Size, map.Size);
    EXPECT_TRUE(sprites.Pages()[again.Page].Texels.Texels == texels);
    // Page numbers don't stay with a sprite: the map returns with the same texels under another
    // number, while its first page is empty.
    EXPECT_TRUE(sprites.Pages()[page].Gone());
}

}  // namespace
}  // namespace Platform
