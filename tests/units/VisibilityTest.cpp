#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "support/platform/TestWorld.h"
#include "units/sight/VisibilityChecker.h"

namespace Game {
namespace {

// A yard seen from above, north being +z: a wall to the north, and to the east a pool that only flyers cross,
// fenced on a layer that is no scenery, so it hides nothing.
TEST(Visibility, TheSceneryHidesWhatLiesBehindItAndTheGroundEndsAtWhatNobodyWalks) {
    Testing::TestWorld world;
    world.LoadSceneJson(R"({"components": {"NavigationSurface": {}}, "children": [
        {"layer": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [30, 1, 30]}}},
        {"name": "Wall", "layer": "Default", "position": [0, 1, 6], "components": {"BoxCollider": {"size": [8, 2, 0.3]}}},
        {"name": "Pool", "layer": "Fence", "position": [8, 0.5, 0],
         "components": {"BoxCollider": {"size": [3, 1, 3]}, "NavigationRegion": {"area": "OnlyFly"}}}]})");
    world.RunFrames(2);
    const VisibilityChecker sight(world.Get<Physics>(), world.Get<Navigation>(),
                                  LayerMask::Of(*world.GetAssets().Layer("Default")));
    const struct {
        const char* what;
        Vec3 from, to;
        bool seen, walkable;
    } cases[] = {
        {"open ground", {0.3f, 0, 0}, {-5, 0, -5}, true, true},
        {"behind the wall", {0, 0, 0}, {0, 0, 10}, false, false},
        {"over the pool", {4, 0, 0}, {12, 0, 0}, true, false},
    };
    for (const auto& [what, from, to, seen, walkable] : cases) {
        const Vec3 eyes(0, 1, 0);
        EXPECT_EQ(sight.PointIsPhysicVisible(from + eyes, to + eyes), seen) << what;
        EXPECT_EQ(sight.PointIsNavMeshVisible(from, to), walkable) << what;
    }
}

}  // namespace
}  // namespace Game
