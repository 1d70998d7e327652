/*
 * Computes the stamp pictures pixel by pixel from formulas and lays them out on one square sheet.
 * PaintStampSheet asks Paint for the ink at each pixel of each cell, and StampUv later turns a
 * stamp and a point within it into sheet coordinates. Both find the cell through CellOf, so the
 * layout can change in one place. Most shapes are signed distances, negative inside, which Inside
 * or Ramp turns into a soft edge.
 */
#include "platform/render/shapes/Stamp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/shapes/Mesh.h"
#include "platform/render/shapes/Noise.h"

namespace Platform {
namespace {

// The sheet has 5 * 5 = 25 cells, and the number of a stamp in its enum picks the cell. More than
// 25 stamps would need more columns.
constexpr int Columns = 5;
constexpr int CellSize = 128;
constexpr float Pi = std::numbers::pi_v<float>;

// `Cover` becomes alpha and `Light` a shade of grey, which darkens the colour laid over the stamp.
struct Ink {
    float Cover;
    float Light = 1;
};

/// 0 at `from` and 1 at `to`, whichever is the greater.
float Ramp(float from, float to, float value) {
    // A falling ramp works because both differences change sign: from 1 to 0 at 0.25 gives -0.75 /
    // -1 = 0.75, smoothed to about 0.84. The ends must differ.
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// Covers where the signed `distance` is negative.
float Inside(float distance) {
    // The edge is 0.05 wide, about three pixels of a cell, and half covered at distance 0.
    return Ramp(0.025f, -0.025f, distance);
}

/// The distance to the nearest of `count` lobes set around the centre, each of its own size.
float Lobes(float x, float y, int count, float orbit, float size, std::uint32_t seed) {
    float nearest = 1;
    for (int lobe = 0; lobe < count; ++lobe) {
        // A lobe strays by at most 0.6 of a step, so the lobes keep their order around the centre.
        // The values depend on the lobe and seed alone, so each pixel sees the same lobes.
        const float angle =
            (static_cast<float>(lobe) + Scramble(lobe, seed) * 0.6f) * 2 * Pi / static_cast<float>(count);
        const float away = orbit * (0.75f + 0.25f * Scramble(lobe, seed, 1));
        const float dx = x - away * std::cos(angle);
        const float dy = y - away * std::sin(angle);
        nearest = std::min(nearest, std::sqrt(dx * dx + dy * dy) - size * (0.6f + 0.4f * Scramble(lobe, seed, 2)));
    }
    return nearest;
}

/// `x` and `y` run from -1 to 1.
Ink Paint(Stamp stamp, float x, float y) {
    const float radius = std::sqrt(x * x + y * y);
    const float across = std::abs(x);
    const float along = std::abs(y);
    // Maps the angle to 0 up to `count`. The whole part numbers the spoke, and the fraction is the
    // place within it.
    const auto spoke = [&](float count) { return (std::atan2(y, x) + Pi) / (2 * Pi) * count; };
    switch (stamp) {
        case Stamp::Soft: return {std::pow(Ramp(1, 0, radius), 1.4f)};
        case Stamp::Square:
        case Stamp::Disc: return {Inside(radius - 0.96f)};
        case Stamp::Ring: return {Inside(std::abs(radius - 0.9f) - 0.06f)};
        // A thin edge, for rings drawn large.
        case Stamp::Hoop: return {Inside(std::abs(radius - 0.955f) - 0.018f)};
        case Stamp::Shock: return {Inside(radius - 0.96f) * std::pow(Ramp(0.4f, 1, radius), 2.0f)};
        // Widens with y, from 0.42 at the bottom to 0.98 at the top, which makes a drop with its
        // blunt end towards +v.
        case Stamp::Spark: return {Ramp(1, 0.35f, std::hypot(x / (0.7f + 0.28f * y), y))};
        case Stamp::Star: {
            const float points = Ramp(1, 0.82f, std::sqrt(across) + std::sqrt(along));
            return {std::max(points, 0.5f * Ramp(0.6f, 0, radius))};
        }
        case Stamp::Burst: {
            const float turn = spoke(9);
            // At an angle of exactly pi the spoke comes out as 9, and the remainder wraps it to 0.
            // Tips reach from 0.65 to 0.98.
            const float tip = 0.65f + 0.33f * Scramble(static_cast<std::uint32_t>(turn) % 9, 5);
            // The edge is at the tip in the middle of a spoke and at 0.36 on both borders, so
            // neighbours of different length meet without a jump.
            const float edge = std::lerp(tip, 0.36f, std::sqrt(std::abs(turn - std::floor(turn) - 0.5f) * 2));
            return {Ramp(edge + 0.02f, edge - 0.1f, radius)};
        }
        case Stamp::Smoke: {
            // The smaller of two distances joins the shapes, here the lobes and a round core that
            // fills the middle.
            const float distance = std::min(Lobes(x, y, 6, 0.5f, 0.46f, 3), radius - 0.55f);
            return {Ramp(0.04f, -0.2f, distance), 0.86f + 0.14f * (y - x * 0.5f)};
        }
        case Stamp::Flame: {
            const float rise = std::max(0.0f, y + 0.35f);
            const float sway = x + 0.13f * rise * std::sin(rise * 5);
            // Narrows to nothing near the top; the lower limit keeps the division below finite.
            const float width = 0.6f * std::max(0.02f, 1 - rise * rise / 1.75f);
            return {Ramp(1, 0.6f, std::hypot(sway / width, (y + 0.35f) / (rise > 0 ? 1.45f : 0.6f)))};
        }
        case Stamp::Shard: {
            // The greatest of four straight-edge distances keeps only what lies within all of
            // them, a convex splinter.
            const float outline =
                std::max({x * 0.9f + y * 0.45f, y * 0.6f - x * 0.9f, -y - x * 0.3f, x * 0.7f - y * 0.7f});
            return {Inside(outline - 0.56f), x + y * 0.3f < 0.05f ? 1 : 0.68f};
        }
        case Stamp::Coin: return {Inside(radius - 0.94f), 1 - 0.28f * Inside(std::abs(radius - 0.66f) - 0.08f)};
        case Stamp::Plus: return {Inside(std::max(std::min(across, along) - 0.28f, std::max(across, along) - 0.85f))};
        case Stamp::Chevron: return {Inside(std::max(std::abs(y + across * 0.8f - 0.4f) - 0.36f, across - 0.94f))};
        case Stamp::Splat: {
            const float body = radius - 0.38f - 0.3f * Noise({x * 2.6f + 9, y * 2.6f + 9});
            return {Ramp(0.04f, -0.06f, std::min(body, Lobes(x, y, 7, 0.85f, 0.11f, 8)))};
        }
        case Stamp::Crack: {
            // Swings between 0 and 0.5 as the radius grows, which makes the cracks zigzag.
            const float bend =
                std::abs(std::fmod(radius * 3.5f + Scramble(static_cast<std::uint32_t>(spoke(5))), 1.0f) - 0.5f);
            const float turn = spoke(5);
            // An angle spans more width further out, so it is multiplied by the radius to keep the
            // crack from widening.
            const float offset = std::abs(turn - std::floor(turn) - 0.35f - bend * 0.5f) * radius;
            return {Inside(offset - 0.05f * (0.8f - radius)) * Ramp(0.98f, 0.8f, radius)};
        }
        case Stamp::Beam: return {std::max(Ramp(0.45f, 0.2f, across), 0.55f * Ramp(1, 0.1f, across))};
    }
    // Cells without a stamp stay transparent.
    return {0};
}

// Counts along the rows: Hoop is number 17, so column 2 and row 3, at pixel (256, 384).
glm::ivec2 CellOf(Stamp stamp) {
    return glm::ivec2(static_cast<int>(stamp) % Columns, static_cast<int>(stamp) / Columns) * CellSize;
}

}  // namespace

glm::vec2 StampUv(Stamp stamp, glm::vec2 within) {
    // Sends each corner to the same spot in the solid middle of Disc, so a square is evenly white
    // and its edges are those of the geometry.
    if (stamp == Stamp::Square) return StampUv(Stamp::Disc, {0.5f, 0.5f});
    // Half a texel in from the edge, so that filtering never reaches the neighbour.
    return (glm::vec2(CellOf(stamp)) + 0.5f + within * (CellSize - 1.0f)) / static_cast<float>(Columns * CellSize);
}

Bitmap PaintStampSheet() {
    Bitmap sheet(glm::ivec2(Columns * CellSize));
    // Maps pixel 0 to -1 and pixel 127 to 1, so the outermost pixels lie right on the border.
    const auto centered = [](int texel) { return static_cast<float>(texel) * 2 / (CellSize - 1) - 1; };
    for (int index = 0; index < Columns * Columns; ++index) {
        const auto stamp = static_cast<Stamp>(index);
        const glm::ivec2 cell = CellOf(stamp);
        for (int y = 0; y < CellSize; ++y) {
            for (int x = 0; x < CellSize; ++x) {
                const Ink ink = Paint(stamp, centered(x), centered(y));
                // Smoke can exceed 1: at x = -1 and y = 1 its light is 0.86 + 0.14 * 1.5 = 1.07.
                const float light = std::min(ink.Light, 1.0f);
                sheet.At(cell.x + x, cell.y + y) = Premultiplied({light, light, light, ink.Cover}, 0);
            }
        }
    }
    return sheet;
}

}  // namespace Platform
