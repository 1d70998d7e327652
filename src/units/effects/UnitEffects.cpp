/*
 * Applies timed effects to a unit and settles what is left when each one ends. Apply returns false
 * to refuse the effect, otherwise it makes the change; the kinds that must undo something do so in
 * OnCompleted, judging by the effects the controller still holds. Both steps count on the effect
 * itself not being among the held ones: not yet in Apply, no longer in OnCompleted.
 */
#include "units/effects/UnitEffects.h"

#include "units/contracts/UnitContracts.h"
#include "units/contracts/UnitEvents.h"
#include "units/effects/UnitEffectController.h"
#include "units/health/UnitParameters.h"

namespace Game::BattleUnit::Effects {

DamageReduceEffect::DamageReduceEffect(std::string id, float value, float duration, std::function<void()> onFinish)
    : LongingUnitEffect(std::move(id), duration, std::move(onFinish)), _value(value) {}

bool DamageReduceEffect::Apply() {
    if (Controller().HasEffectWithId(Id())) return false;
    const DamageReduceEffect* earlier = Controller().Oldest<DamageReduceEffect>();
    FloatReactiveValue& reduction = Controller().Parameters().DamageReduction();
    // The oldest held reduction already knows the value from before all of them; the parameter
    // itself shows a reduction by now. Starting from 0, a 0.3 and then a 0.5 both keep 0 as
    // `_old`.
    _old = earlier ? earlier->_old : reduction.Value();
    reduction.Set(_value);
    return true;
}

void DamageReduceEffect::OnCompleted() {
    LongingUnitEffect::OnCompleted();
    const DamageReduceEffect* newest = Controller().Newest<DamageReduceEffect>();
    // With 0.3 and then 0.5 applied, the end of the 0.3 leaves 0.5 in place, and the end of the
    // 0.5 writes back 0.
    Controller().Parameters().DamageReduction().Set(newest ? newest->_value : _old);
}

SpeedChangeEffect::SpeedChangeEffect(std::string id, float ratio, float duration, std::function<void()> onComplete)
    : LongingUnitEffect(std::move(id), duration, std::move(onComplete)), _ratio(ratio) {}

bool SpeedChangeEffect::Apply() {
    const SpeedChangeEffect* earlier = Controller().Oldest<SpeedChangeEffect>();
    _unmodifiedSpeed = earlier ? earlier->_unmodifiedSpeed : Controller().Parameters().Speed().Value();
    ApplySpeed();
    return true;
}

void SpeedChangeEffect::OnCompleted() {
    // The base goes first: ApplySpeed leaves out this effect's own ratio only once IsCompleted is
    // true.
    LongingUnitEffect::OnCompleted();
    ApplySpeed();
}

void SpeedChangeEffect::ApplySpeed() {
    // An unmodified speed of 4 with a haste of 1.5 and a swamp of 0.5 gives 3; when the haste
    // ends, 4 times 0.5 gives 2.
    float speed = _unmodifiedSpeed;
    Controller().ForEachHeld<SpeedChangeEffect>([&](const SpeedChangeEffect& held) { speed *= held._ratio; });
    // Not yet held while it is being applied.
    if (!IsCompleted()) speed *= _ratio;
    Controller().Parameters().Speed().Set(speed);
}

HasteEffect::HasteEffect(std::string id, float hastenRatio, float duration, std::function<void()> onComplete)
    : SpeedChangeEffect(std::move(id), hastenRatio, duration, std::move(onComplete)) {}

bool HasteEffect::Apply() {
    return !Controller().HasEffectWithId(Id()) && SpeedChangeEffect::Apply();
}

SwampEffect::SwampEffect(std::string id, float speedChangeRatio, float duration, std::function<void()> onComplete)
    : SpeedChangeEffect(std::move(id), speedChangeRatio, duration, std::move(onComplete)) {}

bool SwampEffect::Apply() {
    // Asks by kind, not by id, so a haste can be held alongside and both ratios then count.
    return !Controller().HasEffect<SwampEffect>() && SpeedChangeEffect::Apply();
}

ImmortalEffect::ImmortalEffect(std::string id, float duration, std::function<void()> onFinish)
    : LongingUnitEffect(std::move(id), duration, std::move(onFinish)) {}

bool ImmortalEffect::Apply() {
    if (Controller().HasEffectWithId(Id())) return false;
    Controller().Parameters().UnableToReceiveDamage().Set(true);
    return true;
}

void ImmortalEffect::OnCompleted() {
    LongingUnitEffect::OnCompleted();
    // With two overlapping, the end of the first leaves the flag true and the end of the last
    // clears it.
    Controller().Parameters().UnableToReceiveDamage().Set(Controller().HasEffect<ImmortalEffect>());
}

IncreaseDamageEffect::IncreaseDamageEffect(IDamageMultiplier& unitEquipment, std::string id, float value,
                                           float duration, std::function<void()> onFinish)
    : LongingUnitEffect(std::move(id), duration, std::move(onFinish)), _value(value), _unitEquipment(&unitEquipment) {}

bool IncreaseDamageEffect::Apply() {
    if (Controller().HasEffectWithId(Id())) return false;
    if (IDamageMultiplier* weapons = _unitEquipment.Get()) weapons->SetDamageMultiplier(_value);
    return true;
}

void IncreaseDamageEffect::OnCompleted() {
    LongingUnitEffect::OnCompleted();
    IDamageMultiplier* weapons = _unitEquipment.Get();
    if (!weapons) return;
    if (const IncreaseDamageEffect* newest = Controller().Newest<IncreaseDamageEffect>()) {
        weapons->SetDamageMultiplier(newest->_value);
    } else {
        weapons->ResetDamageMultiplier();
    }
}

PeriodicDamageEffect::PeriodicDamageEffect(std::string id, DamageInfo damageInfo, float timeInterval, float duration,
                                           std::function<void()> onComplete)
    : LongingUnitEffect(std::move(id), duration, std::move(onComplete)),
      _damageInfo(damageInfo),
      _timeInterval(timeInterval) {}

bool PeriodicDamageEffect::Apply() {
    if (Controller().HasEffectWithId(Id())) return false;
    // The checker needs the controller's clock, so it is made here; Tick reads it unchecked and
    // must not run before Apply has succeeded.
    _intervalChecker.emplace(Controller().Clock(), _timeInterval, true);
    return true;
}

void PeriodicDamageEffect::Tick() {
    if (!_intervalChecker->Check()) return;
    if (IBattleUnit* unit = Unit()) unit->TakeDamage(_damageInfo, unit->Position(), nullptr);
}

StunEffect::StunEffect(std::string id, float duration, float noStunDuration)
    : LongingUnitEffect(std::move(id), duration), _noStunDuration(noStunDuration) {}

bool StunEffect::Apply() {
    if (Controller().HasEffectWithId(NoStunMark) || Controller().HasEffectWithId(Immortal)) return false;
    // The mark runs from the start of the stun, not from its end: a stun of 2 with a mark of 5
    // leaves 3 of protection afterwards.
    if (_noStunDuration > 0.01f) Controller().AddEffect(std::make_unique<MarkEffect>(NoStunMark, _noStunDuration));
    Controller().Messenger().RaiseEvent(UnitStunEvent(true));
    return true;
}

void StunEffect::OnCompleted() {
    LongingUnitEffect::OnCompleted();
    Controller().Messenger().RaiseEvent(UnitStunEvent(false));
}

}  // namespace Game::BattleUnit::Effects
