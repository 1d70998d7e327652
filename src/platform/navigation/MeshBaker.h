#pragma once

#include <map>
#include <span>
#include <vector>

#include "platform/navigation/NavigationTypes.h"
#include "platform/physics/ConvexShape.h"

class dtNavMesh;

namespace Platform {

/// A shape, in world space, that turns the floor under it into an area; `NotWalkable` takes the floor away.
struct AreaShape {
    ConvexShape Shape;
    NavigationArea Area = NavigationArea::NotWalkable;
};

/// Bakes floors and what stands on them into the tiles of a Detour mesh, and bakes tiles anew as obstacles come and go.
class MeshBaker {
public:
    /// Initialises the mesh; the first `Refresh` fills it.
    MeshBaker(dtNavMesh& mesh, const BakeSettings& settings, std::span<const ConvexShape> floors);

    /// Returns the number to remove the shape by.
    int Add(const AreaShape& shape);
    void Remove(int number);
    /// Bakes the tiles that are out of date, and says whether there were any.
    bool Refresh();

private:
    /// A shape seen from above, widened by the agent's radius.
    struct Footprint {
        std::vector<Vec3> Outline;
        Vec3 Low{};
        Vec3 High{};
        NavigationArea Area{};
    };

    struct BakedTile;

    void Invalidate(const Footprint& footprint);
    /// Touches nothing but the tile, so that several can bake at once.
    void BakeTile(BakedTile& tile) const;
    int BorderCells() const;
    float TileSize() const;

    dtNavMesh& _mesh;
    BakeSettings _settings;
    std::vector<Vec3> _floorTriangles;
    Vec3 _low{};
    Vec3 _high{};
    int _columns = 0;
    int _rows = 0;
    std::vector<bool> _stale;
    bool _anyStale = true;
    std::map<int, Footprint> _footprints;
    int _lastNumber = 0;
};

}  // namespace Platform
