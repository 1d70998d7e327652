/*
 * Draws a band through points as blended quads, measuring positions along it as shares of its
 * whole length, from 0 to 1. `Trail` feeds the same drawing with its object's past positions,
 * newest first, and keeps a list of times in step with the points.
 */
#include "platform/render/Line.h"

#include "platform/render/Shot.h"
#include "platform/render/shapes/Curve.h"
#include "platform/scene/Object.h"

namespace Platform {

void Line::SetPoint(size_t index, Vec3 point) {
    // Points added in between get the same position: setting index 4 of a line of two fills 2, 3
    // and 4.
    if (index >= _points.size()) _points.resize(index + 1, point);
    _points[index] = point;
}

void Line::SetWidth(float width) {
    _width = width;
    _endWidth.reset();
}

Vec3 Line::WorldPoint(size_t index) const {
    return _worldSpace ? _points[index] : GetObject().ToWorld(_points[index]);
}

Extent Line::WorldExtent() const {
    Extent extent;
    // Half the wider end is enough, since the width in between is interpolated.
    const float reach = std::max(_width, _endWidth.value_or(0)) / 2;
    for (size_t index = 0; index < _points.size(); ++index) {
        extent.Include({WorldPoint(index) - reach, WorldPoint(index) + reach});
    }
    return extent;
}

void Line::AddTo(Shot& shot) const {
    float length = 0;
    for (size_t index = 1; index < _points.size(); ++index)
        length += Distance(WorldPoint(index - 1), WorldPoint(index));
    // Also leaves out lines of fewer than two points, and keeps the divisions by length below from
    // dividing by zero.
    if (length <= 0) return;

    // The upper limit bounds the number of quads when tiles are tiny.
    const float tiles = std::clamp(_tileLength > 0 ? length / _tileLength : 1, 0.01f, 500.0f);
    // Falls as time goes on, so a given spot of the stamp moves to a larger share, towards the
    // last point.
    const auto shift = static_cast<float>(glm::fract(-Clock().Time() * _scroll));
    const float colorSteps = std::max(static_cast<float>(_colors.size()) - 1, 1.0f);
    const auto sideAt = [&](size_t index) {
        // Taken from the point before to the point after, so that two segments share the side at
        // their joint and their edges meet.
        const Vec3 heading =
            WorldPoint(std::min(index + 1, _points.size() - 1)) - WorldPoint(index > 0 ? index - 1 : 0);
        return Normalized(cross(heading, _flat ? -WorldUp : shot.From.Forward()));
    };

    float start = 0;
    for (size_t index = 1; index < _points.size(); ++index) {
        const Vec3 from = WorldPoint(index - 1), to = WorldPoint(index);
        const Vec3 fromSide = sideAt(index - 1), toSide = sideAt(index);
        const float end = start + Distance(from, to) / length;
        // The sheet cannot repeat a stamp, so a segment is cut wherever a tile or a stretch of colour ends.
        for (float along = start; along < end;) {
            // Rounding can leave `along` just short of a cut. Without the slack, `next` could then
            // equal `along` and the loop would never end.
            constexpr float Slack = 1e-3f;
            const float tile = std::floor(along * tiles + shift + Slack);
            // With 2.5 tiles, no shift and three colours, a single segment is cut at 0.4, 0.5 and
            // 0.8.
            const float next =
                std::min({end, (tile + 1 - shift) / tiles, (std::floor(along * colorSteps + Slack) + 1) / colorSteps});
            const auto corner = [&](float share, float side) {
                const float within = InverseLerp(start, end, share);
                const float width = Lerp(_width, _endWidth.value_or(_width), share);
                // The slack can put `share` slightly before its tile, hence the clamp.
                return BlendedVertex{Lerp(from, to, within) + Lerp(fromSide, toSide, within) * ((side - 0.5f) * width),
                                     StampUv(_stamp, {side, Clamp01(share * tiles + shift - tile)}),
                                     Premultiplied(ToVector(SampleCurve(_colors, share, Color{}) * Tint()), _additive)};
            };
            shot.Blended.AddQuad(corner(along, 0), corner(along, 1), corner(next, 1), corner(next, 0));
            along = next;
        }
        start = end;
    }
}

void Trail::Clear() {
    _points.clear();
    _times.clear();
}

void Trail::OnEnable() {
    Line::OnEnable();
    // The recorded points are world positions and must not move with the object.
    _worldSpace = true;
    Clear();
}

void Trail::OnLateFrame() {
    const double now = Clock().Time();
    // While the clock stands still nothing is added or dropped, so the trail stays as it is.
    if (!_times.empty() && _times.front() == now) return;
    while (!_times.empty() && now - _times.back() > _seconds) _times.pop_back();
    // Cuts the points to the times that are left; both lists then grow by one at the front.
    _points.resize(_times.size());
    _times.insert(_times.begin(), now);
    _points.insert(_points.begin(), GetObject().Position());
}

}  // namespace Platform
