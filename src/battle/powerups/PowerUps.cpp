/*
 * Applies power-ups to the hero and tells the pickup whether it was used up.
 * `UnitPowerUpsController` sorts them by type: med kits heal at once, meteors become a message on
 * the battle's bus, and timed ones are built by `Make` and hand one effect to the effect target. A
 * timed power-up stays in `_activePowerUps` under its settings id until its finish callback erases
 * it, and while it is there another of the same id is refused.
 */
#include "battle/powerups/PowerUps.h"

#include "meta/config/GameConfigService.h"
#include "platform/core/Log.h"
#include "units/effects/UnitEffects.h"
#include "weapons/model/UnitEquipment.h"

namespace Game::BattleUnit::PowerUps {

using namespace Effects;

// The settings are copied into the member, so a running power-up keeps its values whatever happens
// to the config record.
EffectPowerUpBase::EffectPowerUpBase(const Config::EffectPowerUpSettings& settings, IEffectTarget& effectTarget,
                                     std::function<void()> onFinishCallback)
    : _effectPowerUpSettings(settings), _effectTarget(effectTarget), _onFinishCallback(std::move(onFinishCallback)) {}

bool EffectPowerUpBase::Hand(std::unique_ptr<UnitEffectBase> effect) {
    if (!_effectTarget.AddEffect(std::move(effect))) return false;
    _activated = true;
    return true;
}

// The effect goes by the fixed `Immortal` id, not by the settings id. Two shield records with
// different ids therefore still compete for one effect, which `IsRunning` cannot see; the refusal
// has to come from `AddEffect`.
bool ShieldPowerUp::ApplyPowerUp() {
    return Hand(std::make_unique<ImmortalEffect>(StunEffect::Immortal, Time(), OnFinish()));
}

DamageUpPowerUp::DamageUpPowerUp(const Config::EffectPowerUpSettings& settings, IEffectTarget& effectTarget,
                                 std::function<void()> onFinishCallback, ::Game::Weapons::UnitEquipment& unitEquipment)
    : EffectPowerUpBase(settings, effectTarget, std::move(onFinishCallback)), _unitEquipment(unitEquipment) {}

bool DamageUpPowerUp::ApplyPowerUp() {
    return Hand(std::make_unique<IncreaseDamageEffect>(_unitEquipment.WeaponModificatorHandler(), Id(), Value(), Time(),
                                                       OnFinish()));
}

bool ReduceDamagePowerUp::ApplyPowerUp() {
    return Hand(std::make_unique<DamageReduceEffect>(Id(), Value(), Time(), OnFinish()));
}

bool HastePowerUp::ApplyPowerUp() {
    return Hand(std::make_unique<HasteEffect>(Id(), Value(), Time(), OnFinish()));
}

UnitPowerUpsController::UnitPowerUpsController(Services::GameConfigService& gameConfig, IPlayerHero& hero,
                                               ::Game::Weapons::UnitEquipment& unitEquipment,
                                               IEffectTarget& effectTarget, BattleMessenger& battleMessenger)
    : _effectTarget(effectTarget),
      _battleMessenger(battleMessenger),
      _gameConfig(gameConfig),
      _unitEquipment(unitEquipment),
      _hero(hero) {}

// A new timed type needs a case here, another in `Make`, and one in the pickup's `IsTimed`.
bool UnitPowerUpsController::ApplyPowerUp(PowerUpType type, std::string_view powerUpId,
                                          std::function<void()> onFinish) {
    switch (type) {
        case PowerUpType::MedKit: return ApplyMedKit(powerUpId);
        case PowerUpType::Shield:
        case PowerUpType::DamageBoost:
        case PowerUpType::DamageReduction:
        case PowerUpType::Haste: return ApplyTimed(type, powerUpId, std::move(onFinish));
        case PowerUpType::Freeze:
        case PowerUpType::Minion:
        case PowerUpType::HealthUp: Log::Warning("PowerUpType.{} not implemented", EnumName(type)); return true;
        case PowerUpType::Meteor:
            // Here the id names an air strike config, not an effect record. The message brings no
            // answer back, so the pickup counts as used even if no config matches. The position is
            // the hero's at this moment, and the strikes stay around it when the hero moves on.
            _battleMessenger.RaiseEvent(AirStrikeRequestPowerUp(std::string(powerUpId), _hero.Position()));
            return true;
        case PowerUpType::None:
        case PowerUpType::Swamp: return false;
    }
    return false;
}

// Returns the first match, as a pointer into the config's own list, so callers use it at once and
// copy what they need for later.
const Config::EffectPowerUpSettings* UnitPowerUpsController::GetEffectPowerUpSettings(std::string_view id) const {
    for (const Config::EffectPowerUpSettings& settings : _gameConfig.Config().EffectPowerUpSettings) {
        if (settings.Id == id) return &settings;
    }
    return nullptr;
}

void UnitPowerUpsController::TryToRemove(const std::string& settingsId) {
    // Erasing an id that is not there does nothing, which `ApplyTimed` relies on when a power-up
    // ends before it was recorded.
    _activePowerUps.erase(settingsId);
}

bool UnitPowerUpsController::IsRunning(std::string_view settingsId) const {
    // The map's `std::less<>` lets it search by the view directly, without building a string.
    return _activePowerUps.find(settingsId) != _activePowerUps.end();
}

bool UnitPowerUpsController::ApplyMedKit(std::string_view powerUpId) {
    // A hero dead for good takes no heal, so the kit must not be used up either.
    if (!_hero.IsAlive().Value() || _hero.Health().Value() == _hero.MaxHealth().Value()) return false;
    const Config::EffectPowerUpSettings* settings = GetEffectPowerUpSettings(powerUpId);
    // A heal is over at once and is never recorded, so this check only meets a timed power-up
    // running under the same settings id.
    if (!settings || IsRunning(powerUpId)) return false;
    _hero.Heal(settings->Value);
    return true;
}

bool UnitPowerUpsController::ApplyTimed(PowerUpType type, std::string_view powerUpId, std::function<void()> onFinish) {
    const Config::EffectPowerUpSettings* settings = GetEffectPowerUpSettings(powerUpId);
    if (!settings || IsRunning(settings->Id)) return false;
    // Shared, because `std::function` copies its callable: whichever copy of `finish` runs, the
    // check further down sees the same flag.
    auto finished = std::make_shared<bool>(false);
    // The id is captured by value, as this runs when the effect ends, long after `settings` was
    // looked up.
    auto forget = Guard(this, [this, id = settings->Id] { TryToRemove(id); });
    auto finish = [finished, forget, onFinish = std::move(onFinish)] {
        *finished = true;
        // Forgets first, so the settings id is already free again when the caller's callback runs.
        forget();
        if (onFinish) onFinish();
    };
    std::unique_ptr<IPowerUp> powerUp = Make(type, *settings, std::move(finish));
    // A refused effect (a second shield while one holds) changed nothing: the pickup stays, and nothing is
    // recorded that would block its settings id for the rest of the battle.
    if (!powerUp->ApplyPowerUp()) return false;
    // If the effect ended inside `ApplyPowerUp`, `TryToRemove` has already run and found nothing.
    // Recording the power-up now would leave an entry that no callback erases, and its id would
    // stay blocked.
    if (!*finished) _activePowerUps.emplace(settings->Id, std::move(powerUp));
    return true;
}

std::unique_ptr<IPowerUp> UnitPowerUpsController::Make(PowerUpType type, const Config::EffectPowerUpSettings& settings,
                                                       std::function<void()> finish) {
    switch (type) {
        case PowerUpType::Shield: return std::make_unique<ShieldPowerUp>(settings, _effectTarget, std::move(finish));
        case PowerUpType::DamageBoost:
            return std::make_unique<DamageUpPowerUp>(settings, _effectTarget, std::move(finish), _unitEquipment);
        case PowerUpType::DamageReduction:
            return std::make_unique<ReduceDamagePowerUp>(settings, _effectTarget, std::move(finish));
        // Haste has no case of its own. `ApplyTimed` is reached with the four timed types alone,
        // so what falls through to here is haste; a timed type added without a case would silently
        // become haste too.
        default: return std::make_unique<HastePowerUp>(settings, _effectTarget, std::move(finish));
    }
}

}  // namespace Game::BattleUnit::PowerUps
