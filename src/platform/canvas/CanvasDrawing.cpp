#include "platform/canvas/CanvasDrawing.h"

namespace Platform {

Texel ToTexel(const Color& color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

void CanvasDrawing::Clear() {
    _vertices.clear();
    _indices.clear();
    // Batches keep their slots, so that their pictures are let go without the list shrinking.
    for (std::size_t index = 0; index < _batchCount; ++index) _batches[index].Made.reset();
    _batchCount = 0;
    _clip.reset();
}

void CanvasDrawing::Open(int page, const std::shared_ptr<Picture>* picture) {
    CanvasBatch* open = _batchCount > 0 ? &_batches[_batchCount - 1] : nullptr;
    const bool fits = open && (picture ? open->Made == *picture || (!open->Made && open->Page < 0)
                                       : page < 0 || (!open->Made && (open->Page < 0 || open->Page == page)));
    if (!fits) {
        if (_batchCount == _batches.size()) _batches.resize(std::max<std::size_t>(8, _batches.size() * 2));
        open = &_batches[_batchCount++];
        *open = CanvasBatch{.Page = -1, .Made = nullptr, .FirstIndex = _indices.size(), .IndexCount = 0};
    }
    if (picture && !open->Made) open->Made = *picture;
    if (!picture && page >= 0) open->Page = page;
}

void CanvasDrawing::Push(const Quad& quad) {
    Quad cut = quad;
    if (_clip) {
        const Vec2 low =
            glm::min(glm::min(quad.Corners[0], quad.Corners[1]), glm::min(quad.Corners[2], quad.Corners[3]));
        const Vec2 high =
            glm::max(glm::max(quad.Corners[0], quad.Corners[1]), glm::max(quad.Corners[2], quad.Corners[3]));
        const Vec2 clipLow = _clip->Min(), clipHigh = _clip->Max();
        if (high.x <= clipLow.x || high.y <= clipLow.y || low.x >= clipHigh.x || low.y >= clipHigh.y) return;
        const bool upright = quad.Corners[0].y == quad.Corners[1].y && quad.Corners[0].x == quad.Corners[3].x &&
                             quad.Corners[0].x < quad.Corners[1].x && quad.Corners[0].y < quad.Corners[3].y;
        if (upright && (low.x < clipLow.x || low.y < clipLow.y || high.x > clipHigh.x || high.y > clipHigh.y)) {
            // Cuts the quad to the clip, carrying its texture coordinates and tints along.
            const Vec2 from = glm::max(low, clipLow), to = glm::min(high, clipHigh);
            const Vec2 size = high - low;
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
                cut.Tints[index] = Texel(glm::round(at(points[index], tints)));
            }
        }
    }
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (int index = 0; index < 4; ++index) {
        _vertices.push_back({cut.Corners[index], cut.Uvs[index], cut.Tints[index], cut.Edge, cut.Shape, cut.Kind});
    }
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(first + corner);
    _batches[_batchCount - 1].IndexCount += 6;
}

void CanvasDrawing::Add(const Quad& quad) {
    Open(-1, nullptr);
    Push(quad);
}

void CanvasDrawing::AddSprite(const Quad& quad, int page) {
    Open(page, nullptr);
    Push(quad);
}

void CanvasDrawing::AddPicture(const Quad& quad, const std::shared_ptr<Picture>& picture) {
    Open(-1, &picture);
    Push(quad);
}

void CanvasDrawing::AddFan(std::span<const Vec2> points, std::span<const Vec2> uvs, Texel tint, int page) {
    if (points.size() < 3) return;
    if (_clip) {
        Vec2 low = points[0], high = points[0];
        for (const Vec2 point : points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        if (high.x <= _clip->X || high.y <= _clip->Y || low.x >= _clip->Max().x || low.y >= _clip->Max().y) return;
    }
    Open(page, nullptr);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (std::size_t index = 0; index < points.size(); ++index) {
        _vertices.push_back({points[index], uvs[index], tint, Texel(0), Vec4(0), 0});
    }
    for (std::uint32_t index = 1; index + 1 < points.size(); ++index) {
        for (const std::uint32_t corner : {0u, index, index + 1}) _indices.push_back(first + corner);
        _batches[_batchCount - 1].IndexCount += 3;
    }
}

}  // namespace Platform
