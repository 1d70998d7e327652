/*
 * Lays out canvases described in JSON and checks where elements land, what is drawn and which
 * graphic takes a touch. Show spawns the children and runs a frame; later changes need another
 * frame before rectangles, vertices and touches are read again. The screen is 1080 by 2338 units
 * with its origin at the lower left, so an element with default anchors sits round (540, 1169).
 * The expected numbers follow from that. Touches go through the fixture's input, and the drawing
 * is read as plain vertices, indices and batches, with no renderer.
 */
#include <gmock/gmock.h>

#include "platform/canvas/CanvasFixture.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/ScrollView.h"
#include "platform/render/Picture.h"
#include "support/platform/Allocations.h"

namespace Platform {
namespace {

class CanvasTest : public CanvasFixture {
protected:
    // The name has to exist under the root and carry an Element, since the found pointer is used
    // unchecked.
    Element& ElementOf(Object& root, std::string_view name) { return root.FindNamed(name)->Get<Element>(); }
};

TEST_F(CanvasTest, AnchorsPivotsAndSizesPlaceElementsOnTheScreen) {
    Object& root = Show(R"(
        {"name": "Corner", "components": {"Element": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                                      "position": [-24, -24], "size": [120, 120]}}},
        {"name": "Inset", "components": {"Element": {"anchorMin": 0, "anchorMax": 1, "size": [-48, -48]}},
         "children": [{"name": "Half", "components": {"Element": {"anchorMin": [0, 0], "anchorMax": [0.5, 1],
                                                                  "pivot": [0, 0], "size": 0}}}]},
        {"name": "Scaled", "scale": 2, "components": {"Element": {"position": [0, 0], "size": [100, 50]}}})");
    const auto rect = [&](std::string_view name) { return ElementOf(root, name).ScreenRect(); };
    // The pivot is the upper right corner, put 24 units in from the screen's own at (1056, 2314).
    // The rectangle then starts 120 further left and down, at (936, 2194).
    EXPECT_EQ(rect("Corner"), (Rect{1080 - 144, 2338 - 144, 120, 120}));
    // Between spread anchors the size is added to the span of the anchors: 1080 - 48 = 1032 wide
    // and 2338 - 48 = 2290 high, which leaves 24 on each side.
    EXPECT_EQ(rect("Inset"), (Rect{24, 24, 1032, 2290}));
    // Anchors are shares of the parent and not of the screen: half of 1032 is 516.
    EXPECT_EQ(rect("Half"), (Rect{24, 24, 516, 2290}));
    // Scale grows an element about its pivot, here its middle, so 100 by 50 becomes 200 by 100
    // round the same point.
    EXPECT_EQ(rect("Scaled"), (Rect{540 - 100, 1169 - 50, 200, 100}));

    // Moving an element by a screen point keeps it there through the next layout.
    ElementOf(root, "Corner").PlaceAt({300, 400});
    world.RunFrames();
    EXPECT_EQ(rect("Corner"), (Rect{180, 280, 120, 120}));
}

TEST_F(CanvasTest, StacksLineUpTheirChildrenAndFittingSizesToContent) {
    Object& root = Show(R"(
        {"name": "List", "components": {
            "Element": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [400, 0]},
            "Stack": {"direction": "Column", "spacing": 10, "padding": [20, 30, 20, 40], "fitChildren": true},
            "FitToContent": {"height": true}},
         "children": [
            {"name": "A", "components": {"Element": {"size": [50, 100]}}},
            {"name": "Off", "active": false, "components": {"Element": {"size": [50, 999]}}},
            {"name": "B", "components": {"Element": {"size": [50, 60]}}}]},
        {"name": "Row", "components": {
            "Element": {"anchorMin": 0, "anchorMax": 0, "pivot": 0, "size": [500, 100]},
            "Stack": {"direction": "Row", "spacing": 20, "align": [1, 0.5]}},
         "children": [{"name": "C", "components": {"Element": {"size": [100, 40]}}},
                      {"name": "D", "components": {"Element": {"size": [200, 80]}}}]})");
    world.RunFrames();
    const auto rect = [&](std::string_view name) { return ElementOf(root, name).ScreenRect(); };
    // The height is the padding above and below, both active children and one gap: 30 + 100 + 10 +
    // 60 + 40 = 240. The inactive child adds neither its 999 nor a second gap.
    EXPECT_EQ(rect("List"), (Rect{0, 2338 - 240, 400, 240}));
    // Fitting the children replaces their width of 50 by what the padding leaves, 400 - 20 - 20 =
    // 360. Their heights stay. A column fills from the top, so this one ends 30 + 100 below the
    // list's upper edge.
    EXPECT_EQ(rect("A"), (Rect{20, 2338 - 130, 360, 100}));
    EXPECT_EQ(rect("B"), (Rect{20, 2338 - 200, 360, 60}));
    // Pushed to the right, centred across.
    EXPECT_EQ(rect("C"), (Rect{180, 30, 100, 40}));
    // Together the two take 100 + 20 + 200 = 320 of 500, so the row starts at 180 and this one at
    // 180 + 100 + 20 = 300. Across, (100 - 80) / 2 leaves 10 below it.
    EXPECT_EQ(rect("D"), (Rect{300, 10, 200, 80}));
}

TEST_F(CanvasTest, FittingMakesRoomForAWrappedTextBelow) {
    const std::string text = "A long text that wraps over a good many lines in a narrow box, as texts in popups do.";
    Object& root = Show(R"({"name": "Page", "components": {
        "Element": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [400, 0]}, "FitToContent": {}},
        "children": [{"name": "Text", "components": {"Element": {"anchorMin": 0, "anchorMax": 1, "size": [-40, -20]},
                                                     "Label": {"size": 40, "text": ")" +
                        text + R"("}}}]})");
    world.RunFrames();
    const Label& label = root.FindNamed("Text")->Get<Label>();
    const Vec2 wrapped = root.FindNamed("Text")->Get<Label>().Laid().Extent();
    EXPECT_GT(label.Laid().LineCount(), 3);
    EXPECT_TRUE(label.Laid().Fits());
    // The text is stretched to its parent less 20 in height, so the two sizes depend on each
    // other: the page has to come out 20 higher than the wrapped text for the text to fit exactly.
    // Its width of 400 - 40 = 360 decides the wrapping.
    EXPECT_NEAR(ElementOf(root, "Page").Size().y, wrapped.y + 20, 1);
}

TEST_F(CanvasTest, ButtonsClickWhenReleasedOnThemAndThroughAlphaZero) {
    Object& root = Show(R"(
        {"name": "Faded", "components": {"Element": {"size": 400}, "Group": {"alpha": 0}},
         "children": [{"name": "Button", "components": {"Element": {"size": 200}, "Image": {}, "Button": {}}}]},
        {"name": "Glass", "components": {"Element": {"position": [0, 500], "size": 300},
                                         "Group": {"takesTouches": false}},
         "children": [{"components": {"Element": {"size": 300}, "Image": {}}}]})");
    auto& button = root.FindNamed("Button")->Get<Button>();
    int clicks = 0;
    const Subscription counting = button.Clicked().Subscribe([&] { ++clicks; });

    Tap({540, 1169});
    EXPECT_EQ(clicks, 1);

    // Pressed look while held; sliding off and letting go there is no click.
    Press({540, 1169});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_LT(button.GetObject().LocalScale().x, 1);
    // The button spans 440 to 640 across, so 900 is well off it while the finger is still down.
    Drag({900, 1169});
    EXPECT_FALSE(button.IsPressed());
    Release({900, 1169});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.GetObject().LocalScale().x, 1);

    button.SetInteractable(false);
    Tap({540, 1169});
    EXPECT_EQ(clicks, 1);

    // A group that takes no touches lets them through; a bare graphic takes them without a control.
    EXPECT_EQ(canvas.GraphicAt({540, 1669}), nullptr);
    // The button is switched off by now, yet its image still stops the touch instead of letting it
    // fall through to what lies below.
    EXPECT_NE(canvas.GraphicAt({540, 1169}), nullptr);
    EXPECT_FALSE(canvas.IsOverElement({100, 100}));
}

TEST_F(CanvasTest, PicturesAndSpritesTakeTouchesOnlyWhereTheirTexelsAreOpaque) {
    Object& root = Show(R"(
        {"name": "Under", "components": {"Element": {"size": 1000}, "Image": {}, "Button": {}}},
        {"name": "Mask", "components": {"Element": {"size": 1000}, "Image": {"hitAlpha": 1}}},
        {"name": "Ring", "components": {"Element": {"position": [0, 800], "size": 256},
                                        "Image": {"sprite": "glow_ring", "hitAlpha": 0.5}}})");
    auto picture = std::make_shared<Picture>(glm::ivec2(10, 10));
    Bitmap& texels = picture->Edit();
    // Black but opaque, to show that only alpha decides and not colour.
    for (Texel& texel : texels.Texels) texel = Texel(0, 0, 0, 255);
    texels.At(5, 5) = Texel(0);  // A hole in the middle.
    root.FindNamed("Mask")->Get<Image>().SetPicture(picture);
    world.RunFrames();

    // The mask covers 40 to 1040 across with ten texels of 100 units each. The point is 500 units
    // in, which falls on texel 5, the hole, so the touch goes on to the button below.
    EXPECT_EQ(&canvas.GraphicAt({540, 1169})->GetObject(), root.FindNamed("Under"));
    EXPECT_EQ(&canvas.GraphicAt({100, 700})->GetObject(), root.FindNamed("Mask"));
    // This is left of both boxes, which start at 540 - 500 = 40.
    EXPECT_EQ(canvas.GraphicAt({20, 1169}), nullptr);

    // The ring takes touches on its band and lets those in its hollow middle through.
    const SpriteFrame& ring = canvas.GetSprites().Frame("glow_ring");
    // Walks up from the sprite's middle in steps of a hundredth of its height until the alpha
    // reaches the image's limit of 0.5. Searching keeps the test free of the ring's exact shape;
    // reaching the edge without a hit fails the next line.
    float band = 0;
    while (band < 0.5f && canvas.GetSprites().AlphaAt(ring, {0.5f, 0.5f + band}) < 0.5f) band += 0.01f;
    ASSERT_LT(band, 0.5f);
    EXPECT_EQ(canvas.GraphicAt({540, 1969}), nullptr);
    // A little further out, to be clear of the band's soft rim. The share becomes units through
    // the element's size: a band at 0.3 would be touched 0.32 * 256, or about 82 units, above the
    // middle.
    EXPECT_EQ(&canvas.GraphicAt({540, 1969 + (band + 0.02f) * 256})->GetObject(), root.FindNamed("Ring"));
}

TEST_F(CanvasTest, LaterCanvasesDrawOnTopAndTakeTouchesFirst) {
    Object& low =
        world.SpawnJson(R"({"components": {"Canvas": {"order": 5}, "Element": {}, "Image": {"tint": "#f00"}}})");
    Object& high =
        world.SpawnJson(R"({"components": {"Canvas": {"order": 9}, "Element": {}, "Image": {"tint": "#00f"}}})");
    Object& middle =
        world.SpawnJson(R"({"components": {"Canvas": {"order": 5}, "Element": {}, "Image": {"tint": "#0f0"}}})");
    world.RunFrames();
    EXPECT_EQ(&canvas.GraphicAt({10, 10})->GetObject(), &high);
    const auto& vertices = canvas.Drawing().Vertices();
    // One quad of four vertices for each canvas, so indices 0, 4 and 8 are the first corners of
    // the three in the order they are drawn.
    ASSERT_EQ(vertices.size(), 12u);
    EXPECT_EQ(vertices[0].Tint, Texel(255, 0, 0, 255));  // Equal orders keep the order of coming.
    EXPECT_EQ(vertices[4].Tint, Texel(0, 255, 0, 255));
    EXPECT_EQ(vertices[8].Tint, Texel(0, 0, 255, 255));
    high.SetActive(false);
    world.RunFrames();
    // Of two canvases with equal order, the one that came later is drawn on top and so takes the
    // touch as well.
    EXPECT_EQ(&canvas.GraphicAt({10, 10})->GetObject(), &middle);
    middle.SetActive(false);
    world.RunFrames();
    EXPECT_EQ(&canvas.GraphicAt({10, 10})->GetObject(), &low);
}

TEST_F(CanvasTest, ClipsCutDrawingAndTouches) {
    Object& root = Show(R"(
        {"name": "Window", "components": {"Element": {"size": 100}, "Clip": {}},
         "children": [{"name": "Wide", "components": {"Element": {"size": [400, 50]}, "Image": {}}}]})");
    // The point is inside the wide image, which spans 340 to 740, but outside the clip, which
    // spans 490 to 590.
    EXPECT_EQ(canvas.GraphicAt({700, 1169}), nullptr);
    EXPECT_EQ(&canvas.GraphicAt({540, 1169})->GetObject(), root.FindNamed("Wide"));
    const auto& vertices = canvas.Drawing().Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    // A box's quad reaches a unit past its rim for the smoothing of its edge.
    EXPECT_EQ(vertices[0].Position, Vec2(490, 1143));
    EXPECT_EQ(vertices[2].Position, Vec2(590, 1195));
}

TEST_F(CanvasTest, ScrollViewsFollowTheFingerGlideAndSpringBack) {
    std::string rows;
    for (int row = 0; row < 20; ++row) {
        // Each row but the first brings the comma before it, as JSON allows none after the last.
        // Doubled braces come out of the format as single ones.
        rows +=
            fmt::format(R"({}{{"components": {{"Element": {{"size": [400, 100]}}, "Image": {{}}, "Button": {{}}}}}})",
                        row ? "," : "");
    }
    Object& root = Show(R"({"name": "Scroll", "extends": "ScrollList", "components": {"Element": {"size": [400, 500]}},
                           "overrides": {"Content": {"children": [)" +
                        rows + "]}}}");
    auto& scroll = root.FindNamed("Scroll")->Get<ScrollView>();
    Element& content = ElementOf(root, "Content");
    world.RunFrames();
    // Twenty rows of 100, the 19 gaps of 18 between them and 24 of padding at both ends make 2390.
    ASSERT_EQ(content.Size().y, 20 * 100 + 19 * 18 + 2 * 24);

    // A drag that starts on a row's button scrolls the list, and the button is not clicked.
    auto& first = root.FindNamed("Content")->Child(0).Get<Button>();
    int clicks = 0;
    const Subscription counting = first.Clicked().Subscribe([&] { ++clicks; });
    // Each move of the content is told, with the share scrolled.
    int changes = 0;
    Vec2 told{-1};
    const Subscription listening = scroll.Changed().Subscribe([&](Vec2 share) {
        ++changes;
        told = share;
    });
    // The view reaches up to 1169 + 250 = 1419, and after 24 of padding the first row spans 1295
    // to 1395. The press therefore lands on the very button whose clicks are counted.
    Press({540, 1300});
    for (int step = 1; step <= 10; ++step) Drag({540, 1300 + step * 30.0f});
    EXPECT_NEAR(content.Position().y, 300, 1);
    // Ten drags, of which one may pass without moving the content.
    EXPECT_GE(changes, 9);
    EXPECT_EQ(told, scroll.Scrolled());
    Release({540, 1600});
    EXPECT_EQ(clicks, 0);

    // It glides on after the finger has gone, ever slower, and stops.
    const float released = content.Position().y;
    world.RunFrames(10);
    const float glided = content.Position().y;
    EXPECT_GT(glided, released + 50);
    world.RunSeconds(5);
    EXPECT_EQ(scroll.Velocity(), Vec2(0));
    // The furthest it may rest is where the last row meets the lower edge: 2390 - 500 = 1890.
    EXPECT_LE(content.Position().y, content.Size().y - 500);
    EXPECT_EQ(told, scroll.Scrolled()) << "the glide is told too";
    const int still = changes;
    world.RunFrames(3);
    EXPECT_EQ(changes, still) << "nothing is told while it stands";

    // Pulled past its start, it gives way by half and springs back when let go.
    scroll.ScrollTo({0, 0});
    world.RunFrames();
    Press({540, 1300});
    for (int step = 1; step <= 5; ++step) Drag({540, 1300 - step * 40.0f});
    // The finger went 5 * 40 = 200 units past the start, and the content follows by half of that.
    EXPECT_NEAR(content.Position().y, -100, 1);
    Release({540, 1100});
    world.RunSeconds(0.5f);
    EXPECT_EQ(content.Position().y, 0);

    // A turn of the wheel towards the player scrolls down by a step; beside the list it does nothing.
    input.TurnWheel({540, 1169}, -1);
    world.RunFrames();
    EXPECT_EQ(content.Position().y, 120);
    EXPECT_EQ(told, scroll.Scrolled());
    input.TurnWheel({100, 100}, -1);
    world.RunFrames();
    EXPECT_EQ(content.Position().y, 120);
}

TEST_F(CanvasTest, SpritesSliceIntoNineAndFillByAShare) {
    Show(R"(
        {"name": "Sliced", "components": {"Element": {"size": [600, 200]},
                                          "Image": {"sprite": "glow_ring", "kind": "Sliced", "border": [40, 30, 20, 10]}}},
        {"name": "Bar", "components": {"Element": {"size": [400, 50]},
                                       "Image": {"sprite": "glow_ring", "kind": "Filled", "fillAmount": 0.25}}},
        {"name": "Dial", "components": {"Element": {"size": 100},
                                        "Image": {"sprite": "glow_ring", "kind": "Filled", "fill": "Radial",
                                                  "fillAmount": 0.5}}},
        {"name": "Lost", "components": {"Element": {"size": 100}, "Image": {"sprite": "no_such_sprite"}}})");
    world.RunFrames();
    // More than one frame has been laid out, yet the missing sprite is logged a single time.
    EXPECT_EQ(world.Logs.Take("no_such_sprite"), 1);
    const auto& vertices = canvas.Drawing().Vertices();
    // Nine quads, a bar and a fan round the middle, all in one batch.
    ASSERT_GE(vertices.size(), 9u * 4 + 4 + 3);
    EXPECT_EQ(canvas.Drawing().Batches().size(), 1u);
    const Vec2 low(540 - 300, 1169 - 100);
    // In each quad, vertex 0 is the lower left corner and vertex 2 the upper right. The nine quads
    // run from the lower left piece to the upper right one, so the last starts at vertex 8 * 4 =
    // 32.
    EXPECT_EQ(vertices[0].Position, low);
    EXPECT_EQ(vertices[2].Position, low + Vec2(40, 30));  // The lower left corner keeps its size.
    EXPECT_EQ(vertices[8 * 4 + 2].Position, low + Vec2(600, 200));
    EXPECT_EQ(vertices[8 * 4].Position, low + Vec2(600 - 20, 200 - 10));
    const SpriteFrame& frame = canvas.GetSprites().Frame("glow_ring");
    // The corner shows its 40 texels unstretched, out of a sprite 256 wide, whatever the element's
    // size.
    EXPECT_NEAR(vertices[2].Uv.x - vertices[0].Uv.x, (frame.Uv.z - frame.Uv.x) * 40 / 256, 1e-6);

    // A quarter of the bar, from the left, with a quarter of the sprite on it.
    const CanvasVertex* bar = &vertices[9 * 4];
    EXPECT_EQ(bar[0].Position, Vec2(340, 1144));
    // The whole bar would span 340 to 740, and a quarter of 400 ends it at 440. The sprite is cut
    // at the same share and not squeezed.
    EXPECT_EQ(bar[2].Position, Vec2(440, 1194));
    EXPECT_NEAR(bar[2].Uv.x, frame.Uv.x + (frame.Uv.z - frame.Uv.x) / 4, 1e-6);

    // Half a turn clockwise from the top ends at the bottom, having swept the right half.
    const CanvasVertex* fan = bar + 4;
    // Everything after the bar counts as the fan. The missing sprite comes last, so a box drawn
    // for it would reach left of 540 and fail the checks below.
    const std::size_t fanSize = vertices.size() - 9 * 4 - 4;
    EXPECT_EQ(fan[0].Position, Vec2(540, 1169));
    EXPECT_NEAR(fan[1].Position.x, 540, 1e-3);
    EXPECT_NEAR(fan[1].Position.y, 1219, 1e-3);
    EXPECT_NEAR(fan[fanSize - 1].Position.x, 540, 1e-3);
    EXPECT_NEAR(fan[fanSize - 1].Position.y, 1119, 1e-3);
    for (std::size_t index = 1; index < fanSize; ++index) EXPECT_GE(fan[index].Position.x, 540 - 1e-3);
}

TEST_F(CanvasTest, QuadsJoinAnEarlierBatchOfTheirKindOnlyWhenNothingSinceCoversThem) {
    const auto shades = [&] {
        std::string listed;
        // The shade serves as an index into the three letters, so its values have to stay within 0
        // to 2 and in this order.
        for (const CanvasBatch& batch : canvas.Drawing().Batches()) listed += "PGB"[static_cast<int>(batch.Shade)];
        return listed;
    };
    Object& root = Show(R"(
        {"name": "Left", "components": {"Element": {"position": [-300, 0], "size": 200}, "Image": {}}},
        {"name": "Text", "components": {"Element": {"position": [-300, 0], "size": 200}, "Label": {"text": "Go"}}},
        {"name": "Right", "components": {"Element": {"position": [300, 0], "size": 200}, "Image": {}}},
        {"name": "Over", "active": false, "components": {"Element": {"position": [-300, 0], "size": 50},
                                                          "Image": {}}})");
    // The right box is drawn after the text but does not touch it, so it joins the left one's
    // batch: two quads of six indices each.
    EXPECT_EQ(shades(), "BG");
    const CanvasBatch& boxes = canvas.Drawing().Batches()[0];
    EXPECT_EQ(boxes.IndexCount, 12u);

    // A box over the text must come after it.
    root.FindNamed("Over")->SetActive(true);
    world.RunFrames();
    EXPECT_EQ(shades(), "BGB");
    const auto& batches = canvas.Drawing().Batches();
    const auto& indices = canvas.Drawing().Indices();
    // Goes through the indices, because they tell which vertices a batch draws.
    const CanvasVertex& last = canvas.Drawing().Vertices()[indices[batches[2].FirstIndex]];
    // The box's left edge is at 540 - 300 - 25 = 215, and its quad reaches one unit further for
    // the smoothing.
    EXPECT_NEAR(last.Position.x, 540 - 300 - 25 - 1, 0.01);
}

TEST_F(CanvasTest, LayingOutAndDrawingAWarmCanvasAllocatesNothing) {
    Show(R"({"components": {"Element": {"size": 300}, "Image": {"corner": 20}}},
            {"components": {"Element": {"size": 300}, "Image": {"sprite": "Gold"}}},
            {"components": {"Element": {"size": 300}, "Label": {"text": "<color=#f00>×99</color> ∞"}}})");
    // With the one in Show, four frames go first, as loading and growing buffers may allocate.
    // Only a repeated layout has to do without.
    world.RunFrames(3);
    EXPECT_EQ(Testing::AllocationsIn([&] { canvas.LayOut(); }), 0u);
}

}  // namespace
}  // namespace Platform
