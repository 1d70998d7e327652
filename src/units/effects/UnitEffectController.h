#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "frame/messages/Messengers.h"
#include "platform/container/Participants.h"
#include "platform/core/Handle.h"
#include "platform/reactive/Property.h"
#include "units/effects/UnitEffectBase.h"

namespace Platform {
class GameClock;
class World;
}  // namespace Platform

namespace Game::BattleUnit {
class UnitParameters;
}

namespace Game::BattleUnit::Effects {

/// Applies, keeps, ticks, ends and cancels one unit's effects. An effect ends exactly once: when its time is up,
/// when it is cancelled, or at the unit's death. Ended effects live until the end of the frame, so one may end the
/// unit, and with it every effect, from inside its own tick or completion.
class UnitEffectController final : public Ticker {
public:
    UnitEffectController(UnitParameters& unitParameters, UnitMessenger& unitMessenger,
                         const Property<Handle<IBattleUnit>>& ownerGetter, const GameClock& clock, World& world);
    UnitEffectController(const UnitEffectController&) = delete;
    ~UnitEffectController() override;

    UnitParameters& Parameters() { return _unitParameters; }
    UnitMessenger& Messenger() { return _unitMessenger; }
    const GameClock& Clock() const { return _clock; }

    /// True when the effect was taken.
    bool AddEffect(std::unique_ptr<UnitEffectBase> effect);
    /// Ends the first held effect with that id, if there is one.
    void CancelEffect(std::string_view effectId);
    template <class T>
    void CancelEffect() {
        if (T* effect = Oldest<T>()) Complete(*effect);
    }
    bool HasEffectWithId(std::string_view id) const;
    template <class T>
    bool HasEffect() const {
        return Oldest<T>() != nullptr;
    }

    /// The held effects of a kind, oldest first; an ending effect is no longer held.
    template <class T>
    T* Oldest() const {
        for (const std::unique_ptr<LongingUnitEffect>& effect : _longingEffects) {
            if (auto* found = dynamic_cast<T*>(effect.get()); found && !effect->IsCompleted()) return found;
        }
        return nullptr;
    }
    template <class T>
    T* Newest() const {
        for (auto effect = _longingEffects.rbegin(); effect != _longingEffects.rend(); ++effect) {
            if (auto* found = dynamic_cast<T*>(effect->get()); found && !(*effect)->IsCompleted()) return found;
        }
        return nullptr;
    }
    template <class T, class Visit>
    void ForEachHeld(Visit visit) const {
        for (const std::unique_ptr<LongingUnitEffect>& effect : _longingEffects) {
            if (auto* found = dynamic_cast<T*>(effect.get()); found && !effect->IsCompleted()) visit(*found);
        }
    }

    void Tick() override;

private:
    void OnOwnerIsDead();
    /// Completes a held effect and lets go of it.
    void Complete(LongingUnitEffect& effect);
    void Release(LongingUnitEffect& effect);

    UnitMessenger& _unitMessenger;
    UnitParameters& _unitParameters;
    const Property<Handle<IBattleUnit>>& _ownerGetter;
    const GameClock& _clock;
    World& _world;
    std::vector<std::unique_ptr<LongingUnitEffect>> _longingEffects;
    std::vector<LongingUnitEffect*> _tickableEffects;
    std::vector<LongingUnitEffect*> _longingEffectsToRemove;
    std::vector<LongingUnitEffect*> _ticking;
    Subscription _ownerIsDead;
};

}  // namespace Game::BattleUnit::Effects
