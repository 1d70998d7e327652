/*
 * Keeps one unit's timed effects and ends them by the game clock. AddEffect binds and applies an
 * effect, and keeps it only if it lasts; Tick completes those that are due, then ticks the rest,
 * and the unit's death ends them all. An effect is marked completed before its completion runs,
 * and lookups skip marked ones, so a completion may call back into the controller. Ended effects
 * go to the world for later release, which keeps the raw pointers of a running loop valid.
 */
#include "units/effects/UnitEffectController.h"

#include <algorithm>
#include <limits>

#include "platform/scene/World.h"
#include "units/contracts/UnitContracts.h"
#include "units/contracts/UnitEvents.h"

namespace Game::BattleUnit::Effects {

float LongingUnitEffect::TimeRemains() const {
    if (Eternal()) return std::numeric_limits<float>::max();
    if (!IsAdded()) return _duration;
    // The same test as in Tick, so an effect that is due there reads 0 here.
    if (Controller().Clock().Reached(_stopTime)) return 0;
    return static_cast<float>(std::max(0.0, _stopTime - Controller().Clock().Time()));
}

UnitEffectController::UnitEffectController(UnitParameters& unitParameters, UnitMessenger& unitMessenger,
                                           const Property<Handle<IBattleUnit>>& ownerGetter, const GameClock& clock,
                                           World& world)
    : _unitMessenger(unitMessenger),
      _unitParameters(unitParameters),
      _ownerGetter(ownerGetter),
      _clock(clock),
      _world(world) {
    _ownerIsDead = _unitMessenger.Subscribe<UnitIsDeadEvent>(this, &UnitEffectController::OnOwnerIsDead);
}

UnitEffectController::~UnitEffectController() = default;

bool UnitEffectController::AddEffect(std::unique_ptr<UnitEffectBase> effect) {
    effect->Init(*this, _ownerGetter.Value());
    auto* longing = dynamic_cast<LongingUnitEffect*>(effect.get());
    // Set before Apply, which may already ask for the remaining time. At time 10 a duration of 3
    // gives 13; the value for an eternal effect is never tested.
    if (longing) longing->_stopTime = _clock.Time() + longing->_duration;
    if (!effect->Apply()) return false;
    // An effect that does not last has done its work in Apply and is destroyed on return.
    if (!longing) return true;
    // This second entry does not own the effect, so whatever lets go of the effect must remove it
    // here too.
    if (dynamic_cast<Ticker*>(longing)) _tickableEffects.push_back(longing);
    effect.release();
    _longingEffects.emplace_back(longing);
    return true;
}

void UnitEffectController::CancelEffect(std::string_view effectId) {
    for (const std::unique_ptr<LongingUnitEffect>& effect : _longingEffects) {
        if (!effect->IsCompleted() && effect->Id() == effectId) {
            Complete(*effect);
            // Complete has changed the list being walked, so the loop must not go on.
            return;
        }
    }
}

bool UnitEffectController::HasEffectWithId(std::string_view id) const {
    return std::ranges::any_of(_longingEffects, [&](const std::unique_ptr<LongingUnitEffect>& effect) {
        return !effect->IsCompleted() && effect->Id() == id;
    });
}

void UnitEffectController::Tick() {
    _longingEffectsToRemove.clear();
    for (const std::unique_ptr<LongingUnitEffect>& effect : _longingEffects) {
        if (!effect->Eternal() && !effect->IsCompleted() && _clock.Reached(effect->_stopTime)) {
            // Due effects are only collected here, because completing one erases it from the list
            // under this loop.
            _longingEffectsToRemove.push_back(effect.get());
        }
    }
    // Each completion may end others, or the unit and with it all of them.
    for (LongingUnitEffect* effect : _longingEffectsToRemove) {
        if (!effect->IsCompleted()) Complete(*effect);
    }
    _longingEffectsToRemove.clear();

    // Ticks run over a copy, since one may add or end effects; an effect added by a tick waits for
    // the next call.
    _ticking.assign(_tickableEffects.begin(), _tickableEffects.end());
    for (LongingUnitEffect* effect : _ticking) {
        if (!effect->IsCompleted()) dynamic_cast<Ticker*>(effect)->Tick();
    }
    _ticking.clear();
}

void UnitEffectController::OnOwnerIsDead() {
    // A completion may add effects; a dead unit keeps none of them either.
    while (!_longingEffects.empty()) {
        // Moving the list out lets completions add to an empty one, which the next round then
        // ends.
        std::vector<std::unique_ptr<LongingUnitEffect>> ending = std::move(_longingEffects);
        _longingEffects.clear();
        _tickableEffects.clear();
        for (std::unique_ptr<LongingUnitEffect>& effect : ending) {
            // Its own completion may have caused this death, and it must not end twice.
            if (effect->IsCompleted()) continue;
            effect->_completed = true;
            effect->OnCompleted();
        }
        for (std::unique_ptr<LongingUnitEffect>& effect : ending) {
            _world.ReleaseLater(std::shared_ptr<const LongingUnitEffect>(std::move(effect)));
        }
    }
}

void UnitEffectController::Complete(LongingUnitEffect& effect) {
    // Marked first, so that a cancel or the unit's death from inside OnCompleted passes over it.
    effect._completed = true;
    effect.OnCompleted();
    Release(effect);
}

void UnitEffectController::Release(LongingUnitEffect& effect) {
    std::erase(_tickableEffects, &effect);
    const auto held = std::ranges::find_if(_longingEffects, [&](const auto& kept) { return kept.get() == &effect; });
    // The unit's death may have let go of it meanwhile.
    if (held == _longingEffects.end()) return;
    // Taken out before the erase, which would otherwise destroy an effect whose own code may still
    // be running.
    std::unique_ptr<LongingUnitEffect> released = std::move(*held);
    _longingEffects.erase(held);
    _world.ReleaseLater(std::shared_ptr<const LongingUnitEffect>(std::move(released)));
}

}  // namespace Game::BattleUnit::Effects
