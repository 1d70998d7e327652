/*
 * Checks the path from a line of the shape language to what a camera draws. The first tests build
 * meshes straight from text with a tiny vocabulary and look at bounds, colours, triangle counts
 * and shadow casters. The Drawing tests load scenes into a TestWorld, step it so that the objects
 * are ready, and then look at the Shot the Stage fills or at the colours a Dye gives.
 */
#include <gmock/gmock.h>

#include "platform/render/Camera.h"
#include "platform/render/Shapes.h"
#include "platform/render/Stage.h"
#include "platform/render/shapes/MeshBuilder.h"
#include "support/platform/Allocations.h"
#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

using testing::HasSubstr;

// Knows one colour and two shapes, so a test can tell known words from unknown ones. FindShape
// returns pointers into the members, which are valid only while this object lives.
class Words : public ShapeVocabulary {
public:
    std::optional<Color> FindColor(std::string_view name) const override {
        return name == "red" ? std::optional(Color{1, 0, 0}) : std::nullopt;
    }
    const std::vector<std::string>* FindShape(const std::string& name) const override {
        return name == "post" ? &_post : name == "loop" ? &_loop : nullptr;
    }

private:
    std::vector<std::string> _post{"box 0.2 1 0.2 red on 0 0 0"};
    // Looking up loop gives a line that asks for loop again, so the builder has to notice the
    // circle instead of recursing without end.
    std::vector<std::string> _loop{"use loop"};
};

Mesh Build(std::vector<std::string> lines, const ColorSwaps& swaps = {}) {
    return BuildMesh(lines, Words(), swaps);
}

TEST(ShapeLanguage, FaultyLinesNameWhatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {"blob 1", "'blob' is no figure"},
        {"box 1 2", "'box' does not take 2 numbers"},
        {"box 1 teal", "'teal' is neither a colour nor a known word"},
        {"box 1 red #fff", "cannot both be the colour"},
        {"( box 1 ; ball 1", "a group is not closed"},
        {"decal Blot 1", "'Blot' is no stamp"},
        {"use gate", "no shape is named 'gate'"},
        {"use loop", "a shape uses itself"},
    };
    for (const auto& [line, message] : cases) {
        try {
            Build({line});
            // Reached only when Build accepts the line; without it a missing exception would pass
            // unnoticed.
            ADD_FAILURE() << line;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << line;
            EXPECT_THAT(error.what(), HasSubstr(line));
        }
    }
}

TEST(ShapeLanguage, PlacesCopiesAndColoursFigures) {
    // The post is 0.2 wide and stands on its origin, so at x = 2 it covers 1.9 to 2.1 and y from 0
    // to 1. Its mirrored copy covers -2.1 to -1.9, which gives the outer bounds below, and both
    // copies cast a shadow.
    const Mesh standing = Build({"use post at 2 0 0 mirror"});
    EXPECT_FLOAT_EQ(standing.Bounds.Min.y, 0);
    EXPECT_FLOAT_EQ(standing.Bounds.Max.y, 1);
    EXPECT_FLOAT_EQ(standing.Bounds.Min.x, -2.1f);
    EXPECT_FLOAT_EQ(standing.Bounds.Max.x, 2.1f);
    EXPECT_EQ(standing.Casters.size(), 2);

    const Mesh one = Build({"box 1 red"});
    EXPECT_EQ(Build({"box 1 red repeat 3 2 0 0"}).Solid.Indices.size(), one.Solid.Indices.size() * 3);
    EXPECT_EQ(one.Solid.Vertices.front().Color, Texel(255, 0, 0, 255));
    // The vocabulary does not know paint, so only the swap can turn it into a colour.
    EXPECT_EQ(Build({"box 1 paint"}, {{"paint", "#00ff00"}}).Solid.Vertices.front().Color, Texel(0, 255, 0, 255));

    // Gradients run from the bottom to the top.
    const Mesh graded = Build({"box 1 #000000>#ffffff bevel 0"});
    for (const SolidVertex& vertex : graded.Solid.Vertices) {
        EXPECT_EQ(vertex.Color.r, vertex.Position.y > 0 ? 255 : 0);
    }
}

TEST(ShapeLanguage, SeeThroughAndGlowingFiguresAreBlendedWithoutShadows) {
    for (const std::string line : {"decal Ring 2", "disc 2 red/0.5", "ball 1 red add"}) {
        const Mesh mesh = Build({line});
        EXPECT_TRUE(mesh.Solid.Indices.empty()) << line;
        EXPECT_FALSE(mesh.Blended.Indices.empty()) << line;
        EXPECT_TRUE(mesh.Casters.empty()) << line;
    }
    EXPECT_TRUE(Build({"box 1 red noshadow"}).Casters.empty());
}

TEST(ShapeLanguage, DetailFollowsSize) {
    const auto triangles = [](const std::string& line) { return Build({line}).Solid.Indices.size() / 3; };
    EXPECT_LT(triangles("capsule 0.15 0.4"), triangles("capsule 0.6 1.2"));
    EXPECT_LT(triangles("ball 0.1"), triangles("ball 2"));
    // A given number of sides overrides the size: the large ball comes down to the triangles of
    // the tiny one.
    EXPECT_EQ(triangles("ball 2 sides 4"), triangles("ball 0.1"));
}

class Drawing : public testing::Test {
protected:
    // Must stay declared before stage, which is fetched from it during construction.
    Testing::TestWorld world;
    Stage& stage = world.Get<Stage>();
};

TEST_F(Drawing, CamerasSeeWhatIsInSightAndWhatThrowsItsShadowIntoIt) {
    // The eye looks down at the origin from behind and above. Behind lies at its back, and Tower
    // stands to the side, out of sight, but is 30 high so that its shadow reaches into the
    // picture; culling by sight alone would lose that shadow.
    world.LoadSceneJson(R"({"children": [
        {"name": "Eye", "position": [0, 10, -10], "rotation": [45, 0, 0], "components": {"Camera": {}}},
        {"name": "Near", "components": {"Shapes": ["box 1 #ff0000"]}},
        {"name": "Behind", "position": [0, 0, -30], "components": {"Shapes": ["box 1 #00ff00"]}},
        {"name": "Tower", "position": [-14, 0, 8], "components": {"Shapes": ["box 1 30 1 #ff0000 on 0 0 0"]}},
        {"name": "Ground", "components": {"Scenery": ["ground 10 10 #808080"]}}]})");
    world.Step(0);
    Shot shot;
    stage.Shoot(*stage.MainCamera(), shot);
    std::vector<const Mesh*> seen;
    for (const PlacedMesh& mesh : shot.Meshes) seen.push_back(mesh.Source);
    const auto meshOf = [&](std::string_view name) {
        return &world.SceneRoot().FindNamed(name)->Get<Shapes>().GetMesh();
    };
    EXPECT_THAT(seen, testing::Contains(meshOf("Near")));
    EXPECT_THAT(seen, testing::Not(testing::Contains(meshOf("Behind"))));
    EXPECT_THAT(seen, testing::Contains(meshOf("Tower")));
    EXPECT_EQ(stage.SolidScenery().size(), 1);
}

TEST_F(Drawing, AShotOfTheNextFrameReusesTheRoomOfTheLastAndComesOutTheSame) {
    world.LoadSceneJson(R"({"children": [
        {"name": "Eye", "position": [0, 10, -10], "rotation": [45, 0, 0], "components": {"Camera": {}}},
        {"name": "Solid", "components": {"Shapes": ["box 1 #ff0000"]}},
        {"name": "Far", "position": [0, 0, 6], "components": {"Shapes": ["box 1 #00ff00/0.5"]}},
        {"name": "Near", "position": [0, 0, -2], "components": {"Shapes": ["box 1 #0000ff/0.5"]}},
        {"name": "Twin", "position": [1.2, 0, -2], "components": {"Shapes": ["box 1 #ffffff/0.5"]}},
        {"name": "Last", "position": [0, 0, 8], "components": {"Shapes": {"shapes": ["box 1 #ff00ff/0.5"], "order": 1}}}]})");
    world.Step(0);
    const Camera& camera = *stage.MainCamera();
    Shot reused;
    stage.Shoot(camera, reused);
    world.Step(0);
    // The first Shoot has already grown the buffers, and the scene has not changed, so the second
    // must manage with the room it finds.
    EXPECT_EQ(Testing::AllocationsIn([&] { stage.Shoot(camera, reused); }), 0u);

    // Blended things come by order, then far to near, then as they were added.
    Shot fresh;
    stage.Shoot(camera, fresh);
    ASSERT_EQ(reused.Blended.Vertices.size(), fresh.Blended.Vertices.size());
    std::vector<std::string> order;
    for (size_t vertex = 0; vertex < reused.Blended.Vertices.size(); ++vertex) {
        const Vec3 at = reused.Blended.Vertices[vertex].Position;
        EXPECT_EQ(at, fresh.Blended.Vertices[vertex].Position);
        // The boxes reach 0.5 to each side of their centres, so these limits fall into the gaps
        // between them: Last starts at z = 7.5, Far at 5.5, and Twin at x = 0.7 where Near ends at
        // 0.5.
        const std::string name = at.z > 7 ? "Last" : at.z > 4 ? "Far" : at.x > 0.6 ? "Twin" : "Near";
        if (order.empty() || order.back() != name) order.push_back(name);
    }
    // Last is the farthest but has the higher order. Near and Twin are equally deep along the
    // view, so the one added first leads; by straight distance Twin, at about 12.86 against 12.81,
    // would come before Near.
    EXPECT_THAT(order, testing::ElementsAre("Far", "Near", "Twin", "Last"));
    EXPECT_EQ(reused.Meshes.size(), 1u);
}

TEST_F(Drawing, DyeFlashesFadesAndRecolours) {
    world.GetAssets().Provide("animations/Blink.json", R"({"clips": {"Blink": {"length": 1, "loop": true,
        "keys": {"flash": "linear 0 1", "alpha": "linear 1 0.5"}}}, "states": {"On": {"clip": "Blink"}}})");
    Object& model = world.SpawnJson(R"({"components": {"Dye": {"swap": {"paint": "#0000ff"}}}, "children": [
        {"name": "Part", "components": {"Shapes": ["box 1 paint"]}}]})");
    Dye& dye = model.Get<Dye>();
    world.Step(0);
    EXPECT_EQ(model.FindNamed("Part")->Get<Shapes>().GetMesh().Solid.Vertices[0].Color, Texel(0, 0, 255, 255));

    dye.Flash(Color{1, 1, 1, 0.8f}, 0.2f);
    EXPECT_FLOAT_EQ(dye.CurrentFlash().A, 0.8f);
    world.Step(0.1f);
    // The flash fades linearly: half of its 0.2 seconds leaves half of 0.8.
    EXPECT_NEAR(dye.CurrentFlash().A, 0.4f, 1e-4f);
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(dye.CurrentFlash().A, 0);

    Object& blinking = world.SpawnJson(R"({"components": {"Dye": {}, "Animator": {"controller": "Blink"}}})");
    world.RunSeconds(0.6f);
    const float flash = blinking.Get<Dye>().CurrentFlash().A;
    EXPECT_GT(flash, 0.4f);
    // The clip raises flash from 0 to 1 while alpha falls from 1 to 0.5, so alpha is 1 - flash / 2
    // at any moment of it. Comparing the two avoids relying on the exact time reached.
    EXPECT_NEAR(blinking.Get<Dye>().Tint().A, 1 - flash / 2, 0.01f);
}

}  // namespace
}  // namespace Platform
