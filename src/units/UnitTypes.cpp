#include "units/UnitTypes.h"

#include "platform/assets/TypeTable.h"
#include "units/animation/AnimationRelays.h"

namespace Game {

void AddUnitTypes(TypeTable& types) {
    types.Add<TimingTuner, AnimationEdgePointsConverter, AnimationEventCatcher, FootStepCatcher>();
}

}  // namespace Game
