#pragma once

#include <memory>

#include "platform/render/gl/MergedScenery.h"

namespace Platform {

/// Two soft maps laid on the plane y = 0, where the sun's ray through a point ends.
///
/// The scenery's is baked once: red says that something stands in the ray, green how high it reaches, blue how closed
/// in the ground is, and alpha is a mottling for surfaces. The other is drawn every frame from rounded stand-ins of
/// whatever moves, at two triangles a piece.
class Shadows {
public:
    Shadows();

    void Bake(const MergedScenery& scenery, const Light& light);
    void DrawMoving(const Shot& shot);
    /// Hands both maps and their placing to a lighting program that is in use.
    void Supply(const Gl::Program& program, const Shot& shot) const;

private:
    struct BlobVertex {
        glm::vec2 Position;
        /// The distance from the centre across each of three pairs of sides, and where those sides lie.
        glm::vec3 Offset;
        glm::vec3 Reach;
        float Rounding;
    };

    void AddBlob(glm::vec2 center, const glm::mat3x2& halfAxes, bool isRound);

    Gl::Program _cast;
    Gl::Program _blur;
    Gl::Program _blob;
    Gl::Cover _cover;
    Gl::Geometry _blobGeometry;
    Triangles<BlobVertex> _blobs;
    Gl::Texture _none;
    std::unique_ptr<Gl::Target> _baked;
    Gl::Target _moving;
    /// Each takes a ground point to its map: times xy, plus zw.
    glm::vec4 _bakedPlacing{1, 1, 0, 0};
    glm::vec4 _movingPlacing{1, 1, 0, 0};
};

}  // namespace Platform
