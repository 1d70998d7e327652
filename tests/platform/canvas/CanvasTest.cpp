#include <gmock/gmock.h>

#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/ScrollView.h"
#include "platform/input/Input.h"
#include "platform/render/Picture.h"
#include "support/platform/Allocations.h"
#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

class CanvasTest : public testing::Test {
protected:
    /// A canvas with the given children, laid out once.
    Object& Show(const std::string& children) {
        Object& root =
            world.SpawnJson(R"({"components": {"Canvas": {}, "Element": {}}, "children": [)" + children + "]}");
        world.RunFrames();
        return root;
    }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    void Press(Vec2 point) {
        input.Press(Input::Mouse, point);
        world.RunFrames();
    }
    void Drag(Vec2 to, int frames = 1) {
        input.Move(Input::Mouse, to);
        world.RunFrames(frames);
    }
    void Release(Vec2 point) {
        input.Release(Input::Mouse, point);
        world.RunFrames(2);
    }
    Element& ElementOf(Object& root, std::string_view name) { return root.FindNamed(name)->Get<Element>(); }

    Testing::TestWorld world;
    Input& input = world.Get<Input>();
    CanvasSystem& canvas = world.Get<CanvasSystem>();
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
    EXPECT_EQ(rect("Corner"), (Rect{1080 - 144, 2338 - 144, 120, 120}));
    EXPECT_EQ(rect("Inset"), (Rect{24, 24, 1032, 2290}));
    EXPECT_EQ(rect("Half"), (Rect{24, 24, 516, 2290}));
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
    EXPECT_EQ(rect("List"), (Rect{0, 2338 - 240, 400, 240}));
    EXPECT_EQ(rect("A"), (Rect{20, 2338 - 130, 360, 100}));
    EXPECT_EQ(rect("B"), (Rect{20, 2338 - 200, 360, 60}));
    // Pushed to the right, centred across.
    EXPECT_EQ(rect("C"), (Rect{180, 30, 100, 40}));
    EXPECT_EQ(rect("D"), (Rect{300, 10, 200, 80}));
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
    EXPECT_NE(canvas.GraphicAt({540, 1169}), nullptr);
    EXPECT_FALSE(canvas.IsOverElement({100, 100}));
}

TEST_F(CanvasTest, PicturesTakeTouchesOnlyWhereTheirTexelsAreOpaque) {
    Object& root = Show(R"(
        {"name": "Under", "components": {"Element": {"size": 1000}, "Image": {}, "Button": {}}},
        {"name": "Mask", "components": {"Element": {"size": 1000}, "Image": {"hitAlpha": 1}}})");
    auto picture = std::make_shared<Picture>(glm::ivec2(10, 10));
    Bitmap& texels = picture->Edit();
    for (Texel& texel : texels.Texels) texel = Texel(0, 0, 0, 255);
    texels.At(5, 5) = Texel(0);  // A hole in the middle.
    root.FindNamed("Mask")->Get<Image>().SetPicture(picture);
    world.RunFrames();

    EXPECT_EQ(&canvas.GraphicAt({540, 1169})->GetObject(), root.FindNamed("Under"));
    EXPECT_EQ(&canvas.GraphicAt({100, 700})->GetObject(), root.FindNamed("Mask"));
    EXPECT_EQ(canvas.GraphicAt({20, 1169}), nullptr);
}

TEST_F(CanvasTest, ClipsCutDrawingAndTouches) {
    Object& root = Show(R"(
        {"name": "Window", "components": {"Element": {"size": 100}, "Clip": {}},
         "children": [{"name": "Wide", "components": {"Element": {"size": [400, 50]}, "Image": {}}}]})");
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
    ASSERT_EQ(content.Size().y, 20 * 100 + 19 * 18 + 2 * 24);

    // A drag that starts on a row's button scrolls the list, and the button is not clicked.
    auto& first = root.FindNamed("Content")->Child(0).Get<Button>();
    int clicks = 0;
    const Subscription counting = first.Clicked().Subscribe([&] { ++clicks; });
    Press({540, 1300});
    for (int step = 1; step <= 10; ++step) Drag({540, 1300 + step * 30.0f});
    EXPECT_NEAR(content.Position().y, 300, 1);
    Release({540, 1600});
    EXPECT_EQ(clicks, 0);

    // It glides on after the finger has gone, ever slower, and stops.
    const float released = content.Position().y;
    world.RunFrames(10);
    const float glided = content.Position().y;
    EXPECT_GT(glided, released + 50);
    world.RunSeconds(5);
    EXPECT_EQ(scroll.Velocity(), Vec2(0));
    EXPECT_LE(content.Position().y, content.Size().y - 500);

    // Pulled past its start, it gives way by half and springs back when let go.
    scroll.ScrollTo({0, 0});
    world.RunFrames();
    Press({540, 1300});
    for (int step = 1; step <= 5; ++step) Drag({540, 1300 - step * 40.0f});
    EXPECT_NEAR(content.Position().y, -100, 1);
    Release({540, 1100});
    world.RunSeconds(0.5f);
    EXPECT_EQ(content.Position().y, 0);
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
    EXPECT_EQ(world.Logs.Take("no_such_sprite"), 1);
    const auto& vertices = canvas.Drawing().Vertices();
    // Nine quads, a bar and a fan round the middle, all in one batch.
    ASSERT_GE(vertices.size(), 9u * 4 + 4 + 3);
    EXPECT_EQ(canvas.Drawing().Batches().size(), 1u);
    const Vec2 low(540 - 300, 1169 - 100);
    EXPECT_EQ(vertices[0].Position, low);
    EXPECT_EQ(vertices[2].Position, low + Vec2(40, 30));  // The lower left corner keeps its size.
    EXPECT_EQ(vertices[8 * 4 + 2].Position, low + Vec2(600, 200));
    EXPECT_EQ(vertices[8 * 4].Position, low + Vec2(600 - 20, 200 - 10));
    const SpriteFrame& frame = canvas.GetSprites().Frame("glow_ring");
    EXPECT_NEAR(vertices[2].Uv.x - vertices[0].Uv.x, (frame.Uv.z - frame.Uv.x) * 40 / 256, 1e-6);

    // A quarter of the bar, from the left, with a quarter of the sprite on it.
    const CanvasVertex* bar = &vertices[9 * 4];
    EXPECT_EQ(bar[0].Position, Vec2(340, 1144));
    EXPECT_EQ(bar[2].Position, Vec2(440, 1194));
    EXPECT_NEAR(bar[2].Uv.x, frame.Uv.x + (frame.Uv.z - frame.Uv.x) / 4, 1e-6);

    // Half a turn clockwise from the top ends at the bottom, having swept the right half.
    const CanvasVertex* fan = bar + 4;
    const std::size_t fanSize = vertices.size() - 9 * 4 - 4;
    EXPECT_EQ(fan[0].Position, Vec2(540, 1169));
    EXPECT_NEAR(fan[1].Position.x, 540, 1e-3);
    EXPECT_NEAR(fan[1].Position.y, 1219, 1e-3);
    EXPECT_NEAR(fan[fanSize - 1].Position.x, 540, 1e-3);
    EXPECT_NEAR(fan[fanSize - 1].Position.y, 1119, 1e-3);
    for (std::size_t index = 1; index < fanSize; ++index) EXPECT_GE(fan[index].Position.x, 540 - 1e-3);
}

TEST_F(CanvasTest, LayingOutAndDrawingAWarmCanvasAllocatesNothing) {
    Show(R"({"components": {"Element": {"size": 300}, "Image": {"corner": 20}}},
            {"components": {"Element": {"size": 300}, "Image": {"sprite": "Gold"}}},
            {"components": {"Element": {"size": 300}, "Label": {"text": "<color=#f00>×99</color> ∞"}}})");
    world.RunFrames(3);
    EXPECT_EQ(Testing::AllocationsIn([&] { canvas.LayOut(); }), 0u);
}

}  // namespace
}  // namespace Platform
