/*
 * Checks how tutorial steps find what they point at, and the shape of the holes cut round it. A
 * resolver is made from a component type, a filter and sometimes a child's name, and gives a
 * screen rectangle, a position or a transform when read. The resolver tests change a small scene
 * between reads and compare results and logged warnings. The hole tests need no scene: they feed
 * fixed rectangles to the target info, call Init with a scale and then ask which points lie
 * inside.
 */
#include <gmock/gmock.h>

#include "platform/canvas/Element.h"
#include "platform/render/Camera.h"
#include "platform/render/Shapes.h"
#include "support/platform/TestWorld.h"
#include "ui/tutorial/ScreenResolvers.h"

namespace Game::UI::Helpers {
namespace {

// Each test gets a fresh fixture and so a fresh scene; objects added, scaled or switched off in
// one do not reach the next.
class Resolvers : public testing::Test {
protected:
    void SetUp() override {
        // With its anchors and pivot at 0, Tab has its lower left corner at its position, so its
        // numbers can be compared directly with a screen rectangle. Crate stands at the origin in
        // the middle of the camera's view, with Lid three units above it.
        world.LoadSceneJson(R"({"children": [
            {"name": "Eye", "position": [0, 0, -10], "components": {"Camera": {"viewHeight": 10}}},
            {"name": "Crate", "components": {"Shapes": ["box 2 #ff0000"]}, "children": [
                {"name": "Lid", "position": [0, 3, 0], "components": {"Shapes": ["box 1 #00ff00"]}}]},
            {"name": "Menu", "components": {"Canvas": {}, "Element": {}}, "children": [
                {"name": "Tab", "components": {"Element": {"anchorMin": 0, "anchorMax": 0, "pivot": 0,
                                                           "position": [100, 200], "size": [300, 120]}},
                 "children": [{"name": "Tutorial", "components": {"Element": {"size": 20}}},
                              {"name": "Hidden", "active": false, "components": {"Element": {}}}]}]}]})");
        world.RunFrames();
    }

    Testing::TestWorld world;
};

TEST_F(Resolvers, FindTheirTargetAtEveryReadAndYieldZeroWhenItIsMissing) {
    const auto tab = ScreenRectResolver::Create<Element>(
        world, [](const Element& element) { return element.GetObject().Name() == "Tab"; });
    // The same four numbers as in the scene: position 100, 200 and size 300 by 120.
    EXPECT_EQ(tab->Rect(), (Rect{100, 200, 300, 120}));

    // An element's child of that name; without one, the element itself and no warning.
    const auto hook = ScreenRectResolver::Create<Element>(
        world, [](const Element& element) { return element.GetObject().Name() == "Tab"; }, "Tutorial");
    // The child is 20 wide and sits in the middle of Tab, at (250, 260), so the width tells the
    // two rectangles apart while the centre does not.
    EXPECT_EQ(hook->Rect().Center(), tab->Rect().Center());
    EXPECT_EQ(hook->Rect().Width, 20);
    const auto self = ScreenRectResolver::Create<Element>(
        world, [](const Element& element) { return element.GetObject().Name() == "Tab"; }, "Tab");
    EXPECT_EQ(self->Rect(), tab->Rect());
    const auto unnamed = ScreenRectResolver::Create<Element>(
        world, [](const Element& element) { return element.GetObject().Name() == "Tab"; }, "Nothing");
    EXPECT_EQ(unnamed->Rect(), tab->Rect());
    // Takes what was logged so far, which also leaves the log empty for the warnings counted
    // below.
    EXPECT_TRUE(world.Logs.TakeProblems().empty());

    // A thing in the world: its drawn bounds as the camera sees them; a missing child is zero with a warning.
    const auto crate = ScreenRectResolver::Create<Shapes>(
        world, [](const Shapes& shapes) { return shapes.GetObject().Name() == "Crate"; });
    const Rect seen = crate->Rect();
    EXPECT_NEAR(seen.Center().x, 540, 1);
    // A box 2 units wide, in a view 10 units high on a screen 2338 high, covers 2 × 2338 / 10 =
    // 467.6.
    EXPECT_NEAR(seen.Width, 2 * 2338 / 10.0f, 2);
    const auto lid = ScreenRectResolver::Create<Shapes>(
        world, [](const Shapes& shapes) { return shapes.GetObject().Name() == "Crate"; }, "Lid");
    EXPECT_GT(lid->Rect().Center().y, seen.Center().y);
    const auto missing = ScreenRectResolver::Create<Shapes>(
        world, [](const Shapes& shapes) { return shapes.GetObject().Name() == "Crate"; }, "Wheel");
    EXPECT_TRUE(IsZeroRect(missing->Rect()));
    // One read of the missing child gives one warning.
    EXPECT_EQ(world.Logs.Take("ScreenRectResolver -  cant find object of type Shapes"), 1);

    // Not there yet, then there: each read searches again.
    const auto later = ScreenRectResolver::Create<Element>(
        world, [](const Element& element) { return element.GetObject().Name() == "Later"; });
    // Creating the resolver before its target exists is allowed; the read gives zero and logs
    // once.
    EXPECT_TRUE(IsZeroRect(later->Rect()));
    EXPECT_EQ(world.Logs.Take("Cant resolve Element with filter:set and child name  "), 1);
    Object& added = world.NewObject("Later", world.SceneRoot().FindNamed("Menu"));
    added.Add<Element>().SetSize({50, 50});
    // A frame passes so that the new element is laid out before it is measured through the same
    // resolver.
    world.RunFrames();
    EXPECT_FALSE(IsZeroRect(later->Rect()));

    const auto position = ScreenPositionResolver::Create<Shapes>(
        world, [](const Shapes& shapes) { return shapes.GetObject().Name() == "Crate"; });
    EXPECT_NEAR(position->Position().x, 540, 1);
    // The filter is left empty here, so the type and the child's name alone decide what is found.
    EXPECT_EQ(TransformResolver::Create<Shapes>(world, {}, "Lid")->Transform(), world.SceneRoot().FindNamed("Lid"));
    // A child is found inactive too; the target itself only while active.
    EXPECT_EQ(TransformResolver::Create<Canvas>(world, {}, "Hidden")->Transform(),
              world.SceneRoot().FindNamed("Hidden"));
    world.SceneRoot().FindNamed("Crate")->SetActive(false);
    // The resolver that gave a rectangle earlier now gives zero: it does not hold on to its last
    // target.
    EXPECT_TRUE(IsZeroRect(crate->Rect()));
    EXPECT_EQ(world.Logs.Take("Cant resolve Shapes"), 1);
}

TEST_F(Resolvers, MeasureAnElementAsItIsDrawn) {
    // A button that a step pulses, or a popup still growing in, is ringed where it stands on the screen: its corner and
    // its size both follow its scale.
    world.SceneRoot().FindNamed("Tab")->SetLocalScale({1.5f, 1.5f, 1});
    world.RunFrames();
    const auto tab = ScreenRectResolver::Create<Element>(
        world, [](const Element& element) { return element.GetObject().Name() == "Tab"; });
    // 300 × 1.5 = 450 and 120 × 1.5 = 180. The corner stays at (100, 200) because the pivot lies
    // on it.
    EXPECT_EQ(tab->Rect(), (Rect{100, 200, 450, 180}));
}

TEST(FadeHoles, MeasureCirclesAndStadiumsRoundTheirTargets) {
    // Its method Rect hides the type of that name inside the struct, hence the fully qualified
    // type.
    struct Fixed final : IRectResolver {
        ::Platform::Rect Value;
        ::Platform::Rect Rect() const override { return Value; }
    };
    auto square = std::make_shared<Fixed>();
    square->Value = {100, 100, 100, 100};
    TutorialUi::TutorialFadeTargetInfo circle(square, true, false, 1.3f);
    circle.Init(0.5f);
    // Half the side of 100 is 50, and 50 × 1.3 = 65. This radius is in screen units, not reduced
    // by the scale given to Init.
    EXPECT_NEAR(circle.EffectiveRadius, 65, 0.01);
    EXPECT_TRUE(circle.InBounds(75, 75));
    // InBounds takes scaled points: at 0.5 the centre (150, 150) becomes (75, 75) and the radius
    // 32.5, so 32 away is inside and 33 is outside.
    EXPECT_TRUE(circle.InBounds(75, 75 + 32));
    EXPECT_FALSE(circle.InBounds(75, 75 + 33));

    auto wide = std::make_shared<Fixed>();
    wide->Value = {100, 100, 300, 100};
    TutorialUi::TutorialFadeTargetInfo stadium(wide, false, true, 1);
    stadium.Init(1);
    // Half the height is the radius of both ends. Their centres lie that far in from the sides:
    // 100 + 50 = 150 and 400 - 50 = 350.
    EXPECT_EQ(stadium.EffectiveEllipseRadiusScaled, 50);
    EXPECT_EQ(stadium.RectEllipseCenter1Scaled, Vec2(150, 150));
    EXPECT_EQ(stadium.RectEllipseCenter2Scaled, Vec2(350, 150));
    EXPECT_TRUE(stadium.InBounds(110, 150));
    // 40 to the left and 40 below the first centre is about 56.6 away, beyond the radius of 50.
    // The point before it is 40 away, and the one after it lies between the centres, 49 from the
    // middle line.
    EXPECT_FALSE(stadium.InBounds(110, 110));
    EXPECT_TRUE(stadium.InBounds(250, 101));

    TutorialUi::TutorialFadeTargetInfo plain(wide, false, false, 1);
    plain.Init(1);
    // With both shape flags off the hole is the plain rectangle, so the corner point that the
    // stadium left out is inside. A point exactly on the left edge counts as outside.
    EXPECT_TRUE(plain.InBounds(110, 110));
    EXPECT_FALSE(plain.InBounds(100, 110));

    auto nowhere = std::make_shared<Fixed>();
    TutorialUi::TutorialFadeTargetInfo missing(nowhere, true, false, 1);
    missing.Init(1);
    // A target without a rectangle is marked as zero by Init instead of being given a shape.
    EXPECT_TRUE(missing.IsZero);
}

}  // namespace
}  // namespace Game::UI::Helpers
