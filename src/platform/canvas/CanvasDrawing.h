#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/window/Bitmap.h"

namespace Platform {

class Picture;

/// What a quad's fragments do. Each has a shader of its own, so that the large boxes of panels pay for no texture.
enum class CanvasShade : std::uint8_t {
    /// Samples the batch's picture at `Uv`.
    Picture,
    /// A glyph from the glyph sheet, with its outline.
    Glyph,
    /// A box with rounded corners, filled from `Tint` to `Edge` when `Kind` is 3.
    Box,
};

/// One corner of a canvas quad.
struct CanvasVertex {
    Vec2 Position;
    /// Texel coordinates from 0 to 1, or for a box the point relative to its middle.
    Vec2 Uv;
    Texel Tint;
    /// A glyph's outline, or a box's colour at its rim.
    Texel Edge;
    /// A glyph's outline width in sheet texels; a box's half size, corner radius and blur.
    Vec4 Shape;
    /// 2 for a box of one colour, 3 for a box filled radially.
    float Kind;
};

/// A run of quads drawn with one shader and one picture: a sprite sheet's page, or a picture made at run time.
struct CanvasBatch {
    CanvasShade Shade = CanvasShade::Box;
    int Page = -1;
    std::shared_ptr<Picture> Made;
    std::size_t FirstIndex = 0;
    std::size_t IndexCount = 0;
};

/// The canvas as quads in screen units, gathered into as few batches as the pictures allow: a quad joins an earlier
/// batch of its kind when nothing drawn since then overlaps it. Its buffers are kept from frame to frame.
class CanvasDrawing {
public:
    struct Quad {
        /// Its corners' places and texture coordinates, counterclockwise from the lower left.
        std::array<Vec2, 4> Corners;
        std::array<Vec2, 4> Uvs;
        std::array<Texel, 4> Tints;
        Texel Edge{0};
        Vec4 Shape{0};
        CanvasShade Shade = CanvasShade::Box;
        float Kind = 2;
    };

    void Clear();
    /// Only what lies inside the rectangle is drawn, until the clip is lifted.
    void SetClip(std::optional<Rect> clip) { _clip = clip; }
    const std::optional<Rect>& CurrentClip() const { return _clip; }

    /// A box or a glyph.
    void Add(const Quad& quad);
    void AddSprite(Quad quad, int page);
    void AddPicture(Quad quad, const std::shared_ptr<Picture>& picture);
    /// A fan of triangles round the first point, for radial fills.
    void AddFan(std::span<const Vec2> points, std::span<const Vec2> uvs, Texel tint, int page);
    /// Joins the batches' triangles into one list, in the order in which the batches are drawn.
    void Finish();

    const std::vector<CanvasVertex>& Vertices() const { return _vertices; }
    /// After `Finish`.
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    std::span<const CanvasBatch> Batches() const { return {_batches.data(), _batchCount}; }

private:
    struct Gathering {
        std::vector<std::uint32_t> Indices;
        Vec2 Low{0}, High{0};
    };

    /// The batch that takes a shape covering those bounds, opened if need be.
    Gathering& BatchFor(CanvasShade shade, int page, const std::shared_ptr<Picture>* picture, Vec2 low, Vec2 high);
    void Push(const Quad& quad, int page, const std::shared_ptr<Picture>* picture);

    std::vector<CanvasVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<CanvasBatch> _batches;
    std::vector<Gathering> _gathered;
    std::size_t _batchCount = 0;
    std::optional<Rect> _clip;
};

/// Straight red, green, blue and alpha from 0 to 1 as bytes.
Texel ToTexel(const Color& color);

}  // namespace Platform
