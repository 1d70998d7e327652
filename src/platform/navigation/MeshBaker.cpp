/*
 * Turns level geometry into a tiled Detour mesh and keeps it up to date. The constructor gathers
 * the floor triangles that are flat enough and lays a grid of tiles over them; `Add` and `Remove`
 * keep widened footprints and mark the tiles these touch as stale. `Refresh` bakes the stale tiles
 * on several threads through `BakeTile`, then swaps the results into the mesh on the calling
 * thread. Several changes to a tile between two refreshes thus cost one bake.
 */
#include "platform/navigation/MeshBaker.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <thread>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace Platform {
namespace {

constexpr int TileCells = 64;
constexpr float CellHeight = 0.05f;
constexpr int MaxPolygonsPerTile = 1024;
constexpr float MaxOutlineErrorCells = 1.1f;
/// Threads that bake tiles at once, the calling one among them.
constexpr unsigned MaxBakers = 4;

// Recast keeps area 0 for "no floor".
unsigned char ToRecast(NavigationArea area) {
    // The shift keeps an area of value 0 apart from `RC_NULL_AREA`, which is 0 too. Detour stores
    // a polygon's area in six bits, so a shifted value must stay below 64.
    return area == NavigationArea::NotWalkable ? RC_NULL_AREA : static_cast<unsigned char>(area) + 1;
}
NavigationArea FromRecast(unsigned char area) {
    return static_cast<NavigationArea>(area - 1);
}

// Recast and Detour report failure by their return value, and this turns it into an exception,
// which unwinds a bake to the loop in `Refresh`.
void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be baked: the level is too intricate");
}

template <class T>
auto Own(T* made, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(made, release);
}

/// The convex outline of the points as seen from above.
std::vector<Vec3> OutlineOf(std::vector<Vec3> points) {
    std::ranges::sort(points, {}, [](Vec3 point) { return std::pair(point.x, point.z); });
    std::vector<Vec3> outline;
    // The points go by once from left to right and once back, and each pass adds one half of the
    // outline. A corner goes when the turn there is straight or to the wrong side, so duplicates
    // and points on an edge drop out.
    for (int side = 0; side < 2; ++side) {
        const size_t start = outline.size();
        for (const Vec3 point : points) {
            while (outline.size() >= start + 2 &&
                   glm::cross(outline.back() - outline[outline.size() - 2], point - outline.back()).y >= 0) {
                outline.pop_back();
            }
            outline.push_back(point);
        }
        outline.pop_back();
        std::ranges::reverse(points);
    }
    return outline;
}

std::pair<Vec3, Vec3> BoundsOf(std::span<const Vec3> points) {
    if (points.empty()) return {};
    std::pair bounds(points.front(), points.front());
    for (const Vec3 point : points) bounds = {glm::min(bounds.first, point), glm::max(bounds.second, point)};
    return bounds;
}

}  // namespace

MeshBaker::MeshBaker(dtNavMesh& mesh, const BakeSettings& settings, std::span<const ConvexShape> floors)
    : _mesh(mesh), _settings(settings) {
    const float minUpwards = std::cos(glm::radians(settings.MaxSlopeDegrees));
    for (const ConvexShape& floor : floors) {
        const std::vector<Vec3> faces = HullTriangles(floor.Points);
        for (auto face = faces.begin(); face != faces.end(); face += 3) {
            const Vec3 normal = glm::cross(face[1] - face[0], face[2] - face[0]);
            // Compares the cosine without dividing by the length: at a limit of 45 degrees, a face
            // tilted by 30 passes with 0.87 against 0.71. A face without area gives 0 > 0 and is
            // left out.
            if (normal.y > minUpwards * glm::length(normal))
                _floorTriangles.insert(_floorTriangles.end(), face, face + 3);
        }
    }
    std::tie(_low, _high) = BoundsOf(_floorTriangles);
    // On a grid through the origin, floors and walls at round figures come out exactly.
    const Vec3 cell(settings.CellSize, CellHeight, settings.CellSize);
    _low = (glm::floor(_low / cell) - 1.0f) * cell;
    _high.y += settings.AgentHeight;
    // The cast cuts off the fraction and the 1 makes up for it: 30 units over tiles of 12.8 give 2
    // + 1 = 3 columns. Without any floor, a single tile is left.
    _columns = static_cast<int>((_high.x - _low.x) / TileSize()) + 1;
    _rows = static_cast<int>((_high.z - _low.z) / TileSize()) + 1;
    _stale.assign(_columns * _rows, true);

    const dtNavMeshParams grid{.orig = {_low.x, _low.y, _low.z},
                               .tileWidth = TileSize(),
                               .tileHeight = TileSize(),
                               .maxTiles = _columns * _rows,
                               .maxPolys = MaxPolygonsPerTile};
    Require(dtStatusSucceed(_mesh.init(&grid)));
}

int MeshBaker::Add(const AreaShape& shape) {
    constexpr int RoundingCorners = 8;
    constexpr float CornerAngle = 2 * std::numbers::pi_v<float> / RoundingCorners;
    // An octagon with its corners on the circle would cut inside it, so the corners go further
    // out: a radius of 0.5 gives 0.5 / cos(22.5 degrees) = 0.541, and the middle of each side lies
    // at 0.5.
    const float reach = (shape.Shape.Radius + _settings.AgentRadius) / std::cos(CornerAngle / 2);
    std::vector<Vec3> widened;
    for (int corner = 0; corner < RoundingCorners; ++corner) {
        const float angle = (static_cast<float>(corner) + 0.5f) * CornerAngle;
        const Vec3 offset = Vec3(std::cos(angle), 0, std::sin(angle)) * reach;
        for (const Vec3 point : shape.Shape.Points) widened.push_back(point + offset);
    }
    auto [low, high] = BoundsOf(widened);
    // It bears on every floor that it leaves no headroom over. A wall spares a floor laid on its top, while an area
    // may lie a little under the floor it marks.
    low.y -= shape.Shape.Radius + _settings.AgentHeight;
    high.y += shape.Shape.Radius + (shape.Area == NavigationArea::NotWalkable ? -CellHeight : _settings.StepHeight);

    Invalidate(_footprints[++_lastNumber] = {OutlineOf(std::move(widened)), low, high, shape.Area});
    return _lastNumber;
}

void MeshBaker::Remove(int number) {
    if (const auto removed = _footprints.extract(number)) Invalidate(removed.mapped());
}

// A tile's bake also reads a border of its neighbours' cells, so a shape just outside a tile can
// change it. With tiles of 12.8 and a border of 1.2, a footprint from 12 to 13 spans floor(10.8 /
// 12.8) = 0 to floor(14.2 / 12.8) = 1 and marks both columns.
void MeshBaker::Invalidate(const Footprint& footprint) {
    const float border = static_cast<float>(BorderCells()) * _settings.CellSize;
    const glm::ivec3 first(glm::floor((footprint.Low - border - _low) / TileSize()));
    const glm::ivec3 last(glm::floor((footprint.High + border - _low) / TileSize()));
    for (int row = std::max(first.z, 0); row <= std::min(last.z, _rows - 1); ++row) {
        for (int column = std::max(first.x, 0); column <= std::min(last.x, _columns - 1); ++column) {
            _stale[row * _columns + column] = true;
            _anyStale = true;
        }
    }
}

/// A tile's bake: Detour's data for it, none for a tile without floor, or what went wrong.
struct MeshBaker::BakedTile {
    int Column = 0, Row = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> Data{nullptr, dtFree};
    int Size = 0;
    std::exception_ptr Failure;
};

bool MeshBaker::Refresh() {
    if (!std::exchange(_anyStale, false)) return false;
    std::vector<BakedTile> tiles;
    for (int tile = 0; tile < _columns * _rows; ++tile) {
        if (_stale[tile]) tiles.push_back({.Column = tile % _columns, .Row = tile / _columns});
        _stale[tile] = false;
    }

    // Tiles bake apart from each other, so several threads share the work; the mesh takes them in order.
    std::atomic<size_t> next = 0;
    // Each thread draws the next index until none is left, so no tile is baked twice. An exception
    // must not leave a thread's function, as that would end the program, and is kept with its tile
    // instead.
    const auto bake = [&] {
        for (size_t index; (index = next++) < tiles.size();) {
            try {
                BakeTile(tiles[index]);
            } catch (...) {
                tiles[index].Failure = std::current_exception();
            }
        }
    };
    {
        // `_anyStale` is true only when some tile is stale, so the subtraction cannot wrap. Eight
        // cores and three tiles give min(4 - 1, 3 - 1) = 2 helpers.
        const unsigned helpers =
            std::min<size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, MaxBakers) - 1, tiles.size() - 1);
        // Leaving the block joins the threads, so the tiles are complete before the mesh is
        // touched.
        std::vector<std::jthread> threads;
        for (unsigned helper = 0; helper < helpers; ++helper) threads.emplace_back(bake);
        bake();
    }

    for (BakedTile& tile : tiles) {
        // Detour refuses a tile where one already stands, so the old one goes first. A tile that
        // baked to nothing then leaves its place empty.
        _mesh.removeTile(_mesh.getTileRefAt(tile.Column, tile.Row, 0), nullptr, nullptr);
        if (tile.Failure) std::rethrow_exception(tile.Failure);
        if (!tile.Data) continue;
        // With `DT_TILE_FREE_DATA` the mesh owns the data once it has accepted the tile; until
        // then `Data` still frees it if `Require` throws.
        Require(dtStatusSucceed(_mesh.addTile(tile.Data.get(), tile.Size, DT_TILE_FREE_DATA, 0, nullptr)));
        tile.Data.release();
    }
    return true;
}

// The border has to cover what erosion eats from the edge, or tiles would not meet: a radius of
// 0.5 in cells of 0.2 gives ceil(2.5) + 3 = 6 cells.
int MeshBaker::BorderCells() const {
    return static_cast<int>(std::ceil(_settings.AgentRadius / _settings.CellSize)) + 3;
}

float MeshBaker::TileSize() const {
    return TileCells * _settings.CellSize;
}

void MeshBaker::BakeTile(BakedTile& baked) const {
    const int column = baked.Column;
    const int row = baked.Row;
    const float cell = _settings.CellSize;
    const int border = BorderCells();
    const int cells = TileCells + 2 * border;
    const int height = static_cast<int>(std::ceil(_settings.AgentHeight / CellHeight));
    const int step = static_cast<int>(std::round(_settings.StepHeight / CellHeight));
    const Vec3 low = _low + Vec3(column * TileCells - border, 0, row * TileCells - border) * cell;
    const Vec3 high = low + Vec3(cells * cell, _high.y - _low.y, cells * cell);
    rcContext context(false);

    rcHeightfield solid;
    const std::vector<unsigned char> floorAreas(_floorTriangles.size() / 3, ToRecast(NavigationArea::Walkable));
    if (floorAreas.empty()) return;
    Require(rcCreateHeightfield(&context, solid, cells, cells, &low.x, &high.x, cell, CellHeight));
    // Reads the points as a plain row of floats, three points to a triangle, so `Vec3` must stay
    // three packed floats. Recast clips away what lies outside this tile.
    Require(rcRasterizeTriangles(&context, &_floorTriangles.front().x, floorAreas.data(),
                                 static_cast<int>(floorAreas.size()), solid, step));
    rcFilterWalkableLowHeightSpans(&context, height, solid);

    const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, step, solid, *open));
    if (open->spanCount == 0) return;
    // Erosion comes before the footprints, which are already widened by the agent's radius; the
    // other way round, walls would keep agents off by twice as much.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::round(_settings.AgentRadius / cell)), *open));
    // Goes in the order the shapes were added, so a later area overrides an earlier one, but
    // Recast does not mark floor again that has been taken away.
    for (const auto& [number, footprint] : _footprints) {
        rcMarkConvexPolyArea(&context, &footprint.Outline.front().x, static_cast<int>(footprint.Outline.size()),
                             footprint.Low.y, footprint.High.y, ToRecast(footprint.Area), *open);
    }

    constexpr int MinIslandCells = 16;
    constexpr int MergeRegionCells = 400;
    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildDistanceField(&context, *open));
    Require(rcBuildRegions(&context, *open, border, MinIslandCells, MergeRegionCells));
    Require(rcBuildContours(&context, *open, MaxOutlineErrorCells, 0, *outlines));
    if (outlines->nconts == 0) return;
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    if (polygons->npolys == 0) return;
    for (int polygon = 0; polygon < polygons->npolys; ++polygon) {
        // The flag is the area's bit, which the query filters test against an `AreaSet`.
        polygons->flags[polygon] = static_cast<unsigned short>(AreaBit(FromRecast(polygons->areas[polygon])));
    }

    dtNavMeshCreateParams tile{.verts = polygons->verts,
                               .vertCount = polygons->nverts,
                               .polys = polygons->polys,
                               .polyFlags = polygons->flags,
                               .polyAreas = polygons->areas,
                               .polyCount = polygons->npolys,
                               .nvp = polygons->nvp,
                               .tileX = column,
                               .tileY = row,
                               .walkableHeight = _settings.AgentHeight,
                               .walkableRadius = _settings.AgentRadius,
                               .walkableClimb = _settings.StepHeight,
                               .cs = cell,
                               .ch = CellHeight};
    rcVcopy(tile.bmin, polygons->bmin);
    rcVcopy(tile.bmax, polygons->bmax);
    unsigned char* data = nullptr;
    Require(polygons->npolys <= MaxPolygonsPerTile && dtCreateNavMeshData(&tile, &data, &baked.Size));
    baked.Data.reset(data);
}

}  // namespace Platform
