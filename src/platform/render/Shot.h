#pragma once

#include <vector>

#include "platform/render/Sight.h"
#include "platform/render/shapes/Mesh.h"

namespace Platform {

/// A mesh at its place in the world.
struct PlacedMesh {
    const Mesh* Source;
    glm::mat4 Transform;
    glm::vec4 Tint{1};
    /// A colour laid over the lit one, by the share in its alpha.
    glm::vec4 Flash{0};
};

struct Light {
    glm::vec3 ToSun;
    glm::vec3 Sun;
    glm::vec3 Sky;
    glm::vec3 Bounce;
    glm::vec3 Rim;
    /// What the picture fades to towards its corners, by the share in its alpha.
    glm::vec4 Vignette;

    /// How far along the ground a shadow falls for each unit of height.
    glm::vec2 ShadowSlant() const { return -glm::vec2(ToSun.x, ToSun.z) / glm::max(ToSun.y, 0.2f); }
};

/// Everything that changes from frame to frame in one camera's picture.
struct Shot {
    Sight From{glm::mat4(1), glm::mat4(1)};
    Light Lighting;
    glm::vec4 Background;
    /// False for a subject shown on its own, without scenery, ground or shadows.
    bool InWorld = true;
    std::vector<PlacedMesh> Meshes;
    /// In the order of drawing.
    Triangles<BlendedVertex> Blended;
};

}  // namespace Platform
