/*
 * Fills two switches from the general configuration and links switches to toggles. Initialize
 * overwrites those two, so a toggle bound before it loses its value until it next changes.
 */
#include "meta/config/DebugValuesService.h"

#include "meta/config/GameConfigService.h"

namespace Game::Services {

void DebugValuesService::Initialize() {
    const GeneralConfig& general = _configs.Config().GeneralConfig;
    _useJoystickNormalization.Set(general.JoyStickNormalizeVector);
    _useNearestTarget.Set(general.AttackNearest);
}

Subscription DebugValuesService::Bind(const Property<bool>& control, Property<bool>& value) {
    return control.Subscribe([&value](bool on) { value.Set(on); });
}

}  // namespace Game::Services
