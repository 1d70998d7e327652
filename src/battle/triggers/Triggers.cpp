#include "battle/triggers/Triggers.h"

#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "units/registry/BattleUnits.h"

namespace Game::Zones {

void ZoneTrigger::Construct(BattleMessenger& battleMessenger) {
    _battleMessenger = &battleMessenger;
    ApplyActivationMethod();
}

void ZoneTrigger::OnActivate() {
    for (const ZoneAction& action : _zoneActions)
        _battleMessenger->RaiseEvent(ZoneChangeStateRequestEvent(action.ZoneId, action.TargetState));
}

void FinishLevelTrigger::Construct(GameMessenger& gameMessenger) {
    _gameMessenger = &gameMessenger;
}

void FinishLevelTrigger::OnActivate() {
    _gameMessenger->RaiseEvent(LevelFinishedEvent(false));
}

void PlayerActionTrigger::Construct(BattleUnits& battleUnits) {
    _battleUnits = &battleUnits;
    ApplyActivationMethod();
    Own(battleUnits.PlayerHero().Subscribe([this](const Handle<IPlayerHero>& hero) { _hero = hero; }));
}

void PlayerActionTrigger::OnActivate() {
    if (!_hero) return;
    switch (onTriggerActionType) {
        case ActionType::Reload: _hero->ReloadWeapon(); break;
        case ActionType::Heal: _hero->Heal(); break;
        case ActionType::None: break;
    }
}

}  // namespace Game::Zones
