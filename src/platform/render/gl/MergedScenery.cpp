/*
 * Merges placed meshes into one buffer, with triangles grouped by kind and ground tile, and draws
 * the visible groups in few calls. `Rebuild` collects the faces in an ordered map, so the key
 * order fixes the buffer's layout, and records each tile's range and bounds. `Draw` walks the
 * tiles in that same order, which is what lets it join neighbouring ranges.
 */
#include "platform/render/gl/MergedScenery.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace Platform {
namespace {

constexpr float TileSize = 5;
/// Anything lower is floor, and is drawn last and from the top layer down, so hidden pixels are never shaded.
constexpr float FloorHeight = 0.2f;

// `Corners` points into the merged index list, which must stay unmoved until the sorted copy is
// complete.
struct Face {
    const std::uint32_t* Corners;
    float Top;
};

/// Tiles are drawn in this order: faces out of the moving shadows' reach, the other walls and props, then floors.
enum Kind { High, Low, Floor };

}  // namespace

void MergedScenery::Rebuild(std::span<const PlacedMesh> meshes) {
    SolidBatch batch;
    for (const PlacedMesh& mesh : meshes) batch.Add(mesh, glm::vec4(0));
    Triangles<SolidVertex>& merged = batch.Collected();

    std::map<std::tuple<Kind, int, int>, std::vector<Face>> tiles;
    for (std::size_t first = 0; first < merged.Indices.size(); first += 3) {
        const std::uint32_t* corners = &merged.Indices[first];
        const glm::vec3 &a = merged.Vertices[corners[0]].Position, &b = merged.Vertices[corners[1]].Position,
                        &c = merged.Vertices[corners[2]].Position;
        // Its length is twice the triangle's area, so the test below scales with `length(normal)`
        // and drops faces within about 32 degrees of straight down.
        const glm::vec3 normal = cross(b - a, c - a);
        // Scenery is only ever seen from above.
        if (normal.y < -0.85f * length(normal)) continue;
        const float top = std::max({a.y, b.y, c.y});
        const bool isFloor = top < FloorHeight;
        // The lowest corner decides: a wall from 0 to 2 is `Low`, since its foot can still catch
        // moving shadows.
        const Kind kind = isFloor ? Floor : std::min({a.y, b.y, c.y}) > MovingShadowTop ? High : Low;
        const auto tileOf = [&](float sum) {
            // A centroid at 12 falls in wall tile 2 but floor tile 1. `floor` keeps -1 out of tile
            // 0, where a plain cast would put it.
            return static_cast<int>(std::floor(sum / 3 / (isFloor ? 2 * TileSize : TileSize)));
        };
        tiles[{kind, tileOf(a.z + b.z + c.z), tileOf(a.x + b.x + c.x)}].push_back({corners, top});
    }

    _tiles.clear();
    _bounds = {};
    std::vector<std::uint32_t> sorted;
    for (auto& [key, faces] : tiles) {
        const Kind kind = std::get<Kind>(key);
        if (kind == Floor)
            std::ranges::stable_sort(faces, std::greater{}, [](const Face& face) { return std::ceil(face.Top * 200); });
        Tile& tile = _tiles.emplace_back(Tile{.FirstIndex = sorted.size(),
                                              .IndexCount = faces.size() * 3,
                                              .Which = kind == High ? Part::High : Part::Low});
        for (const Face& face : faces) {
            for (const std::uint32_t corner : std::span(face.Corners, 3)) {
                sorted.push_back(corner);
                tile.Bounds.Include(merged.Vertices[corner].Position);
            }
        }
        _bounds.Include(tile.Bounds);
    }
    merged.Indices = std::move(sorted);
    _geometry.Upload(merged);
}

void MergedScenery::Draw(const Sight& sight, Part part) const {
    std::size_t first = 0;
    std::size_t count = 0;
    for (const Tile& tile : _tiles) {
        if (tile.Which != part || !sight.Sees(tile.Bounds)) continue;
        // A culled tile leaves a gap, which ends the run: ranges 0-30 and 30-60 go out as one
        // call, 0-30 and 60-90 as two.
        if (tile.FirstIndex != first + count) {
            _geometry.Draw(first, count);
            first = tile.FirstIndex;
            count = 0;
        }
        count += tile.IndexCount;
    }
    _geometry.Draw(first, count);
}

}  // namespace Platform
