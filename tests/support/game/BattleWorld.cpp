#include "support/game/BattleWorld.h"

#include "app/ProjectInstaller.h"
#include "frame/messages/GameMessages.h"
#include "frame/state/GameStateService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemModel.h"
#include "meta/player/ItemsService.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/rules/HeroItemRules.h"
#include "records/PlayerData.h"
#include "units/registry/BattleUnits.h"

namespace Testing {

using namespace Game;

BattleWorld::BattleWorld(Platform::WorldSettings settings) : UnitWorld(std::move(settings)) {
    Installers::ComposeProject(*this, {});
    PlayerProfileData::PlayerData profile = *GetAssets().Load<PlayerProfileData::PlayerData>("DefaultProfile");
    Project<GameMessenger>().RaiseEvent(GameMessages::LoadPlayerData(&profile));
    Project<Services::PlayerProfileService>().SetPlayerDataLoaded();
    Project<GameStateService>().SetCurrentGameState(GameStateService::GameLoadingState::Playing);
    SelectHero(SelectedHero().Id());
}

Services::HeroDataModel& BattleWorld::SelectedHero() {
    return *Project<Services::HeroService>().GetSelectedHero();
}

void BattleWorld::SelectHero(std::string_view classId) {
    Project<Services::HeroService>().SetHeroSelected(std::string(classId));
    Services::HeroDataModel& hero = SelectedHero();
    if (hero.Id() != classId) throw std::logic_error(fmt::format("There is no hero {}", classId));
    auto& inventory = Project<Services::CommonRules::AddDefaultInventoryItemsRule>();
    inventory.AssurePlayerHasDefaultWeaponForHero(hero);
    inventory.AssureHeroHasAssignedWeapon(hero);
    if (!hero.CurrentWeaponConfig) throw std::logic_error(fmt::format("{} has no weapon", classId));
}

void BattleWorld::ArmWith(std::string_view weaponId) {
    const Config::GameConfig& config = Project<Services::GameConfigService>().Config();
    const auto item = std::ranges::find_if(config.ItemConfigs, [&](const Config::ItemConfig& record) {
        return record.ItemType == Settings::ItemType::Weapon && record.ParametersConfigId == weaponId;
    });
    if (item == config.ItemConfigs.end()) throw std::logic_error(fmt::format("No item fires {}", weaponId));
    const auto owned = Project<Services::ItemsService>().AddNew(&*item, false);
    SelectedHero().AssignItem(owned->Id(), Settings::ItemType::Weapon);
    const Config::WeaponConfig* armed = SelectedHero().CurrentWeaponConfig;
    if (!armed || armed->Id != weaponId) {
        throw std::logic_error(fmt::format("{} did not take {}", SelectedHero().Id(), weaponId));
    }
}

Platform::Object& BattleWorld::LoadBattle(bool withCameraBounds, std::string_view children) {
    return LoadSceneJson(fmt::format(R"({{
        "components": {{
          "BattleSceneInstaller": {{"camera3d": "Camera", "camera2d": "Interface", "canvas": "Overlay",
                                    "heroSpawnPoint": "Spawn", "ui2dRoot": "Overlay"{}}},
          "ControlInstaller": {{"uiJoystick": "Overlay/MoveJoystick"}}}},
        "children": [
          {{"name": "Camera", "layer": "CameraBounds", "position": [0, 16, -10], "rotation": [51, 0, 0],
           "components": {{"Camera": {{}}, "SphereCollider": {{"trigger": true, "radius": 0.5}},
                          "CameraController": {{"minPositionDelta": [-1, 0, -2], "maxPositionDelta": [1, 0, 2]}}}}}},
          {{"name": "Interface", "components": {{"Camera": {{"screenSpace": true}}}}}},
          {{"name": "Overlay", "extends": "BattleOverlay"}},
          {{"name": "Spawn", "position": [0, 0, 0]}},
          {{"name": "Bounds", "children": [
            {{"name": "Street", "layer": "CameraBounds", "position": [0, 16, 0],
             "components": {{"BoxCollider": {{"trigger": true, "size": [8, 4, 40]}}}}}}]}}{}{}]}})",
                                     withCameraBounds ? R"(, "cameraBoundsRoot": "Bounds")" : "",
                                     children.empty() ? "" : ", ", children));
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
