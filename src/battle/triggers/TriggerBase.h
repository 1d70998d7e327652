#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "records/Namespaces.h"

namespace Game::Zones {

enum class TriggerActivationMethod {
    None = -1,
    EnterTriggerArea = 0,
    OnLevelLoad = 1,
    OwnerUnitDeath = 2,
    OnDemand = 3,
    EnterOnlyTriggerArea = 4
};
ENUM_NAMES(TriggerActivationMethod, None, EnterTriggerArea, OnLevelLoad, OwnerUnitDeath, OnDemand,
           EnterOnlyTriggerArea);

/// Something in a level that performs one action when it is set off: by the hero walking into its volume, by its
/// object being switched on, by the death of the unit that carries it, or on request. It waits `firstDelay` before
/// acting, acts at most `maxActivationTimes` times (0: without limit) and stays disarmed `repeatedUseDelay` after
/// each action.
class TriggerBase : public Platform::Component {
public:
    const std::string& Id() const { return _id; }
    /// Asks the trigger to fire. Ignored while it is disarmed.
    void Activate();
    /// Lets a spent trigger act as many times again, as a pooled carrier needs in each of its lives.
    void ResetCounters();
    int ActivationCount() const { return _activationCount; }

protected:
    /// Each kind calls this from its `Construct`, once its collaborators are there.
    void ApplyActivationMethod();
    TriggerActivationMethod ActivationMethod() const { return _activationMethod; }
    /// A trigger carried by a unit takes an id from each life of its carrier.
    void SetId(std::string id) { _id = std::move(id); }
    /// Forgets an activation still waiting out its first delay, and arms the trigger again: its carrier has gone.
    void CancelPendingActivation();

    virtual void HandleOnLevelLoadActivation() {}
    virtual void HandleOwnerUnitDeathActivation() {}
    virtual void HandleOnDemandActivation() {}
    virtual void HandleEnterTriggerActivation();
    virtual void HandleEnterOnlyTriggerActivation();
    /// The kind's action.
    virtual void OnActivate() {}

    void OnEnable() override;

private:
    void ListenToArea(bool whileInside);
    void RunActivation();

    std::string _id;
    TriggerActivationMethod _activationMethod = TriggerActivationMethod::None;
    float _firstDelay = 0;
    int _maxActivationTimes = 0;
    float _repeatedUseDelay = 0;
    int _activationCount = 0;
    bool _canBeActivated = true;
    bool _spent = false;
    Subscription _activationSubscribe;
    Subscription _rearm;
    Subscription _area;

    FIELDS(TriggerBase, (Component), _id, _activationMethod, _firstDelay, _maxActivationTimes, _repeatedUseDelay);
};

}  // namespace Game::Zones
