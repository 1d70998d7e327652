#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/render/shapes/Mesh.h"

namespace Platform {

/// What a camera sees at one moment.
class Sight {
public:
    /// `pose` takes the camera's own space to the world, and `projection` takes it to clip space.
    Sight(const glm::mat4& pose, const glm::mat4& projection);

    const glm::mat4& WorldToClip() const { return _worldToClip; }
    glm::vec3 Eye() const { return _pose[3]; }
    glm::vec3 Right() const { return _pose[0]; }
    glm::vec3 Up() const { return _pose[1]; }
    glm::vec3 Forward() const { return _pose[2]; }
    /// The eye in homogeneous coordinates: infinitely far back for an orthographic camera.
    glm::vec4 ViewPoint() const { return _isPerspective ? _pose[3] : -_pose[2]; }

    /// False only for a box that is certainly out of sight.
    bool Sees(const Extent& box) const;
    /// The part of the plane y = 0 in sight, reaching no further than `reach` from the eye.
    Extent GroundInSight(float reach) const;

private:
    glm::mat4 _pose;
    glm::mat4 _worldToClip;
    bool _isPerspective;
    std::array<glm::vec4, 6> _planes;
};

}  // namespace Platform
