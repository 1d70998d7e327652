#include "support/game/BattleWorld.h"

#include "platform/canvas/Element.h"
#include "platform/input/Input.h"
#include "support/game/Taps.h"
#include "units/registry/BattleUnits.h"

namespace Testing {

using namespace Game;

void BattleWorld::LoadBattle(bool withCameraBounds, std::string_view moreComponents) {
    LoadSceneJson(fmt::format(R"({{
        "components": {{
          "BattleSceneInstaller": {{"camera3d": "Camera", "camera2d": "Interface", "canvas": "Overlay",
                                    "heroSpawnPoint": "Spawn", "ui2dRoot": "Overlay"{}}},
          "ControlInstaller": {{"uiJoystick": "Overlay/MoveJoystick"}}{}}},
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
                              withCameraBounds ? R"(, "cameraBoundsRoot": "Bounds")" : "",
                              moreComponents.empty() ? std::string() : fmt::format(", {}", moreComponents)));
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
    TapOn(*this, target);
}

IPlayerHero* BattleWorld::WaitForHero(float seconds) {
    RunUntil([this] { return Units().PlayerHero().Value().Get() != nullptr; }, seconds);
    return Units().PlayerHero().Value().Get();
}

}  // namespace Testing
