#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/render/gl/Shadows.h"

namespace Platform {

/// Draws the three-dimensional picture: moving things, then scenery, then everything blended. Faces too high for the
/// moving shadows are lit by programs that do not look them up.
class ShotPainter {
public:
    ShotPainter();

    /// Merges what never moves and bakes its shadows; it is drawn in every shot of the world from then on.
    void SetScenery(std::span<const PlacedMesh> meshes, const Light& light);
    /// Leaves `target` resolved and bound.
    void Paint(const Shot& shot, const Gl::Target& target);
    /// Draws only the blended part, over whatever the bound target holds.
    void PaintBlended(const Shot& shot, Gl::Depth depth);

private:
    void UseLighting(const Gl::Program& program, const Shot& shot) const;
    void DrawMoving(const Shot& shot, bool translucent);

    Gl::Program _sceneryLighting;
    /// For the faces of the scenery that are too high for moving shadows.
    Gl::Program _highSceneryLighting;
    Gl::Program _figureLighting;
    Gl::Program _highFigureLighting;
    Gl::Program _blending;
    Gl::Texture _stamps;
    MergedScenery _scenery;
    Shadows _shadows;
    SolidBatch _batch;
    SolidBatch _highBatch;
    SolidGeometry _movingGeometry;
    SolidGeometry _highGeometry;
    /// The meshes of one batch, by their distance along the line of sight.
    std::vector<std::pair<float, const PlacedMesh*>> _order;
    Gl::Geometry _blendedGeometry;
};

}  // namespace Platform
