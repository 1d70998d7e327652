#pragma once

#include <span>

#include "platform/render/gl/SolidBatch.h"

namespace Platform {

/// Everything that never moves, in one buffer, sorted into tiles that are culled one by one.
class MergedScenery {
public:
    void Rebuild(std::span<const PlacedMesh> meshes);

    /// Draws the tiles in sight with the program in use.
    void Draw(const Sight& sight) const;
    void DrawAll() const { _geometry.Draw(); }

    const Extent& Bounds() const { return _bounds; }

private:
    struct Tile {
        Extent Bounds;
        std::size_t FirstIndex;
        std::size_t IndexCount = 0;
    };

    SolidGeometry _geometry;
    std::vector<Tile> _tiles;
    Extent _bounds;
};

}  // namespace Platform
