/*
 * Hands one type table the animation relays first and the unit's view types second; a type named
 * in neither call is not registered here.
 */
#include "units/UnitTypes.h"

#include "platform/assets/TypeTable.h"
#include "platform/render/Line.h"
#include "platform/scene/Object.h"
#include "units/animation/AnimationRelays.h"
#include "units/views/UnitViewComponents.h"

namespace Game {

void AddUnitTypes(TypeTable& types) {
    types.Add<TimingTuner, AnimationEdgePointsConverter, AnimationEventCatcher, FootStepCatcher>();
    types.Add<RandomFormSwitcher, RamVfxSwitcher, RushPreparingDisplay, RotationFreezer>();
}

}  // namespace Game
