#pragma once

#include <functional>

#include "platform/container/Participants.h"
#include "platform/reactive/Property.h"
#include "records/GeneralConfig.h"

namespace Game::Services {

/// Five developer switches that tune control and shooting, seeded from the configuration and tied to the toggles of
/// the developer panel. Nothing of them is saved.
class DebugValuesService : public Initializable {
public:
    /// Reads the configuration's general settings as they are when the project starts.
    explicit DebugValuesService(std::function<const GeneralConfig&()> generalConfig)
        : _generalConfig(std::move(generalConfig)) {}

    void Initialize() override {
        const GeneralConfig& general = _generalConfig();
        _useJoystickNormalization.Set(general.JoyStickNormalizeVector);
        _useNearestTarget.Set(general.AttackNearest);
    }

    const Property<bool>& IgnoreShootDispersion() const { return _ignoreShootDispersion; }
    const Property<bool>& UseLowerShootRange() const { return _useLowerShootRange; }
    const Property<bool>& UseAlternativeAngularSpeed() const { return _useAlternativeAngularSpeed; }
    const Property<bool>& UseJoystickNormalization() const { return _useJoystickNormalization; }
    const Property<bool>& UseNearestTarget() const { return _useNearestTarget; }

    /// Each copies every value of the control, its present one first, for as long as the subscription lasts.
    Subscription BindDispersion(const Property<bool>& control) { return Follow(control, _ignoreShootDispersion); }
    Subscription BindLimitRange(const Property<bool>& control) { return Follow(control, _useLowerShootRange); }
    Subscription BindAngularSpeed(const Property<bool>& control) {
        return Follow(control, _useAlternativeAngularSpeed);
    }
    Subscription BindNorm(const Property<bool>& control) { return Follow(control, _useJoystickNormalization); }
    Subscription BindNearest(const Property<bool>& control) { return Follow(control, _useNearestTarget); }

private:
    static Subscription Follow(const Property<bool>& control, Property<bool>& value) {
        return control.Subscribe([&value](bool on) { value.Set(on); });
    }

    std::function<const GeneralConfig&()> _generalConfig;
    Property<bool> _ignoreShootDispersion{false};
    Property<bool> _useLowerShootRange{false};
    Property<bool> _useAlternativeAngularSpeed{true};
    Property<bool> _useJoystickNormalization{true};
    Property<bool> _useNearestTarget{true};
};

}  // namespace Game::Services
