/*
 * Converts between world, screen and viewport points with a pose and a projection that are worked
 * out anew for each call. Screen points are measured in the target picture's size if there is one,
 * otherwise in the world's screen size.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Picture.h"
#include "platform/render/Stage.h"
#include "platform/scene/World.h"

namespace Platform {

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = inverse(GetObject().Rotation()) * (point - GetObject().Position());
    const Vec4 clip = Projection() * Vec4(local, 1);
    // In perspective w is the distance in front, so a point level with the camera has no place on
    // the screen. Behind the camera x and y come out mirrored; the negative z tells.
    if (clip.w == 0) return Vec3(0);
    return {(Vec2(clip) / clip.w + 1.0f) / 2.0f * FrameSize(), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Mat4 projection = Projection();
    // Undoes the projection: w is z in perspective and 1 in the orthographic cases.
    const float w = projection[2][3] * point.z + projection[3][3];
    const Vec2 clip = (Vec2(point) / FrameSize() * 2.0f - 1.0f) * w;
    // The offset matters in screen space, where it is -1: for x = 200 of 800, clip is -0.5, and
    // (-0.5 + 1) / (2 / 800) gives 200 again.
    return Pose() * Vec4((clip - Vec2(projection[3])) / Vec2(projection[0][0], projection[1][1]), point.z, 1);
}

Camera::Ray Camera::RayThroughViewport(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point * FrameSize(), _near});
    return {origin, Normalized(ScreenToWorld({point * FrameSize(), _far}) - origin)};
}

Sight Camera::CurrentSight() const {
    return {Pose(), Projection()};
}

void Camera::OnEnable() {
    GetWorld().Get<Stage>().Cameras.Add(*this);
}

void Camera::OnDisable() {
    GetWorld().Get<Stage>().Cameras.Remove(*this);
}

Vec2 Camera::FrameSize() const {
    return _target ? Vec2(_target->Size()) : GetWorld().Settings().ScreenSize;
}

Mat4 Camera::Pose() const {
    // The object's scale is left out, as it is in `WorldToScreen`, so the two conversions agree.
    Mat4 pose = mat4_cast(GetObject().Rotation());
    pose[3] = Vec4(GetObject().Position(), 1);
    return pose;
}

Mat4 Camera::Projection() const {
    const Vec2 size = FrameSize();
    if (_screenSpace) return glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, _near, _far);
    if (!_viewHeight) return glm::perspectiveLH_NO(glm::radians(_fieldOfView), size.x / size.y, _near, _far);
    // A view height of 10 on a frame of 800 by 400 gives halves of 10 and 5.
    const Vec2 half = size * (*_viewHeight / size.y / 2);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near, _far);
}

}  // namespace Platform
