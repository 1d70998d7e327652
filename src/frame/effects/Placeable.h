#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Object.h"
#include "records/Namespaces.h"

// What effects and sounds follow. Units implement these; the frame only reads them.
namespace Game {

/// A thing with a place in the world.
class IPositioned : public virtual Tracked {
public:
    virtual Vec3 Position() const = 0;
};

/// A thing that faces somewhere.
class IForwardDirection : public virtual Tracked {
public:
    virtual Vec3 Forward() const = 0;
};

class IPlaceable : public IPositioned, public IForwardDirection {};

/// An object seen as a placeable thing. It holds the object weakly: once that has gone, it stands still where the
/// object was last seen.
class TransformPlaceableWrapper final : public IPlaceable {
public:
    explicit TransformPlaceableWrapper(Object* transform = nullptr) { SetTransform(transform); }

    void SetTransform(Object* transform) {
        _transform = transform;
        if (transform) Remember(*transform);
    }
    Object* Transform() const { return _transform.Get(); }

    Vec3 Position() const override {
        if (Object* transform = _transform.Get()) Remember(*transform);
        return _lastPosition;
    }
    Vec3 Forward() const override {
        if (Object* transform = _transform.Get()) Remember(*transform);
        return _lastForward;
    }

private:
    void Remember(const Object& transform) const {
        _lastPosition = transform.Position();
        _lastForward = transform.Forward();
    }

    Handle<Object> _transform;
    mutable Vec3 _lastPosition{0};
    mutable Vec3 _lastForward = WorldForward;
};

}  // namespace Game
