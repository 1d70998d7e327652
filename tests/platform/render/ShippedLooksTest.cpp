#include <gmock/gmock.h>

#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/particles/ParticleSystem.h"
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

TEST(ShippedLooks, EveryModelIsAJointedFigureWithinItsTriangles) {
    Testing::TestWorld world;
    for (const std::string& address : world.GetAssets().List("models")) {
        Object& model = world.SpawnJson(fmt::format(R"({{"extends": "{}"}})", address));
        world.Step(0.1f);
        EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty()) << address;
        EXPECT_NE(model.Find<Animator>(), nullptr) << address;
        EXPECT_GE(model.FindAllBelow<Shapes>().size(), 12) << address;
        // Thirty figures on screen at once must stay cheap to draw.
        EXPECT_LE(Triangles(model), address == "Hero" ? 1200 : 1000) << address;
        for (const Shapes* part : model.FindAllBelow<Shapes>()) {
            EXPECT_FALSE(part->GetMesh().Solid.Indices.empty()) << address << " " << part->GetObject().Path();
        }
    }
}

TEST(ShippedLooks, EveryPropAndEffectBuilds) {
    Testing::TestWorld world;
    for (const std::string& address : world.GetAssets().List("templates/props")) {
        Object& prop = world.Spawn(address);
        world.Step(0);
        EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty()) << address;
        EXPECT_GT(Triangles(prop), 0) << address;
    }
    for (const std::string& address : world.GetAssets().List("effects")) {
        Object& effect =
            world.SpawnJson(fmt::format(R"({{"components": {{"ParticleSystem": {{"effect": "{}"}}}}}})", address));
        world.Step(0.02f);
        EXPECT_GT(effect.Get<ParticleSystem>().ParticleCount(), 0) << address;
    }
}

TEST(ShippedLooks, TheStreetCornerDrawsInFewCalls) {
    Window window({.Title = "Test", .Size = glm::ivec2(64, 64), .Offscreen = true});
    Testing::TestWorld world;
    world.LoadSceneNow("Showcase_Outskirts");
    world.Step(0.1f);
    Renderer renderer(world);
    renderer.Draw({270, 584});
    const Gl::Totals before = Gl::Drawn();
    renderer.Draw({270, 584});
    EXPECT_LE(Gl::Drawn().DrawCalls - before.DrawCalls, 20);

    // The hero stands in the middle of the picture, on the street.
    const Bitmap picture = renderer.Capture();
    const Texel middle = picture.At(135, 292);
    EXPECT_NE(middle, picture.At(4, 4));
    EXPECT_EQ(middle.a, 255);
}

}  // namespace
}  // namespace Platform
