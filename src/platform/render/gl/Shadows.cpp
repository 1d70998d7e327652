/*
 * Draws two shadow maps on the ground plane and hands them to lighting programs. `Bake` flattens
 * the merged scenery into one and blurs it across and then down; `DrawMoving` refills the other
 * with one soft-edged quad for each caster. Both store the placing that takes ground points to
 * their map, and `Supply` passes maps and placings on together, so it belongs after `DrawMoving`
 * for the same shot.
 */
#include "platform/render/gl/Shadows.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float BakedTexelsPerUnit = 14;
constexpr int LargestBakedSide = 2048;
constexpr glm::ivec2 MovingSize{288, 512};
constexpr float MovingReach = 70;
constexpr float BlobSoftness = 0.1f;

// Slides each point along the ground by its height: at height 2 with a slant of (0.5, 0) it lands
// 1 unit further along x.
constexpr std::string_view CastVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in vec4 finish;
uniform vec2 slant;
uniform vec4 placing;
out float height;
void main() {
    height = position.y * finish.w;
    gl_Position = vec4(((position.xz + slant * position.y) * placing.xy + placing.zw) * 2.0 - 1.0, 0.0, 1.0);
})";

// `channels` zeroes what a pass must not touch; under `Lighten` a zero leaves the stored value
// alone. Height is kept in eighths, so 2 units give 0.25.
constexpr std::string_view CastFragment = R"(
in float height;
uniform vec4 channels;
out vec4 result;
void main() {
    result = vec4(smoothstep(0.17, 0.26, height), height / 8.0, smoothstep(0.1, 0.7, height), 0.0) * channels;
})";

// One direction of a blur, set by `texel`. Red and green use a narrow kernel and blue a wide one,
// and the weights of each add up to 1, so even areas keep their value. Alpha is not blurred but
// computed afresh from the ground position, so the stains keep their size in units however large
// the map is.
constexpr std::string_view BlurFragment = R"(
in vec2 uv;
uniform sampler2D source;
uniform vec2 texel;
uniform vec4 placing;
out vec4 result;
float scramble(vec2 cell) {
    vec3 bits = fract(cell.xyx * 0.1031);
    bits += dot(bits, bits.yzx + 33.33);
    return fract((bits.x + bits.y) * bits.z);
}
float hills(vec2 point) {
    vec2 cell = floor(point);
    vec2 t = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(scramble(cell), scramble(cell + vec2(1, 0)), t.x),
               mix(scramble(cell + vec2(0, 1)), scramble(cell + 1.0), t.x), t.y);
}
vec3 pair(float away) { return texture(source, uv + texel * away).rgb + texture(source, uv - texel * away).rgb; }
void main() {
    vec3 middle = texture(source, uv).rgb;
    vec3 near = pair(1.25);
    float closed = middle.b * 0.09 + near.b * 0.155 + pair(3.5).b * 0.135 + pair(6.0).b * 0.1 + pair(9.0).b * 0.065;
    vec2 ground = (uv - placing.zw) / placing.xy;
    vec2 askew = mat2(0.8, 0.6, -0.6, 0.8) * ground;
    float stains = smoothstep(0.4, 0.6, hills(askew * 0.55) * 0.6 + hills(ground * 1.7) * 0.28 + hills(askew * 4.1) * 0.12);
    result = vec4(middle.rg * 0.38 + near.rg * 0.31, closed, 0.3 + stains * 0.4 + (hills(askew * 6.3) - 0.5) * 0.3);
})";

constexpr std::string_view BlobVertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 offset;
layout(location = 2) in vec4 outline;
uniform vec4 placing;
out vec3 across;
flat out vec4 sides;
void main() {
    across = offset;
    sides = outline;
    gl_Position = vec4((position * placing.xy + placing.zw) * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view BlobFragment = R"(
in vec3 across;
flat in vec4 sides;
uniform float softness;
out vec4 result;
void main() {
    vec3 beyond = abs(across) - sides.xyz + sides.w;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, max(beyond.y, beyond.z)), 0.0) - sides.w;
    result = vec4(1.0 - smoothstep(-softness * 0.7, softness, outside));
})";

vec2 OnGround(vec3 point) {
    return {point.x, point.z};
}

// Takes `from` to 0 and `to` to 1: for 10 to 30 the scale is 0.05 and the shift -0.5. Spans under
// 1 count as 1, which avoids dividing by zero.
glm::vec4 PlacingOver(vec2 from, vec2 to) {
    const vec2 scale = 1.0f / max(to - from, 1.0f);
    return {scale, -from * scale};
}

}  // namespace

Shadows::Shadows()
    : _cast(CastVertex, CastFragment),
      _blur(Gl::CoverVertex, BlurFragment),
      _blob(BlobVertexSource, BlobFragment),
      _blobGeometry(sizeof(BlobVertex), {{Gl::Attribute::Float, 2, offsetof(BlobVertex, Position)},
                                         {Gl::Attribute::Float, 3, offsetof(BlobVertex, Offset)},
                                         {Gl::Attribute::Float, 4, offsetof(BlobVertex, Reach)}}),
      _none(Bitmap({1, 1}, {0, 0, 0, 128})),
      _moving(MovingSize, {.Red = true}) {}

void Shadows::Bake(const MergedScenery& scenery, const Light& light) {
    // Dropped before the early return, so that empty scenery leaves no old map behind and `Supply`
    // falls back to `_none`.
    _baked.reset();
    if (scenery.Bounds().IsEmpty()) return;

    const vec2 from = OnGround(scenery.Bounds().Min) - 2.0f;
    const vec2 to = OnGround(scenery.Bounds().Max) + 2.0f;
    // Sides up to about 146 units get the full 14 texels a unit; longer ones stop at 2048 texels
    // and become coarser, which the placing absorbs as it works in fractions of the map.
    const glm::ivec2 size = min(glm::ivec2((to - from) * BakedTexelsPerUnit), LargestBakedSide);
    _bakedPlacing = PlacingOver(from, to);
    _baked = std::make_unique<Gl::Target>(size, Gl::Target::Options{});

    _baked->Bind();
    Gl::Clear(glm::vec4(0));
    Gl::SetState(Gl::Blend::Lighten, Gl::Depth::Off);
    _cast.Use();
    _cast.Set("placing", _bakedPlacing);
    _cast.Set("slant", light.ShadowSlant());
    _cast.Set("channels", glm::vec4(1, 1, 0, 0));
    scenery.DrawAll();
    // The second pass looks straight down and fills only blue, beside the red and green of the
    // slanted pass.
    _cast.Set("slant", vec2(0));
    _cast.Set("channels", glm::vec4(0, 0, 1, 0));
    scenery.DrawAll();

    // A target can't be sampled while it is drawn into, so the first pass goes here and the second
    // returns to `_baked`. Both have one sample, hence no `Resolve`.
    const Gl::Target halfway(size, {});
    const auto blur = [&](const Gl::Target& source, const Gl::Target& result, vec2 direction) {
        result.Bind();
        source.Picture().Bind();
        _blur.Set("texel", direction / vec2(size));
        _cover.Draw();
    };
    Gl::SetState(Gl::Blend::Off, Gl::Depth::Off);
    _blur.Use();
    _blur.Set("placing", _bakedPlacing);
    blur(*_baked, halfway, {1, 0});
    blur(halfway, *_baked, {0, 1});
}

void Shadows::DrawMoving(const Shot& shot) {
    const vec2 slant = shot.Lighting.ShadowSlant();
    // Its columns are where x, y and z end up on the ground: with a slant of (0.5, 0), the point
    // (1, 2, 3) lands at (2, 3).
    const glm::mat3x2 toGround({1, 0}, slant, {0, 1});
    _blobs.Clear();
    for (const PlacedMesh& mesh : shot.Meshes) {
        if (mesh.Source->Casters.empty() || mesh.Tint.a < 0.5f) continue;
        const glm::mat3x2 flatten = toGround * glm::mat3(mesh.Transform);
        for (const ShadowCaster& caster : mesh.Source->Casters) {
            const vec3 center = mesh.Transform * glm::vec4(caster.Center, 1);
            if (center.y > 0.08f) AddBlob(toGround * center, flatten * caster.HalfAxes, caster.IsRound);
        }
    }

    const Extent ground = shot.From.GroundInSight(MovingReach);
    _movingPlacing = PlacingOver(OnGround(ground.Min) - 1.0f, OnGround(ground.Max) + 1.0f);
    _moving.Bind();
    Gl::Clear(glm::vec4(0));
    Gl::SetState(Gl::Blend::Lighten, Gl::Depth::Off);
    _blob.Use();
    _blob.Set("placing", _movingPlacing);
    _blob.Set("softness", BlobSoftness);
    _blobGeometry.Upload(std::as_bytes(std::span(_blobs.Vertices)), _blobs.Indices);
    _blobGeometry.Draw();
}

void Shadows::AddBlob(vec2 center, const glm::mat3x2& halfAxes, bool isRound) {
    // The eigenvectors of this symmetric matrix are the shadow's long and short directions, and
    // half the `atan2` gives the long one's angle. Flattened half axes (3, 0), (0, 0) and (0, 1)
    // give a diagonal of 9 and 1, so angle 0.
    const glm::mat2 spread = halfAxes * transpose(halfAxes);
    const float angle = 0.5f * std::atan2(2 * spread[0][1], spread[0][0] - spread[1][1]);
    const vec2 major(std::cos(angle), std::sin(angle));
    const vec2 minor(-major.y, major.x);
    const auto reachAlong = [&](vec2 direction) {
        // Dot products with the three half axes. Their root of squares is an ellipsoid's reach in
        // that direction, their absolute sum a box's.
        const vec3 parts = direction * halfAxes;
        return isRound ? length(parts) : std::abs(parts.x) + std::abs(parts.y) + std::abs(parts.z);
    };
    const vec2 half(reachAlong(major), reachAlong(minor));

    // An ellipsoid throws a rounded bar; a box throws a hexagon with a pair of sides along each of its axes.
    glm::mat3x2 normals(major, minor, vec2(0));
    // For round shapes the third normal is zero, so a reach of 1000 keeps that pair of sides from
    // ever deciding the distance.
    vec3 reach(half, 1000);
    for (int axis = 0; axis < 3 && !isRound; ++axis) {
        const float extent = length(halfAxes[axis]);
        // A side runs along its axis, so its normal is the axis turned by a right angle. An axis
        // that flattens to a point has no direction and repeats `major`, which adds no new limit.
        normals[axis] = extent > 1e-5f ? vec2(halfAxes[axis].y, -halfAxes[axis].x) / extent : major;
        reach[axis] = reachAlong(normals[axis]);
    }
    const auto corner = [&](float alongMajor, float alongMinor) {
        // Widened by the softness, as the fade runs that far past the edge and would otherwise be
        // cut off.
        const vec2 offset =
            major * (alongMajor * (half.x + BlobSoftness)) + minor * (alongMinor * (half.y + BlobSoftness));
        return BlobVertex{center + offset, offset * normals, reach, isRound ? half.y : std::min(half.y, 0.1f)};
    };
    _blobs.AddQuad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
}

void Shadows::Supply(const Gl::Program& program, const Shot& shot) const {
    (shot.InWorld ? _moving.Picture() : _none).Bind(1);
    (shot.InWorld && _baked ? _baked->Picture() : _none).Bind(0);
    program.Set("movingMap", 1);
    program.Set("slant", shot.Lighting.ShadowSlant());
    program.Set("bakedPlacing", _bakedPlacing);
    program.Set("movingPlacing", _movingPlacing);
}

}  // namespace Platform
