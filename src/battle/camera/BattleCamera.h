#pragma once

#include <vector>

#include "frame/messages/Messengers.h"
#include "platform/core/Handle.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "records/Namespaces.h"

namespace Platform {
class TypeTable;
}

namespace Game {

class BattleUnits;
class IPlayerHero;
class IPositioned;

/// Follows the hero loosely from a fixed height: the camera moves only when the hero's offset from it leaves the box
/// of allowed offsets, and then just far enough to put the hero back on the box's edge. It keeps inside the level's
/// camera-bound volumes that its own trigger has touched.
class CameraController final : public Component {
public:
    void Construct(BattleUnits& battleUnits);

    void HeroChanges(Handle<IPlayerHero> hero);
    /// The position itself when it lies in any touched volume (or none is touched), else the nearest point of the
    /// volume touched first.
    Vec3 BoundPosition(Vec3 position);
    int BoundCount() const { return static_cast<int>(_boundColliders.size()); }

    /// Authoring: both limits to where the reference object lies from the camera now.
    void ResetPositions();
    /// Authoring: the smaller value of each axis into the minimum.
    void ValidatePositions();
    static void CheckMinMax(float& min, float& max);

    FIELDS(CameraController, (Component), _targetTransform, _minPositionDelta, _maxPositionDelta);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Object* _targetTransform = nullptr;
    Vec3 _minPositionDelta{0};
    Vec3 _maxPositionDelta{0};
    Handle<IPositioned> _target;
    float _startCameraY = 0;
    std::vector<Handle<Collider>> _boundColliders;
};

/// Shifts the level's camera-bound volumes along their own forward axis once the hero has spawned, by the camera's
/// distance from the hero on z, so that levels can be laid out from the hero's spawn.
class CameraBoundsController {
public:
    CameraBoundsController(CameraController& cameraController, Object& levelBoundsRoot, BattleUnits& battleUnits);

private:
    void OnHeroAppearance(Handle<IPlayerHero> hero);

    CameraController& _cameraController;
    Object& _levelBoundsRoot;
    bool _shifted = false;
    Subscription _subscription;
};

/// Between the world's camera and the interface: where a world point shows on the interface, and rays through the
/// world camera's view.
class CameraPositionService {
public:
    CameraPositionService(Named<Camera, "2d"> camera2d, Named<Camera, "3d"> camera3d, float forwardOffset);

    Object& Camera3dTransform() const;
    Object& Camera2dTransform() const;
    /// The interface point over the same screen point, at the same depth, pushed back by the forward offset.
    Vec3 World3dTo2dPosition(Vec3 worldPosition) const;
    /// Through a point of the view given from 0 to 1 on both axes, from the lower left.
    Camera::Ray GetRayFromViewPoint3d(Vec2 viewPoint) const;

private:
    Camera& _camera2d;
    Camera& _camera3d;
    Vec3 _offsetVector;
};

}  // namespace Game

namespace Game::Battle::ViewComponents {

/// Keeps the sound's listener on the hero, facing the camera's heading on the ground.
class AudioListenerMover final : public Component {
public:
    void Construct(Named<Camera, "3d"> camera, BattleMessenger& battleMessenger);

private:
    void OnLateFrame() override;

    Handle<IPositioned> _position;
};

}  // namespace Game::Battle::ViewComponents

namespace Game {
/// Lets scenes name the camera's components.
void AddBattleCameraTypes(TypeTable& types);
}  // namespace Game
