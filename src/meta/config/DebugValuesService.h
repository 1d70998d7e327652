/*
 * Keeps a set of on/off values that can be read or watched from outside but changed only through
 * this class. Initialize takes two of them from the configuration, and the Bind methods let a
 * toggle drive any of the five. The link runs one way: a switch never writes back to its toggle.
 */
#pragma once

#include "platform/container/Participants.h"
#include "platform/reactive/Property.h"
#include "records/Namespaces.h"

namespace Game::Services {

class GameConfigService;

/// Switches of the battle that the developer's toggles can change while it runs.
class DebugValuesService : public Initializable {
public:
    // Only keeps the reference; the configuration is not read before Initialize.
    explicit DebugValuesService(GameConfigService& configs) : _configs(configs) {}

    void Initialize() override;

    const Property<bool>& IgnoreShootDispersion() const { return _ignoreShootDispersion; }
    const Property<bool>& UseLowerShootRange() const { return _useLowerShootRange; }
    const Property<bool>& UseAlternativeAngularSpeed() const { return _useAlternativeAngularSpeed; }
    const Property<bool>& UseJoystickNormalization() const { return _useJoystickNormalization; }
    const Property<bool>& UseNearestTarget() const { return _useNearestTarget; }

    /// Each makes its switch follow a toggle's value, the present one first.
    Subscription BindDispersion(const Property<bool>& control) { return Bind(control, _ignoreShootDispersion); }
    Subscription BindLimitRange(const Property<bool>& control) { return Bind(control, _useLowerShootRange); }
    Subscription BindAngularSpeed(const Property<bool>& control) { return Bind(control, _useAlternativeAngularSpeed); }
    Subscription BindNorm(const Property<bool>& control) { return Bind(control, _useJoystickNormalization); }
    Subscription BindNearest(const Property<bool>& control) { return Bind(control, _useNearestTarget); }

private:
    // The subscription writes straight into a member of this service, so it must not outlive the
    // service. When it ends, the switch keeps its last value.
    static Subscription Bind(const Property<bool>& control, Property<bool>& value);

    GameConfigService& _configs;
    // The configuration has no say in the first three; they keep these values until a toggle is
    // bound.
    Property<bool> _ignoreShootDispersion{false};
    Property<bool> _useLowerShootRange{false};
    Property<bool> _useAlternativeAngularSpeed{true};
    Property<bool> _useJoystickNormalization{true};
    Property<bool> _useNearestTarget{true};
};

}  // namespace Game::Services
