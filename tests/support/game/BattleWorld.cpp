#include "support/game/BattleWorld.h"

#include "app/ProjectInstaller.h"
#include "frame/messages/GameMessages.h"
#include "frame/state/GameStateService.h"
#include "meta/player/HeroService.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/rules/HeroItemRules.h"
#include "records/PlayerData.h"
#include "units/registry/BattleUnits.h"

namespace Testing {

using namespace Game;

BattleWorld::BattleWorld() {
    Installers::ComposeProject(*this, {});
    PlayerProfileData::PlayerData profile = *GetAssets().Load<PlayerProfileData::PlayerData>("DefaultProfile");
    Project<GameMessenger>().RaiseEvent(GameMessages::LoadPlayerData(&profile));
    Project<Services::PlayerProfileService>().SetPlayerDataLoaded();
    Project<GameStateService>().SetCurrentGameState(GameStateService::GameLoadingState::Playing);
    auto& inventory = Project<Services::CommonRules::AddDefaultInventoryItemsRule>();
    Services::HeroDataModel& hero = *Project<Services::HeroService>().GetSelectedHero();
    inventory.AssurePlayerHasDefaultWeaponForHero(hero);
    inventory.AssureHeroHasAssignedWeapon(hero);
    if (!hero.CurrentWeaponConfig) throw std::logic_error("The selected hero has no weapon");
}

BattleMessenger& BattleWorld::BattleBus() {
    return Battle().Get<BattleMessenger>();
}

BattleUnits& BattleWorld::Units() {
    return Battle().Get<BattleUnits>();
}

IPlayerHero* BattleWorld::WaitForHero(float seconds) {
    RunUntil([this] { return Units().PlayerHero().Value().Get() != nullptr; }, seconds);
    return Units().PlayerHero().Value().Get();
}

}  // namespace Testing
