/*
 * Adds one component class, PreloaderConfigHandler, to the type table passed in and keeps no state
 * itself.
 */
#include "meta/MetaTypes.h"

#include "meta/config/PreloaderConfigHandler.h"
#include "platform/assets/TypeTable.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Label.h"
#include "platform/scene/Object.h"

namespace Game {

void AddMetaTypes(TypeTable& types) {
    types.Add<PreloaderConfigHandler>();
}

}  // namespace Game
