#pragma once

#include "frame/effects/Placeable.h"
#include "platform/navigation/NavigationTypes.h"
#include "platform/reactive/Property.h"

namespace Game::Enemies {

/// The object a mover turns and reads its place from, when it is not the unit's own object: a model's root.
struct MoverBody {
    Object* Root = nullptr;
};

/// How a unit steered by decisions, not by a stick, is told to move: an enemy, a shadow ally. Targets are held
/// weakly: one that goes is as good as none.
class IUnitMover : public IForwardDirection, public IPositioned {
public:
    virtual Vec3 Velocity() const = 0;
    /// The unit is on its way somewhere.
    virtual const Property<bool>& IsMoving() const = 0;
    /// The navigation areas it may use.
    virtual AreaSet AreaMask() const = 0;
    /// Walks there at its speed times the ratio, until told otherwise.
    virtual void MoveTo(Vec3 targetPosition, float temporarySpeedRatio = 1) = 0;
    virtual void TeleportTo(Vec3 targetPosition) = 0;
    /// Keeps facing the target, whichever way it walks.
    virtual void HoldInSight(IPositioned* sightTarget) = 0;
    /// Keeps walking to where the target is now.
    virtual void Pursue(IPositioned* pursueTarget) = 0;
    /// Faces its way again; ends a spin.
    virtual void ClearSight() = 0;
    /// Spins by `angle` degrees over `time` seconds.
    virtual void RotateDirection(float angle, float time) = 0;
    virtual void Stop() = 0;
    virtual bool CanGetTo(Vec3 point) const = 0;
};

}  // namespace Game::Enemies
