/*
 * Keeps the battle's camera and sound listener with the hero. The hero's arrival sets the follow
 * target and, once per battle, shifts the level's bound volumes; from then on the camera's
 * late-frame step works out a position from the hero's offset and passes it through the touched
 * volumes before applying it. A separate service converts points between the world camera and the
 * interface camera.
 */
#include "battle/camera/BattleCamera.h"

#include <algorithm>

#include "frame/messages/BattleMessages.h"
#include "platform/assets/TypeTable.h"
#include "platform/scene/Object.h"
#include "units/registry/BattleUnits.h"

namespace Game {

void CameraController::Construct(BattleUnits& battleUnits) {
    Own(battleUnits.PlayerHero().Subscribe(this, &CameraController::HeroChanges));
    // Taken once: the follow step asks for this height each frame, whatever the hero's own height.
    _startCameraY = GetObject().Position().y;
}

void CameraController::OnCreate() {
    // The camera's own trigger, on its object or below it, tells which bound volumes it touches.
    Collider* trigger = GetObject().Find<Collider>();
    if (!trigger) trigger = GetObject().FindBelow<Collider>();
    // Without a trigger no volume is ever recorded, and the camera follows the hero unbounded.
    if (!trigger) return;
    Own(trigger->TriggerEntered().Subscribe([this](Collider* other) { _boundColliders.emplace_back(other); }));
    Own(trigger->TriggerExited().Subscribe([this](Collider* other) {
        std::erase_if(_boundColliders, [other](const Handle<Collider>& bound) { return bound.Get() == other; });
    }));
}

void CameraController::HeroChanges(Handle<IPlayerHero> hero) {
    // An empty hero empties the target too, and the camera then stays where it is.
    _target = Handle<IPositioned>(hero.Get());
}

void CameraController::OnLateFrame() {
    if (!_target) return;
    const Vec3 hero = _target->Position();
    const Vec3 camera = GetObject().Position();
    // With limits of -2 and 2, a camera at x 0 and a hero at x 5, the offset 5 is clamped to 2 and
    // the camera goes to 5 - 2 = 3. With the hero at x 1 the offset stays 1 and the camera stays
    // at 0. The clamp needs each minimum to be no greater than its maximum; the y limits take no
    // part.
    const float dx = std::clamp(hero.x - camera.x, _minPositionDelta.x, _maxPositionDelta.x);
    const float dz = std::clamp(hero.z - camera.z, _minPositionDelta.z, _maxPositionDelta.z);
    GetObject().SetPosition(BoundPosition({hero.x - dx, _startCameraY, hero.z - dz}));
}

Vec3 CameraController::BoundPosition(Vec3 position) {
    // A volume may be destroyed while still listed, so dead handles go before the loop below
    // dereferences them.
    std::erase_if(_boundColliders, [](const Handle<Collider>& bound) { return !bound; });
    if (_boundColliders.empty()) return position;
    // One containing volume is enough, so overlapping volumes act as a single area that the camera
    // can cross freely.
    for (const Handle<Collider>& bound : _boundColliders) {
        if (bound->WorldBounds().Contains(position)) return position;
    }
    return _boundColliders.front()->ClosestPoint(position);
}

void CameraController::ResetPositions() {
    if (!_targetTransform) return;
    // Equal limits leave a box of no size, so the camera keeps exactly this offset from the hero
    // on x and z until the limits are set apart.
    _minPositionDelta = _maxPositionDelta = _targetTransform->Position() - GetObject().Position();
}

void CameraController::ValidatePositions() {
    for (int axis = 0; axis < 3; ++axis) CheckMinMax(_minPositionDelta[axis], _maxPositionDelta[axis]);
}

void CameraController::CheckMinMax(float& min, float& max) {
    // A minimum of 3 with a maximum of -1 becomes -1 and 3.
    if (min > max) std::swap(min, max);
}

CameraBoundsController::CameraBoundsController(CameraController& cameraController, Object& levelBoundsRoot,
                                               BattleUnits& battleUnits)
    : _cameraController(cameraController), _levelBoundsRoot(levelBoundsRoot) {
    _subscription = battleUnits.PlayerHero().Subscribe([this](Handle<IPlayerHero> hero) {
        if (hero) OnHeroAppearance(hero);
    });
}

void CameraBoundsController::OnHeroAppearance(Handle<IPlayerHero> hero) {
    // Only the first hero of the battle shifts the volumes; a later one finds them where the level now has them.
    if (_shifted) return;
    _shifted = true;
    // The sign counts: a camera at z -10 and a hero at z 2 give -12, which moves the volumes 12
    // units against their forward axis.
    const float d = _cameraController.GetObject().Position().z - hero->Position().z;
    _levelBoundsRoot.SetPosition(_levelBoundsRoot.Position() + _levelBoundsRoot.Forward() * d);
}

CameraPositionService::CameraPositionService(Named<Camera, "2d"> camera2d, Named<Camera, "3d"> camera3d,
                                             float forwardOffset)
    : _camera2d(camera2d), _camera3d(camera3d), _offsetVector(WorldForward * forwardOffset) {}

Object& CameraPositionService::Camera3dTransform() const {
    return _camera3d.GetObject();
}
Object& CameraPositionService::Camera2dTransform() const {
    return _camera2d.GetObject();
}

Vec3 CameraPositionService::World3dTo2dPosition(Vec3 worldPosition) const {
    return _camera2d.ScreenToWorld(_camera3d.WorldToScreen(worldPosition)) + _offsetVector;
}

Camera::Ray CameraPositionService::GetRayFromViewPoint3d(Vec2 viewPoint) const {
    return _camera3d.RayThroughViewport(viewPoint);
}

}  // namespace Game

namespace Game::Battle::ViewComponents {

void AudioListenerMover::Construct(Named<Camera, "3d"> camera, BattleMessenger& battleMessenger) {
    const Vec3 heading = Flat(camera->GetObject().Forward());
    // A camera looking straight down has no heading on the ground, so the listener keeps its
    // rotation. The heading is read only here; later turns of the camera are not followed.
    if (LengthSquared(heading) > 0) GetObject().SetRotation(FacingRotation(heading, WorldUp));
    Own(battleMessenger.Subscribe<PlayerHeroSpawnedEvent>(
        [this](const PlayerHeroSpawnedEvent& message) { _position = Handle<IPositioned>(message.Hero); }));
}

void AudioListenerMover::OnLateFrame() {
    // When the hero is gone the listener stays at its last place.
    if (_position) GetObject().SetPosition(_position->Position());
}

}  // namespace Game::Battle::ViewComponents

namespace Game {
void AddBattleCameraTypes(TypeTable& types) {
    // Only the two components are listed; the bounds controller and the position service are plain
    // classes that get what they need through their constructors.
    types.Add<CameraController, Battle::ViewComponents::AudioListenerMover>();
}
}  // namespace Game
