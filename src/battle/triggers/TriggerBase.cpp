/*
 * Decides when a trigger fires and how often, leaving what happens to OnActivate. An activation
 * method leads to Activate, which shuts the trigger, waits out the first delay and runs it; a
 * second delay then opens it again. `_canBeActivated` is the gate between uses, and `_spent` keeps
 * it shut once the limit is reached.
 */
#include "battle/triggers/TriggerBase.h"

#include <cmath>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace Game::Zones {

void TriggerBase::ApplyActivationMethod() {
    switch (_activationMethod) {
        case TriggerActivationMethod::EnterTriggerArea: HandleEnterTriggerActivation(); break;
        case TriggerActivationMethod::OnLevelLoad: HandleOnLevelLoadActivation(); break;
        case TriggerActivationMethod::OwnerUnitDeath: HandleOwnerUnitDeathActivation(); break;
        case TriggerActivationMethod::OnDemand: HandleOnDemandActivation(); break;
        case TriggerActivationMethod::EnterOnlyTriggerArea: HandleEnterOnlyTriggerActivation(); break;
        case TriggerActivationMethod::None: break;
    }
}

void TriggerBase::HandleEnterTriggerActivation() {
    ListenToArea(true);
}

void TriggerBase::HandleEnterOnlyTriggerActivation() {
    ListenToArea(false);
}

void TriggerBase::ListenToArea(bool whileInside) {
    Object& object = GetObject();
    // If the project has no layer of this name, the object stays on its own.
    if (std::optional<int> layer = GetWorld().GetAssets().Layer("HeroChecker")) object.SetLayer(*layer);
    Collider* collider = object.Find<Collider>();
    if (!collider) {
        Log::Error("There is no collider added to spawn trigger with proper activation method");
        return;
    }
    collider->SetTrigger(true);
    // The stay stream reports again and again, so a hero who remains inside fires the trigger anew
    // once it is rearmed. With the enter stream the hero has to leave and come back.
    const Stream<Collider*>& area = whileInside ? collider->TriggerStayed() : collider->TriggerEntered();
    _area = area.Subscribe([this](Collider*) { Activate(); });
}

void TriggerBase::OnEnable() {
    if (_activationMethod == TriggerActivationMethod::OnLevelLoad) Activate();
}

void TriggerBase::Activate() {
    if (!_canBeActivated) return;
    // Shut before the delay starts, so further calls during the wait are dropped rather than
    // queued.
    _canBeActivated = false;
    // A delay of practically zero runs within this very call, without going through a timer.
    if (std::abs(_firstDelay) < 1e-6f) {
        RunActivation();
        return;
    }
    _activationSubscribe = After(_firstDelay, [this] { RunActivation(); });
}

void TriggerBase::RunActivation() {
    // A maximum of 0 means no limit. With 2, the first two runs raise the count to 2, and the
    // third finds it there and only marks the trigger spent.
    if (_maxActivationTimes != 0 && _activationCount == _maxActivationTimes) {
        _spent = true;
        return;
    }
    OnActivate();
    ++_activationCount;
    _rearm = After(_repeatedUseDelay, [this] {
        if (!_spent) _canBeActivated = true;
    });
}

void TriggerBase::CancelPendingActivation() {
    _activationSubscribe = {};
    _rearm = {};
    // Calling off a wait reopens the trigger at once, but a spent one stays shut until
    // ResetCounters.
    _canBeActivated = !_spent;
}

void TriggerBase::ResetCounters() {
    _activationCount = 0;
    // A trigger not yet spent keeps its gate and its running delays; only its count starts over.
    if (_spent) {
        _spent = false;
        _canBeActivated = true;
    }
}

}  // namespace Game::Zones
