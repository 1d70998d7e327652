#pragma once

#include <memory>
#include <optional>

#include "platform/core/Math.h"
#include "platform/render/Sight.h"
#include "platform/scene/Component.h"

namespace Platform {

class Picture;

/// Looks along its object's forward direction. The newest one that is enabled, has no subject and is not in screen
/// space draws the world on the screen. Screen points are screen units from the lower left, and z is the distance in
/// front of the camera.
class Camera : public Component {
public:
    /// A half-line; `Direction` has length 1.
    struct Ray {
        Vec3 Origin;
        Vec3 Direction;

        Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
    };

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// From the near plane through a point given from 0 to 1 on both axes.
    Ray RayThroughViewport(Vec2 point) const;
    bool Sees(const Bounds& bounds) const { return CurrentSight().Sees({bounds.Min, bounds.Max}); }
    Sight CurrentSight() const;

    /// Where a camera with a subject draws it; a canvas can show that picture.
    const std::shared_ptr<Picture>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<Picture> target) { _target = std::move(target); }
    /// When set, the camera draws only what lies below this object, and no other camera draws that.
    Object* Subject() const { return _subject; }
    bool DrawsWorld() const { return !_subject && !_screenSpace; }
    const Color& Background() const { return _background; }

    void SetFieldOfView(float verticalDegrees) { _fieldOfView = verticalDegrees; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 FrameSize() const;
    Mat4 Pose() const;
    Mat4 Projection() const;

    float _fieldOfView = 40;
    /// Makes it orthographic, seeing that many units from bottom to top.
    std::optional<float> _viewHeight;
    /// Orthographic, with the screen's lower-left corner at its object and a world unit to each screen unit.
    bool _screenSpace = false;
    float _near = 1;
    float _far = 200;
    Color _background{0, 0, 0, 0};
    Object* _subject = nullptr;
    std::shared_ptr<Picture> _target;

    FIELDS(Camera, (Component), _fieldOfView, _viewHeight, _screenSpace, _near, _far, _background, _subject);
};

}  // namespace Platform
