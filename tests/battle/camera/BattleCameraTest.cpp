#include <gmock/gmock.h>

#include "battle/camera/BattleCamera.h"
#include "frame/messages/BattleMessages.h"
#include "platform/scene/Installer.h"
#include "platform/scene/Object.h"
#include "support/game/StandInHero.h"
#include "support/platform/TestWorld.h"
#include "units/registry/BattleUnits.h"

namespace Game {
namespace {

/// What the battle scene's installer gives the camera: the battle bus, the register of units and the cameras.
class CameraTestInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override {
        scope.Add<BattleMessenger>();
        scope.Add<BattleUnits>();
        scope.Share(*_camera3d).WithId("3d");
        scope.Share(*_camera2d).WithId("2d");
        scope.Add<CameraPositionService>(10.f);
    }
    FIELDS(CameraTestInstaller, (Installer), _camera3d, _camera2d);

private:
    Camera* _camera3d = nullptr;
    Camera* _camera2d = nullptr;
};

MATCHER_P(Near, expected, "") {
    return Distance(arg, expected) < 1e-3f;
}

/// A camera high over the street, tilted down and turned a little, with a box of allowed offsets of 2 across and
/// 3 along, and two overlapping bound volumes beside it.
class BattleCamera : public testing::Test {
protected:
    bool Compose() {
        AddBattleCameraTypes(world.Types());
        world.Types().Add<CameraTestInstaller>();
        world.LoadSceneJson(R"({
            "components": {"CameraTestInstaller": {"camera3d": "Camera", "camera2d": "Interface"}},
            "children": [
              {"name": "Camera", "layer": "CameraBounds", "position": [0, 20, -10], "rotation": [60, 30, 0],
               "components": {"Camera": {}, "SphereCollider": {"trigger": true, "radius": 0.5},
                              "CameraController": {"minPositionDelta": [-2, 0, -3], "maxPositionDelta": [2, 0, 3]}}},
              {"name": "Interface", "components": {"Camera": {"screenSpace": true}}},
              {"name": "Listener", "components": {"AudioListenerMover": {}}},
              {"name": "Bounds", "children": [
                {"name": "A", "layer": "CameraBounds", "position": [50, 20, 0],
                 "components": {"BoxCollider": {"trigger": true, "size": [10, 4, 10]}}},
                {"name": "B", "layer": "CameraBounds", "position": [58, 20, 0],
                 "components": {"BoxCollider": {"trigger": true, "size": [10, 4, 10]}}}]}]})");
        world.RunFrames(2);
        return true;
    }
    Object& Named(std::string_view name) { return *world.SceneRoot().FindNamed(name); }
    Vec3 CameraAt() { return Named("Camera").Position(); }
    CameraController& Controller() { return Named("Camera").Get<CameraController>(); }
    void Spawn() { world.SceneRoot().NearestScope().Get<BattleMessenger>().RaiseEvent(PlayerHeroSpawnedEvent(&hero)); }
    void HeroTo(Vec3 place) {
        hero.Place = place;
        world.RunFrames(1);
    }

    Testing::TestWorld world;
    bool composed = Compose();
    Testing::StandInHero hero;
};

TEST_F(BattleCamera, StandsStillUntilTheHeroLeavesTheBoxThenMovesJustEnoughAndKeepsItsHeight) {
    hero.Place = {5, 0, 5};
    world.RunFrames(2);
    EXPECT_THAT(CameraAt(), Near(Vec3(0, 20, -10)));  // No hero yet.

    hero.Place = {1, 0, -10};
    Spawn();
    const struct {
        Vec3 hero, camera;
    } steps[] = {
        {{1, 0, -10}, {0, 20, -10}},    // Inside the box.
        {{3, 0, -10}, {1, 20, -10}},    // One past its right edge.
        {{3, 6, -5}, {1, 20, -8}},      // Up a ramp and two past its far edge: the height stays.
        {{-4, 0, -8}, {-2, 20, -8}},    // Two past its left edge.
        {{-4, 0, -30}, {-2, 20, -27}},  // Far behind.
    };
    for (const auto& [heroAt, cameraAt] : steps) {
        HeroTo(heroAt);
        EXPECT_THAT(CameraAt(), Near(cameraAt));
    }
}

TEST_F(BattleCamera, KeepsInsideTheBoundVolumesItHasTouched) {
    EXPECT_THAT(Controller().BoundPosition({500, 20, 0}), Near(Vec3(500, 20, 0)));  // None touched: no limits.

    // Where the two volumes overlap, the camera touches both, the first switched on first.
    Named("Camera").SetPosition({54, 20, 0});
    world.RunFrames(3);
    ASSERT_EQ(Controller().BoundCount(), 2);
    EXPECT_THAT(Controller().BoundPosition({46, 20, 1}), Near(Vec3(46, 20, 1)));
    EXPECT_THAT(Controller().BoundPosition({62, 20, 1}), Near(Vec3(62, 20, 1)));
    EXPECT_THAT(Controller().BoundPosition({70, 20, 1}), Near(Vec3(55, 20, 1)));  // Onto the first one's face.

    // Following the hero out of them, it slides along the edge.
    hero.Place = {54, 0, 0};
    Spawn();
    HeroTo({80, 0, 6});
    EXPECT_THAT(CameraAt(), Near(Vec3(55, 20, 3)));
}

TEST_F(BattleCamera, TheInterfaceSeesAWorldPointAtItsPixelAndTheListenerFacesTheHeading) {
    const Camera& world3d = Named("Camera").Get<Camera>();
    const Camera& interface = Named("Interface").Get<Camera>();
    const Vec3 ahead = Named("Camera").Position() + Named("Camera").Forward() * 20.f;
    const Vec3 pixel = world3d.WorldToScreen(ahead);
    EXPECT_NEAR(pixel.z, 20, 1e-3f);
    const auto& positions = world.SceneRoot().NearestScope().Get<CameraPositionService>();
    EXPECT_THAT(positions.World3dTo2dPosition(ahead), Near(interface.ScreenToWorld(pixel) + Vec3(0, 0, 10)));
    EXPECT_THAT(Vec2(positions.World3dTo2dPosition(ahead)), Near(Vec2(pixel)));

    const Vec3 facing = Named("Listener").Forward();
    EXPECT_NEAR(facing.y, 0, 1e-4f);
    EXPECT_THAT(facing, Near(glm::normalize(Flat(Named("Camera").Forward()))));
    hero.Place = {7, 0, 3};
    Spawn();
    world.RunFrames(1);
    EXPECT_THAT(Named("Listener").Position(), Near(Vec3(7, 0, 3)));
}

}  // namespace
}  // namespace Game
