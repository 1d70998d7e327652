/*
 * Supplies the actions of the level's triggers. TriggerBase decides when and how often to act, and
 * the OnActivate of each kind turns that decision into events on a messenger or calls on the hero.
 * Collaborators arrive through Construct, which must run before the trigger can act, because the
 * actions go straight through the stored pointers.
 */
#include "battle/triggers/Triggers.h"

#include "frame/effects/VfxManager.h"
#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "platform/scene/Object.h"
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
    // Follows the hero property, so the action works on the hero last told of and not on one fixed
    // at construction.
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

void AdsHealTrigger::Construct(BattleMessenger& battleMessenger, ::Common::Vfx::VfxManager& vfxManager,
                               BattleUnits& battleUnits) {
    _battleMessenger = &battleMessenger;
    _vfxManager = &vfxManager;
    _battleUnits = &battleUnits;
    ApplyActivationMethod();
}

void AdsHealTrigger::OnActivate() {
    // Both callbacks end with the object switched off; only the first, for a granted heal, also
    // plays the pickup effect.
    _battleMessenger->RaiseEvent(AdsHealBattleRequest(Guard(this, [this] { OnHealed(); }),
                                                      Guard(this, [this] { GetObject().SetActive(false); })));
}

void AdsHealTrigger::OnHealed() {
    _heroPlace.Hero = _battleUnits->PlayerHero().Value();
    // The effect gets a pointer to the member _heroPlace, so any later call through it reads the
    // hero afresh.
    if (_pickupVfx && _heroPlace.Hero)
        _vfxManager->Play(_pickupVfx, _heroPlace.Position(), false, static_cast<IPlaceable*>(&_heroPlace));
    GetObject().SetActive(false);
}

Vec3 AdsHealTrigger::HeroPlace::Position() const {
    // A read with a hero present refreshes the cache; once the handle is empty the last value read
    // is returned. A hero last read at (3, 0, 5) leaves the effect at (3, 0, 5).
    if (Hero) _position = Hero->Position();
    return _position;
}

Vec3 AdsHealTrigger::HeroPlace::Forward() const {
    if (Hero) _forward = Hero->Forward();
    return _forward;
}

}  // namespace Game::Zones
