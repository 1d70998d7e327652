#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "frame/messages/BattleMessages.h"
#include "records/BattleRecords.h"
#include "units/contracts/UnitContracts.h"

namespace Game::Services {
class GameConfigService;
}
namespace Game::Weapons {
class UnitEquipment;
}

// What the hero gets from a power-up pickup: an instant heal, a timed shield, damage boost, damage reduction or haste,
// or a meteor shower around it.

namespace Game::BattleUnit::PowerUps {

/// A timed power-up that hands one effect to the hero.
class IPowerUp {
public:
    virtual ~IPowerUp() = default;
    virtual const std::string& Id() const = 0;
    virtual bool Activated() const = 0;
    virtual PowerUpType Type() const = 0;
    /// False when the hero refused the effect; nothing then changed.
    virtual bool ApplyPowerUp() = 0;
};

/// A power-up carried out by one unit effect, which ends by itself after the settings' `Time`.
class EffectPowerUpBase : public IPowerUp {
public:
    EffectPowerUpBase(const Config::EffectPowerUpSettings& settings, IEffectTarget& effectTarget,
                      std::function<void()> onFinishCallback);

    const std::string& Id() const override { return _effectPowerUpSettings.Id; }
    bool Activated() const override { return _activated; }
    PowerUpType Type() const override { return _effectPowerUpSettings.PowerUpType; }
    float Value() const { return _effectPowerUpSettings.Value; }
    float Time() const { return _effectPowerUpSettings.Time; }

protected:
    /// Hands the effect over; the answer is whether the hero took it.
    bool Hand(std::unique_ptr<Effects::UnitEffectBase> effect);
    const std::function<void()>& OnFinish() const { return _onFinishCallback; }

private:
    Config::EffectPowerUpSettings _effectPowerUpSettings;
    IEffectTarget& _effectTarget;
    std::function<void()> _onFinishCallback;
    bool _activated = false;
};

/// The hero takes no damage for a while. Only one immortality of this id holds at a time.
class ShieldPowerUp final : public EffectPowerUpBase {
public:
    using EffectPowerUpBase::EffectPowerUpBase;
    bool ApplyPowerUp() override;
};

/// The hero's weapons deal `Value` times their damage.
class DamageUpPowerUp final : public EffectPowerUpBase {
public:
    DamageUpPowerUp(const Config::EffectPowerUpSettings& settings, IEffectTarget& effectTarget,
                    std::function<void()> onFinishCallback, ::Game::Weapons::UnitEquipment& unitEquipment);
    bool ApplyPowerUp() override;

private:
    ::Game::Weapons::UnitEquipment& _unitEquipment;
};

/// The hero takes only part of the damage: `Value` is the share kept off.
class ReduceDamagePowerUp final : public EffectPowerUpBase {
public:
    using EffectPowerUpBase::EffectPowerUpBase;
    bool ApplyPowerUp() override;
};

/// The hero runs `Value` times as fast.
class HastePowerUp final : public EffectPowerUpBase {
public:
    using EffectPowerUpBase::EffectPowerUpBase;
    bool ApplyPowerUp() override;
};

/// Turns a power-up type and a settings id into its effect on the hero. One power-up of a settings id runs at a time.
class UnitPowerUpsController : public IPowerUpTarget {
public:
    UnitPowerUpsController(Services::GameConfigService& gameConfig, IPlayerHero& hero,
                           ::Game::Weapons::UnitEquipment& unitEquipment, IEffectTarget& effectTarget,
                           BattleMessenger& battleMessenger);
    UnitPowerUpsController(const UnitPowerUpsController&) = delete;

    /// True when the power-up was used and its pickup is gone; false leaves the pickup where it lies. `onFinish`
    /// runs once when a timed power-up ends, and never for the others.
    bool ApplyPowerUp(PowerUpType type, std::string_view powerUpId, std::function<void()> onFinish) override;
    /// None when there is no such record.
    const Config::EffectPowerUpSettings* GetEffectPowerUpSettings(std::string_view id) const;
    /// Forgets the running power-up of that settings id.
    void TryToRemove(const std::string& settingsId);
    bool IsRunning(std::string_view settingsId) const;

private:
    bool ApplyMedKit(std::string_view powerUpId);
    bool ApplyTimed(PowerUpType type, std::string_view powerUpId, std::function<void()> onFinish);
    std::unique_ptr<IPowerUp> Make(PowerUpType type, const Config::EffectPowerUpSettings& settings,
                                   std::function<void()> finish);

    IEffectTarget& _effectTarget;
    BattleMessenger& _battleMessenger;
    Services::GameConfigService& _gameConfig;
    std::map<std::string, std::unique_ptr<IPowerUp>, std::less<>> _activePowerUps;
    ::Game::Weapons::UnitEquipment& _unitEquipment;
    IPlayerHero& _hero;
};

}  // namespace Game::BattleUnit::PowerUps
