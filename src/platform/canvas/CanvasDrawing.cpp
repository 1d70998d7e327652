/*
 * Collects a frame's quads and fans as vertices and sorts their triangles into batches, to keep
 * the number of draws low. Shapes pass the clip test first, then BatchFor picks or opens a batch,
 * and the batch gathers indices into the one shared vertex list. _batches and _gathered run in
 * parallel under the same index, and only the first _batchCount entries are in use. A frame goes
 * from Clear through the adding calls to Finish, which sets the batches' index ranges.
 */
#include "platform/canvas/CanvasDrawing.h"

namespace Platform {
namespace {

/// How many batches back a quad may look for one of its kind.
constexpr std::size_t LookBack = 24;

// Shapes that merely touch at an edge don't overlap, so tiles laid side by side don't keep each
// other out of earlier batches.
bool Overlap(Vec2 lowA, Vec2 highA, Vec2 lowB, Vec2 highB) {
    return lowA.x < highB.x && lowB.x < highA.x && lowA.y < highB.y && lowB.y < highA.y;
}

}  // namespace

Texel ToTexel(const Color& color) {
    // Clamps before scaling, since a value outside 0 to 1 would wrap round in a byte. 0.5 becomes
    // 128.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

void CanvasDrawing::Clear() {
    _vertices.clear();
    _indices.clear();
    // Batches keep their slots and buffers; only their pictures are let go.
    for (std::size_t index = 0; index < _batchCount; ++index) {
        _batches[index].Made.reset();
        _gathered[index].Indices.clear();
    }
    _batchCount = 0;
    // The clip doesn't outlive the frame either.
    _clip.reset();
}

CanvasDrawing::Gathering& CanvasDrawing::BatchFor(CanvasShade shade, int page, const std::shared_ptr<Picture>* picture,
                                                  Vec2 low, Vec2 high) {
    // Boxes and glyphs match by shade alone. Pictures must also share the made picture or, without
    // one, the page.
    const auto matches = [&](const CanvasBatch& batch) {
        if (batch.Shade != shade) return false;
        if (shade != CanvasShade::Picture) return true;
        return picture ? batch.Made == *picture : !batch.Made && batch.Page == page;
    };
    // Back past the batches that nothing of this quad lies under, to the newest one of its kind.
    for (std::size_t back = 0; back < std::min(_batchCount, LookBack); ++back) {
        const std::size_t index = _batchCount - 1 - back;
        Gathering& gathered = _gathered[index];
        // Asked before the overlap, because a quad may cover its own batch: its indices go to the
        // end and are drawn on top.
        if (matches(_batches[index])) {
            gathered.Low = glm::min(gathered.Low, low);
            gathered.High = glm::max(gathered.High, high);
            return gathered;
        }
        // Going further back would draw the quad beneath something it should cover. The bounds
        // enclose a whole batch, so this may stop early over an empty gap, at the cost of one more
        // batch.
        if (Overlap(low, high, gathered.Low, gathered.High)) break;
    }
    // Both lists grow together, to 8, 16, 32 and so on. Growing moves the entries, so a reference
    // returned earlier must not be kept across another call.
    if (_batchCount == _batches.size()) {
        const std::size_t grown = std::max<std::size_t>(8, _batches.size() * 2);
        _batches.resize(grown);
        _gathered.resize(grown);
    }
    CanvasBatch& batch = _batches[_batchCount];
    batch = CanvasBatch{.Shade = shade, .Page = page, .Made = picture ? *picture : nullptr};
    Gathering& gathered = _gathered[_batchCount++];
    gathered.Low = low;
    gathered.High = high;
    return gathered;
}

void CanvasDrawing::Push(const Quad& quad, int page, const std::shared_ptr<Picture>* picture) {
    Quad cut = quad;
    Vec2 low = glm::min(glm::min(quad.Corners[0], quad.Corners[1]), glm::min(quad.Corners[2], quad.Corners[3]));
    Vec2 high = glm::max(glm::max(quad.Corners[0], quad.Corners[1]), glm::max(quad.Corners[2], quad.Corners[3]));
    if (_clip) {
        const Vec2 clipLow = _clip->Min(), clipHigh = _clip->Max();
        if (!Overlap(low, high, clipLow, clipHigh)) return;
        // Only an upright quad with its corners in the usual order can be cut by simple blending.
        // The strict comparisons also rule out a width or height of 0, by which the cut divides.
        const bool upright = quad.Corners[0].y == quad.Corners[1].y && quad.Corners[0].x == quad.Corners[3].x &&
                             quad.Corners[0].x < quad.Corners[1].x && quad.Corners[0].y < quad.Corners[3].y;
        if (upright && (low.x < clipLow.x || low.y < clipLow.y || high.x > clipHigh.x || high.y > clipHigh.y)) {
            // Cuts the quad to the clip, carrying its texture coordinates and tints along.
            const Vec2 from = glm::max(low, clipLow), to = glm::min(high, clipHigh);
            const Vec2 size = high - low;
            // Blends the four corners' values at a point: in a quad 10 wide with u from 0 to 1, a
            // cut at x = 4 gives u = 0.4.
            const auto at = [&](Vec2 point, auto corner) {
                const Vec2 share = (point - low) / size;
                const auto bottom = glm::mix(corner[0], corner[1], share.x);
                const auto top = glm::mix(corner[3], corner[2], share.x);
                return glm::mix(bottom, top, share.y);
            };
            const Vec2 points[] = {from, {to.x, from.y}, to, {from.x, to.y}};
            std::array<Vec4, 4> tints;
            for (int index = 0; index < 4; ++index) tints[index] = Vec4(quad.Tints[index]);
            for (int index = 0; index < 4; ++index) {
                cut.Corners[index] = points[index];
                cut.Uvs[index] = at(points[index], quad.Uvs);
                // Rounded first, as the conversion to bytes would otherwise drop the fraction.
                cut.Tints[index] = Texel(glm::round(at(points[index], tints)));
            }
            // The batch's bounds grow only by the visible part, so hidden parts don't block later
            // quads.
            low = from;
            high = to;
        }
    }
    Gathering& batch = BatchFor(quad.Shade, page, picture, low, high);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (int index = 0; index < 4; ++index) {
        _vertices.push_back({cut.Corners[index], cut.Uvs[index], cut.Tints[index], cut.Edge, cut.Shape, cut.Kind});
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) batch.Indices.push_back(first + corner);
}

void CanvasDrawing::Add(const Quad& quad) {
    Push(quad, -1, nullptr);
}

void CanvasDrawing::AddSprite(Quad quad, int page) {
    // Set here because a quad is a box unless told otherwise.
    quad.Shade = CanvasShade::Picture;
    Push(quad, page, nullptr);
}

void CanvasDrawing::AddPicture(Quad quad, const std::shared_ptr<Picture>& picture) {
    quad.Shade = CanvasShade::Picture;
    Push(quad, -1, &picture);
}

void CanvasDrawing::AddFan(std::span<const Vec2> points, std::span<const Vec2> uvs, Texel tint, int page) {
    if (points.size() < 3) return;
    Vec2 low = points[0], high = points[0];
    for (const Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    if (_clip && !Overlap(low, high, _clip->Min(), _clip->Max())) return;
    Gathering& batch = BatchFor(CanvasShade::Picture, page, nullptr, low, high);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        // Reads a texture coordinate for each point, so uvs must be at least as long as points.
        _vertices.push_back({points[index], uvs[index], tint, Texel(0), Vec4(0), 0});
    }
    // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t index = 1; index + 1 < points.size(); ++index) {
        for (const std::uint32_t corner : {0u, index, index + 1}) batch.Indices.push_back(first + corner);
    }
}

// Must follow the last added shape, as ranges set earlier would miss it. Batches of 6 and 12
// indices start at 0 and 6. The list is rebuilt from the start, so calling it again does no harm.
void CanvasDrawing::Finish() {
    _indices.clear();
    for (std::size_t index = 0; index < _batchCount; ++index) {
        const std::vector<std::uint32_t>& gathered = _gathered[index].Indices;
        _batches[index].FirstIndex = _indices.size();
        _batches[index].IndexCount = gathered.size();
        _indices.insert(_indices.end(), gathered.begin(), gathered.end());
    }
}

}  // namespace Platform
