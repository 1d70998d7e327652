#pragma once

#include <optional>

#include "frame/tools/Tools.h"
#include "platform/container/Participants.h"
#include "records/Damage.h"
#include "units/effects/UnitEffectBase.h"

// The kinds of effect. An effect whose id is already held is refused by every kind but the mark and the stun.
// Overlapping effects of one kind leave the unit as the newest one still held would, or as it was before all of
// them once none is.
namespace Game::BattleUnit::Effects {

/// What a unit's weapons deal, changed for all of them at once.
class IDamageMultiplier : public virtual Tracked {
public:
    /// Each call starts from the configured damage: multipliers do not stack.
    virtual void SetDamageMultiplier(float value) = 0;
    virtual void ResetDamageMultiplier() = 0;
};

/// Lowers the damage the unit takes to a fraction.
class DamageReduceEffect final : public LongingUnitEffect {
public:
    DamageReduceEffect(std::string id, float value, float duration, std::function<void()> onFinish = {});
    bool Apply() override;

protected:
    void OnCompleted() override;

private:
    float _value;
    float _old = 0;  ///< What the unit had before any reduction that is still held.
};

/// Multiplies the unit's speed: the haste and the swamp share this.
class SpeedChangeEffect : public LongingUnitEffect {
public:
    bool Apply() override;

protected:
    SpeedChangeEffect(std::string id, float ratio, float duration, std::function<void()> onComplete);
    void OnCompleted() override;

private:
    /// The speed times every held factor; recomputed, never divided back, so that a factor of 0 undoes cleanly.
    void ApplySpeed();

    float _ratio;
    float _unmodifiedSpeed = 0;
};

class HasteEffect final : public SpeedChangeEffect {
public:
    HasteEffect(std::string id, float hastenRatio, float duration, std::function<void()> onComplete = {});
    bool Apply() override;
};

/// Slows the unit; only one swamp holds at a time, whatever its id.
class SwampEffect final : public SpeedChangeEffect {
public:
    SwampEffect(std::string id, float speedChangeRatio, float duration, std::function<void()> onComplete = {});
    bool Apply() override;
};

/// The unit takes no damage while any immortality is held.
class ImmortalEffect final : public LongingUnitEffect {
public:
    ImmortalEffect(std::string id, float duration, std::function<void()> onFinish = {});
    bool Apply() override;

protected:
    void OnCompleted() override;
};

/// Multiplies the damage of the unit's weapons.
class IncreaseDamageEffect final : public LongingUnitEffect {
public:
    IncreaseDamageEffect(IDamageMultiplier& unitEquipment, std::string id, float value, float duration,
                         std::function<void()> onFinish = {});
    bool Apply() override;

protected:
    void OnCompleted() override;

private:
    float _value;
    Handle<IDamageMultiplier> _unitEquipment;
};

/// Only marks the unit, for others to ask about.
class MarkEffect final : public LongingUnitEffect {
public:
    MarkEffect(std::string id, float duration) : LongingUnitEffect(std::move(id), duration) {}
};

/// Hits the unit at intervals of game time, the first hit on the first tick.
class PeriodicDamageEffect final : public LongingUnitEffect, public Ticker {
public:
    PeriodicDamageEffect(std::string id, DamageInfo damageInfo, float timeInterval, float duration,
                         std::function<void()> onComplete = {});
    bool Apply() override;
    void Tick() override;

private:
    DamageInfo _damageInfo;
    float _timeInterval;
    std::optional<IntervalChecker> _intervalChecker;
};

/// Stuns the unit and protects it from the next stun for a while.
class StunEffect final : public LongingUnitEffect {
public:
    static constexpr const char* NoStunMark = "NoStunMark";
    static constexpr const char* Immortal = "Immortal";

    StunEffect(std::string id, float duration, float noStunDuration);
    bool Apply() override;

protected:
    void OnCompleted() override;

private:
    float _noStunDuration;
};

}  // namespace Game::BattleUnit::Effects
