#pragma once

#include <vector>

#include "battle/triggers/TriggerBase.h"
#include "frame/effects/Placeable.h"
#include "frame/messages/Messengers.h"
#include "platform/assets/Asset.h"
#include "records/ZoneRecords.h"

namespace Common::Vfx {
class VfxManager;
}
namespace Game {
class BattleUnits;
class IPlayerHero;
}  // namespace Game

// The triggers that a level places: they switch zones, win the mission and help the hero.

namespace Game::Zones {

/// Asks zones to switch on or off, in the order of its actions.
class ZoneTrigger final : public TriggerBase {
public:
    void Construct(BattleMessenger& battleMessenger);

private:
    void OnActivate() override;

    std::vector<ZoneAction> _zoneActions;
    BattleMessenger* _battleMessenger = nullptr;

    FIELDS(ZoneTrigger, (TriggerBase), _zoneActions);
};

/// Wins the mission when its object is switched on; the level does that at its end.
class FinishLevelTrigger final : public TriggerBase {
public:
    void Construct(GameMessenger& gameMessenger);

private:
    void OnActivate() override;

    GameMessenger* _gameMessenger = nullptr;

    FIELDS(FinishLevelTrigger, (TriggerBase));
};

/// Reloads or heals the hero.
class PlayerActionTrigger final : public TriggerBase {
public:
    enum class ActionType { None = 0, Reload = 1, Heal = 2 };
    NESTED_ENUM_NAMES(ActionType, None, Reload, Heal);

    void Construct(BattleUnits& battleUnits);
    ActionType Action() const { return onTriggerActionType; }

private:
    void OnActivate() override;

    ActionType onTriggerActionType = ActionType::None;
    BattleUnits* _battleUnits = nullptr;
    Handle<IPlayerHero> _hero;

    FIELDS(PlayerActionTrigger, (TriggerBase), onTriggerActionType);
};

/// Offers the hero a heal for watching an advertisement, once: its object goes off whatever the answer.
class AdsHealTrigger final : public TriggerBase {
public:
    void Construct(BattleMessenger& battleMessenger, ::Common::Vfx::VfxManager& vfxManager, BattleUnits& battleUnits);

private:
    /// The hero as a thing an effect can follow; it stands still where the hero was last seen.
    class HeroPlace final : public IPlaceable {
    public:
        Handle<IPlayerHero> Hero;
        Vec3 Position() const override;
        Vec3 Forward() const override;

    private:
        mutable Vec3 _position{0}, _forward{WorldForward};
    };

    void OnActivate() override;
    void OnHealed();

    BattleMessenger* _battleMessenger = nullptr;
    ::Common::Vfx::VfxManager* _vfxManager = nullptr;
    TemplateRef _pickupVfx;
    BattleUnits* _battleUnits = nullptr;
    HeroPlace _heroPlace;

    FIELDS(AdsHealTrigger, (TriggerBase), _pickupVfx);
};

}  // namespace Game::Zones
