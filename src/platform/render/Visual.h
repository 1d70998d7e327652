#pragma once

#include "platform/core/Math.h"
#include "platform/render/shapes/Mesh.h"
#include "platform/scene/Component.h"

namespace Platform {

struct Shot;
class Stage;

/// Anything that cameras draw: shapes, lines and particles. It shows while it is enabled and its object is active.
/// None of this needs a device.
class Visual : public Component {
public:
    /// The box around what it draws; a point at its object when that is nothing.
    Bounds WorldBounds() const;

    /// Multiplies all its colours. An alpha below 1 lets what is behind show through.
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }

    virtual Extent WorldExtent() const = 0;
    virtual void AddTo(Shot& shot) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    Stage& GetStage() const;

    /// Blended things are drawn from the lowest order to the highest, and within one from far to near.
    int _order = 0;

private:
    friend Stage;

    Color _tint;
    /// Drawn over the canvas, in screen units.
    bool _overlay = false;
    mutable Stage* _stage = nullptr;

    FIELDS(Visual, (Component), _tint, _order, _overlay);
};

}  // namespace Platform
