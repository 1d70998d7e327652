#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/window/Bitmap.h"

namespace Platform {

class Picture;

/// One corner of a canvas quad. `Kind` says what the fragment does: 0 samples the batch's picture at `Uv`, 1 draws a
/// glyph from the glyph sheet, 2 draws a box with rounded corners and 3 the same with a radial fill.
struct CanvasVertex {
    Vec2 Position;
    /// Texel coordinates from 0 to 1, or for a box the point relative to its middle.
    Vec2 Uv;
    Texel Tint;
    /// A glyph's outline, or a box's colour at its rim.
    Texel Edge;
    /// A glyph's outline width and the sheet texels to a screen unit; a box's half size, corner radius and blur.
    Vec4 Shape;
    float Kind;
};

/// A run of quads that share one picture: a sprite sheet's page, or a picture made at run time.
struct CanvasBatch {
    int Page = -1;
    std::shared_ptr<Picture> Made;
    std::size_t FirstIndex = 0;
    std::size_t IndexCount = 0;
};

/// The canvas as quads in screen units, gathered into as few batches as the pictures allow. Its buffers are kept
/// from frame to frame.
class CanvasDrawing {
public:
    struct Quad {
        /// Its corners' places and texture coordinates, counterclockwise from the lower left.
        std::array<Vec2, 4> Corners;
        std::array<Vec2, 4> Uvs;
        std::array<Texel, 4> Tints;
        Texel Edge{0};
        Vec4 Shape{0};
        float Kind = 0;
    };

    void Clear();
    /// Only what lies inside the rectangle is drawn, until the clip is lifted.
    void SetClip(std::optional<Rect> clip) { _clip = clip; }
    const std::optional<Rect>& CurrentClip() const { return _clip; }

    /// A quad that needs no picture joins whichever batch is open.
    void Add(const Quad& quad);
    void AddSprite(const Quad& quad, int page);
    void AddPicture(const Quad& quad, const std::shared_ptr<Picture>& picture);
    /// A fan of triangles round the first corner, for radial fills; all share the open batch.
    void AddFan(std::span<const Vec2> points, std::span<const Vec2> uvs, Texel tint, int page);

    const std::vector<CanvasVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    std::span<const CanvasBatch> Batches() const { return {_batches.data(), _batchCount}; }

private:
    void Open(int page, const std::shared_ptr<Picture>* picture);
    void Push(const Quad& quad);

    std::vector<CanvasVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<CanvasBatch> _batches;
    std::size_t _batchCount = 0;
    std::optional<Rect> _clip;
};

/// Straight red, green, blue and alpha from 0 to 1 as bytes.
Texel ToTexel(const Color& color);

}  // namespace Platform
