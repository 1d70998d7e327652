#pragma once

#include <span>

#include "platform/render/gl/SolidBatch.h"

namespace Platform {

/// Everything that never moves, in one buffer, sorted into tiles that are culled one by one.
class MergedScenery {
public:
    /// Moving shadows fade out on surfaces this high; the faces wholly above it are kept apart, so that they can be
    /// lit without looking the moving shadows up.
    static constexpr float MovingShadowTop = 0.61f;

    /// The faces wholly above `MovingShadowTop`, or all the others.
    enum class Part { High, Low };

    void Rebuild(std::span<const PlacedMesh> meshes);

    /// Draws the part's tiles in sight with the program in use; the high part comes first.
    void Draw(const Sight& sight, Part part) const;
    void DrawAll() const { _geometry.Draw(); }

    const Extent& Bounds() const { return _bounds; }

private:
    struct Tile {
        Extent Bounds;
        std::size_t FirstIndex;
        std::size_t IndexCount = 0;
        Part Which = Part::Low;
    };

    SolidGeometry _geometry;
    std::vector<Tile> _tiles;
    Extent _bounds;
};

}  // namespace Platform
