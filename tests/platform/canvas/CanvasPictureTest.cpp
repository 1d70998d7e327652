#include <gmock/gmock.h>

#include "platform/canvas/CanvasSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Gl.h"
#include "platform/window/Window.h"
#include "support/platform/Allocations.h"
#include "support/platform/PictureFolder.h"
#include "support/platform/TestWorld.h"
#include "support/platform/Timing.h"

namespace Platform {
namespace {

/// The popup as a player sees it, drawn without a display at half the screen's size.
TEST(CanvasPicture, ThePopupDrawsInAFewCallsWithItsColoursInPlace) {
    const glm::ivec2 pixels(540, 1169);
    Window window({.Title = "Canvas", .Size = pixels, .Offscreen = true});
    Testing::TestWorld world;
    Renderer renderer(world);
    world.Spawn("Popup");
    world.RunFrames(2);

    renderer.Draw(pixels);
    const long long before = Gl::Drawn().DrawCalls;
    renderer.Draw(pixels);
    const long long calls = Gl::Drawn().DrawCalls - before;
    const Bitmap picture = renderer.Capture();
    const Testing::PictureFolder pictures;
    RecordProperty("picture", pictures.Write(picture, "Popup").string());
    RecordProperty("drawCalls", static_cast<int>(calls));
    // Without a camera, all that is drawn is the canvas: a batch for each kind of quad, and a few more where text
    // and sprites lie over boxes drawn after others.
    EXPECT_EQ(calls, static_cast<long long>(world.Get<CanvasSystem>().Drawing().Batches().size()));
    EXPECT_LE(calls, 8);

    const auto at = [&](Vec2 screenPoint) {
        const glm::ivec2 texel(screenPoint * Vec2(pixels) / world.Settings().ScreenSize);
        return Vec4(picture.At(texel.x, texel.y)) / 255.0f;
    };
    // The main button is warm yellow, the panel deep navy, and the dimmed world around it dark.
    const Vec4 button = at({540 - 200, 1169 - 600 + 72 + 40});
    EXPECT_GT(button.r, 0.9f);
    EXPECT_GT(button.g, 0.7f);
    EXPECT_LT(button.b, 0.5f);
    const Vec4 panel = at({540 - 400, 1169});
    EXPECT_GT(panel.b, panel.r + 0.1f);
    EXPECT_LT(panel.r, 0.3f);
    EXPECT_LT(glm::length(Vec3(at({20, 20}))), 0.2f);
}

/// A large sprite's colours live on the device once it holds them; touches still go by its texels, and a renderer that
/// comes later draws it as the first did.
TEST(CanvasPicture, ASpriteSheetIsKeptOnceWhereItIsDrawn) {
    const glm::ivec2 pixels(540, 1169);
    Window window({.Title = "Canvas", .Size = pixels, .Offscreen = true});
    Testing::TestWorld world;
    world.SpawnJson(R"({"components": {"Canvas": {}, "Element": {}}, "children": [
        {"components": {"Element": {"anchorMin": 0, "anchorMax": 1, "size": 0}, "Image": {"sprite": "map_foundry"}}}]})");
    world.RunFrames(2);
    Sprites& sprites = world.Get<CanvasSystem>().GetSprites();
    const SpriteFrame map = sprites.Frame("map_foundry");
    const auto& page = sprites.Pages().at(map.Page);
    std::vector<float> alphas;
    for (const float v : {0.05f, 0.3f, 0.5f, 0.77f, 0.95f}) alphas.push_back(sprites.AlphaAt(map, {1 - v, v}));
    ASSERT_FALSE(page.Texels.Texels.empty());

    Bitmap first;
    {
        Renderer renderer(world);
        renderer.Draw(pixels);
        first = renderer.Capture();
    }
    EXPECT_TRUE(page.Texels.Texels.empty());
    std::vector<float> after;
    for (const float v : {0.05f, 0.3f, 0.5f, 0.77f, 0.95f}) after.push_back(sprites.AlphaAt(map, {1 - v, v}));
    EXPECT_EQ(after, alphas);

    Renderer later(world);
    later.Draw(pixels);
    EXPECT_TRUE(later.Capture().Texels == first.Texels);
    EXPECT_GT(std::ranges::count_if(first.Texels, [](Texel texel) { return texel.g > 40; }), pixels.x * pixels.y / 2);
}

TEST(CanvasPicture, ThePopupLaysOutWellWithinAFrame) {
    Testing::TestWorld world;
    world.Spawn("Popup");
    world.RunFrames(2);
    CanvasSystem& canvas = world.Get<CanvasSystem>();
    constexpr int Rounds = 500;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < Rounds; ++round) canvas.LayOut();
    const std::chrono::duration<double, std::micro> each = (std::chrono::steady_clock::now() - start) / Rounds;
    RecordProperty("layoutMicroseconds", static_cast<int>(each.count()));
    std::printf("The popup lays out in %.1f us, in %zu batches of %zu quads\n", each.count(),
                canvas.Drawing().Batches().size(), canvas.Drawing().Vertices().size() / 4);
    EXPECT_LT(each.count(), 1000 * Testing::TimingSlack());
    EXPECT_EQ(Testing::AllocationsIn([&] { world.RunFrames(); }), 0u);
}

}  // namespace
}  // namespace Platform
