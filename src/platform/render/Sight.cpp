/*
 * Works out a camera's six clip planes once, then uses them to test boxes and the inverse matrix
 * to find the ground in view.
 */
#include "platform/render/Sight.h"

#include <algorithm>

namespace Platform {

Sight::Sight(const glm::mat4& pose, const glm::mat4& projection)
    : _pose(pose), _worldToClip(projection * inverse(pose)), _isPerspective(projection[3][3] == 0) {
    // Clip space keeps -w <= x <= w, so the w row plus or minus an axis row gives a plane that is
    // positive inside.
    const glm::mat4 rows = transpose(_worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Sight::Sees(const Extent& box) const {
    return !box.IsEmpty() && std::ranges::all_of(_planes, [&](const glm::vec4& plane) {
        // Takes the corner furthest along the plane's normal: if even that is behind, so is the
        // whole box.
        return plane.x * (plane.x > 0 ? box.Max.x : box.Min.x) + plane.y * (plane.y > 0 ? box.Max.y : box.Min.y) +
                   plane.z * (plane.z > 0 ? box.Max.z : box.Min.z) + plane.w >=
               0;
    });
}

Extent Sight::GroundInSight(float reach) const {
    const glm::mat4 clipToWorld = inverse(_worldToClip);
    const auto unproject = [&](glm::vec2 corner, float depth) {
        const glm::vec4 point = clipToWorld * glm::vec4(corner, depth, 1);
        return glm::vec3(point) / point.w;
    };
    Extent ground;
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
        const glm::vec3 near = unproject(corner, -1);
        const glm::vec3 heading = normalize(unproject(corner, 1) - near);
        // From a height of 10 with heading.y -0.5, the ground is 20 away. Level or rising rays get
        // `reach`.
        const float distance = heading.y < 0 ? std::clamp(-near.y / heading.y, 0.0f, reach) : reach;
        ground.Include((near + heading * distance) * glm::vec3(1, 0, 1));
    }
    return ground;
}

}  // namespace Platform
