#include "support/game/BattleWorld.h"

#include "app/ProjectInstaller.h"
#include "frame/messages/GameMessages.h"
#include "frame/state/GameStateService.h"
#include "meta/player/HeroService.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/rules/HeroItemRules.h"
#include "platform/canvas/Element.h"
#include "platform/input/Input.h"
#include "records/PlayerData.h"
#include "units/registry/BattleUnits.h"

namespace Testing {

using namespace Game;

BattleWorld::BattleWorld(const std::vector<std::pair<std::string, std::string>>& assets) {
    for (const auto& [path, json] : assets) GetAssets().Provide(path, json);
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

void BattleWorld::LoadBattle(bool withCameraBounds) {
    LoadSceneJson(fmt::format(R"({{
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
          {{"name": "Views", "extends": "ViewLayers"}},
          {{"name": "Spawn", "position": [0, 0, 0]}},
          {{"name": "Floor", "layer": "Ground", "position": [0, -0.1, 0],
           "components": {{"BoxCollider": {{"size": [80, 0.2, 80]}}}}}},
          {{"name": "Bounds", "children": [
            {{"name": "Street", "layer": "CameraBounds", "position": [0, 16, 0],
             "components": {{"BoxCollider": {{"trigger": true, "size": [8, 4, 40]}}}}}}]}}]}})",
                              withCameraBounds ? R"(, "cameraBoundsRoot": "Bounds")" : ""));
}

BattleMessenger& BattleWorld::BattleBus() {
    return Battle().Get<BattleMessenger>();
}

BattleUnits& BattleWorld::Units() {
    return Battle().Get<BattleUnits>();
}

void BattleWorld::Tap(std::string_view path) {
    Object* target = SceneRoot().FindNamed(path);
    if (!target) throw std::logic_error(fmt::format("Nothing to tap at \"{}\"", path));
    Tap(*target);
}

void BattleWorld::Tap(Object& target) {
    if (!target.Find<Element>()) throw std::logic_error(fmt::format("\"{}\" has no rectangle to tap", target.Name()));
    const Vec2 at = target.Get<Element>().ScreenRect().Center();
    Input& input = Get<Input>();
    input.Press(Input::Mouse, at);
    RunFrames(1);
    input.Release(Input::Mouse, at);
    RunFrames(1);
}

IPlayerHero* BattleWorld::WaitForHero(float seconds) {
    RunUntil([this] { return Units().PlayerHero().Value().Get() != nullptr; }, seconds);
    return Units().PlayerHero().Value().Get();
}

}  // namespace Testing
