/*
 * Holds the shipped models, weapons, props, effects and one scene to limits on cost and looks. The
 * first tests walk the asset lists, so a newly listed asset is tested without a change here, and
 * they count triangles or particles after a step of the world. The others draw offscreen through a
 * Renderer and read single pixels back from the captured picture.
 */
#include <gmock/gmock.h>

#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/canvas/Graphic.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/render/gl/Gl.h"
#include "platform/window/Window.h"
#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

size_t Triangles(Object& object) {
    size_t triangles = 0;
    for (const Shapes* shapes : object.FindAllBelow<Shapes>()) triangles += shapes->GetMesh().Solid.Indices.size() / 3;
    return triangles;
}

/// Those seen through too, such as mist and decals.
size_t DrawnTriangles(Object& object) {
    size_t triangles = Triangles(object);
    for (const Shapes* shapes : object.FindAllBelow<Shapes>())
        triangles += shapes->GetMesh().Blended.Indices.size() / 3;
    return triangles;
}

TEST(ShippedLooks, EveryModelIsAJointedFigureWithinItsTriangles) {
    Testing::TestWorld world;
    // The models of all rounds stay in the one world, so the checks look below the model just
    // spawned and not through the whole world.
    for (const std::string& address : world.GetAssets().List("models")) {
        // Weapons are held, not jointed; chests are props that the game's chest view animates.
        if (address.starts_with("weapons/") || address.starts_with("chests/")) continue;
        // Doubled braces come out of fmt::format as single ones, which leaves a small JSON object
        // that extends the address.
        Object& model = world.SpawnJson(fmt::format(R"({{"extends": "{}"}})", address));
        world.Step(0.1f);
        EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty()) << address;
        EXPECT_NE(model.Find<Animator>(), nullptr) << address;
        EXPECT_GE(model.FindAllBelow<Shapes>().size(), 12) << address;
        // Thirty figures on screen at once must stay cheap to draw; there is only ever one hero, and a boss fights
        // alone at three times a figure's size.
        const size_t budget = address.starts_with("Hero") ? 1200 : address.starts_with("Boss") ? 2000 : 1000;
        EXPECT_LE(Triangles(model), budget) << address;
        for (const Shapes* part : model.FindAllBelow<Shapes>()) {
            // A part made only of see-through figures fails here too, since those go to the
            // blended triangles.
            EXPECT_FALSE(part->GetMesh().Solid.Indices.empty()) << address << " " << part->GetObject().Path();
        }
    }
}

TEST(ShippedLooks, EveryHeldWeaponIsCheapAndHasAMuzzle) {
    Testing::TestWorld world;
    for (const std::string& address : world.GetAssets().List("models/weapons")) {
        Object& weapon = world.SpawnJson(fmt::format(R"({{"extends": "{}"}})", address));
        world.Step(0);
        EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty()) << address;
        EXPECT_NE(weapon.FindNamed("Muzzle"), nullptr) << address;
        // The lower limit matters as well: a weapon whose shapes came out empty would pass the
        // upper one.
        EXPECT_GT(Triangles(weapon), 0) << address;
        EXPECT_LE(Triangles(weapon), 400) << address << ": a hero and its weapon stay within 1,600";
    }
}

TEST(ShippedLooks, EveryPropAndEffectBuilds) {
    Testing::TestWorld world;
    for (const std::string& address : world.GetAssets().List("templates/props")) {
        Object& prop = world.Spawn(address);
        world.Step(0);
        EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty()) << address;
        // Counts blended triangles too, because a prop may consist of nothing but see-through
        // figures.
        EXPECT_GT(DrawnTriangles(prop), 0) << address;
    }
    for (const std::string& address : world.GetAssets().List("effects")) {
        Object& effect =
            world.SpawnJson(fmt::format(R"({{"components": {{"ParticleSystem": {{"effect": "{}"}}}}}})", address));
        world.Step(0.02f);
        // Only 0.02 seconds have passed, so an effect has to give off its first particles almost
        // at once.
        EXPECT_GT(effect.Get<ParticleSystem>().ParticleCount(), 0) << address;
    }
}

TEST(ShippedLooks, TheStreetCornerDrawsInFewCalls) {
    // Declared first so that it is destroyed last, after the renderer that draws with OpenGL. Its
    // 64 by 64 size does not limit the pictures, whose size is given to Draw.
    Window window({.Title = "Test", .Size = glm::ivec2(64, 64), .Offscreen = true});
    Testing::TestWorld world;
    world.LoadSceneNow("Showcase_Outskirts");
    world.Step(0.1f);
    Renderer renderer(world);
    renderer.Draw({270, 584});
    // The totals keep growing, so the count is a difference. Taking it around the second draw
    // leaves out whatever the first does only once.
    const Gl::Totals before = Gl::Drawn();
    renderer.Draw({270, 584});
    EXPECT_LE(Gl::Drawn().DrawCalls - before.DrawCalls, 20);

    // The hero stands in the middle of the picture, on the street.
    const Bitmap picture = renderer.Capture();
    // This is the centre of the 270 by 584 picture, compared below with a spot near its corner. If
    // nothing were drawn there, the two would most likely be alike.
    const Texel middle = picture.At(135, 292);
    EXPECT_NE(middle, picture.At(4, 4));
    EXPECT_EQ(middle.a, 255);
}

TEST(ShippedLooks, TheWorldHasSmoothEdges) {
    Window window({.Title = "Test", .Size = glm::ivec2(64, 64), .Offscreen = true});
    Testing::TestWorld world;
    // A white box that glows, on black and without a vignette, leaves its edges as the only source
    // of grey. The turn of 17 degrees keeps those edges from running along the pixel rows, where
    // even smooth ones could look hard.
    world.LoadSceneJson(R"({"children": [
        {"position": [0, 0, -5], "components": {"Camera": {"viewHeight": 4, "background": "#000000"},
                                                "Lighting": {"vignette": "#00000000"}}},
        {"rotation": [0, 0, 17], "components": {"Shapes": ["box 2 2 0.1 #ffffff glow 1 noshadow bevel 0"]}}]})");
    world.Step(0);
    Renderer renderer(world);
    renderer.Draw({200, 433});
    const Bitmap picture = renderer.Capture();
    // One channel is enough because the picture holds only shades of grey. The limits leave out
    // pixels that are nearly black or nearly white.
    const auto between =
        std::ranges::count_if(picture.Texels, [](Texel texel) { return texel.g > 40 && texel.g < 215; });
    // About 700 pixels of slanted edge are in the picture; a hard edge leaves none of them part-way.
    EXPECT_GT(between, 150);
}

TEST(ShippedLooks, PicturesWrittenByTexelOrDrawnByACameraShowOnTheCanvas) {
    Window window({.Title = "Test", .Size = glm::ivec2(64, 64), .Offscreen = true});
    Testing::TestWorld world;
    world.LoadSceneJson(R"({"children": [
        {"name": "Eye", "position": [0, 0, -5], "components": {"Camera": {"background": "#000000"}}},
        {"name": "Studio", "position": [0, 0, -5], "components": {"Camera": {"subject": "Model"}}},
        {"name": "Model", "components": {"Shapes": ["box 3 #00ff00 glow 1"]}},
        {"components": {"Canvas": {}, "Element": {}}, "children": [
            {"name": "Written", "components": {"Element": {"position": [-270, 0], "size": [400, 400]}, "Image": {}}},
            {"name": "Drawn", "components": {"Element": {"position": [270, 0], "size": [400, 400]}, "Image": {}}}]}]})");
    auto written = std::make_shared<Picture>(glm::ivec2(4, 4));
    for (Texel& texel : written->Edit().Texels) texel = {255, 0, 0, 255};
    // The same picture is the target of the Studio camera and the source of the Drawn image;
    // sharing it is all that links the two.
    auto drawn = std::make_shared<Picture>(glm::ivec2(200, 200));
    world.SceneRoot().FindNamed("Studio")->Get<Camera>().SetTarget(drawn);
    world.SceneRoot().FindNamed("Written")->Get<Image>().SetPicture(written);
    world.SceneRoot().FindNamed("Drawn")->Get<Image>().SetPicture(drawn);
    world.Step(0.1f);

    Renderer renderer(world);
    renderer.Draw({270, 584});
    const Bitmap picture = renderer.Capture();
    // The canvas is drawn at a quarter of its units here, so an element 270 to the left of the
    // centre lies about 67 pixels from it.
    EXPECT_EQ(picture.At(135 - 67, 292), Texel(255, 0, 0, 255));
    const Texel model = picture.At(135 + 67, 292);
    EXPECT_GT(model.g, 200);
    EXPECT_LT(model.r, 60);
    // Only the camera with the subject draws it: the world's camera, looking at the same place, does not.
    EXPECT_LT(picture.At(135, 292).g, 30);
}

}  // namespace
}  // namespace Platform
