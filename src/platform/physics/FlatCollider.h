#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

/// A rectangle or a circle in the x-y plane of its object, found by `Physics::FlatColliderAt`: a flat target such as
/// one that takes touches on the interface's layer. It takes no part in the contacts, casts and overlaps of solids.
class FlatCollider final : public Component {
public:
    /// Whether the point, in the world's x and y, lies inside or on the edge.
    bool Contains(Vec2 point) const;
    /// In the world's x and y.
    Vec2 WorldCenter() const;
    /// Half the width and height of the world's rectangle round it.
    Vec2 WorldExtents() const;

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Of the rectangle, when it has no radius.
    Vec2 _size{1};
    /// Above 0, it is a circle of that radius, which grows with the larger of its object's scales in x and y.
    float _radius = 0;
    Vec2 _center{0};
    FIELDS(FlatCollider, (Component), _size, _radius, _center);
};

}  // namespace Platform
