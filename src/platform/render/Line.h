#pragma once

#include <span>
#include <vector>

#include "platform/render/Visual.h"
#include "platform/render/shapes/Stamp.h"

namespace Platform {

/// A blended band through points: a laser, an aiming line or a strip on the ground.
class Line : public Visual {
public:
    /// In its object's space, or in the world's with "worldSpace".
    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::initializer_list<Vec3> points) { _points = points; }
    /// Adds points up to that index if there are fewer.
    void SetPoint(size_t index, Vec3 point);
    /// The same at both ends, in world units.
    void SetWidth(float width);

    Extent WorldExtent() const override;
    void AddTo(Shot& shot) const override;

protected:
    std::vector<Vec3> _points;
    bool _worldSpace = false;

private:
    Vec3 WorldPoint(size_t index) const;

    float _width = 0.1f;
    std::optional<float> _endWidth;
    /// From the first point to the last.
    std::vector<Color> _colors{Color{}};
    Stamp _stamp = Stamp::Beam;
    float _additive = 0;
    /// Lies level, instead of turning to the camera.
    bool _flat = false;
    /// 0 stretches the stamp over the whole line.
    float _tileLength = 0;
    /// Tiles a second that the stamp moves towards the last point.
    float _scroll = 0;

    FIELDS(Line, (Visual), _points, _worldSpace, _width, _endWidth, _colors, _stamp, _additive, _flat, _tileLength,
           _scroll);
};

/// A line from its object back through where that has lately been. It starts afresh whenever it is switched on.
class Trail final : public Line {
public:
    /// Forgets the way so far, as after a jump.
    void Clear();

private:
    void OnEnable() override;
    void OnLateFrame() override;

    float _seconds = 0.2f;
    /// When the object was at each point.
    std::vector<double> _times;

    FIELDS(Trail, (Line), _seconds);
};

}  // namespace Platform
