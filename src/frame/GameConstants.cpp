/*
 * Works out, once at construction, the shared values that depend on the server address, the layer
 * table and the screen size. Later changes to those are not picked up.
 */
#include "frame/GameConstants.h"

#include "platform/assets/Assets.h"
#include "platform/scene/World.h"

namespace Game::Common {

namespace {

/// A layer that the table lacks adds no bit.
LayerMask MaskOf(Assets& assets, std::string_view layer) {
    const std::optional<int> number = assets.Layer(layer);
    return number ? LayerMask::Of(*number) : LayerMask{};
}

}  // namespace

// The URLs are built from the member because the parameter has been moved from by then, so
// _backendUrl must stay declared before them. A screen 540 wide gives a horizontal scale of 1080 /
// 540 = 2.
GameConstants::GameConstants(Assets& assets, const WorldSettings& world, std::string backendUrl)
    : _backendUrl(std::move(backendUrl)),
      _saveProfileUrl(_backendUrl + "/profile/save"),
      _getVersionProfileUrl(_backendUrl + "/profile/version"),
      _getProfileUrl(_backendUrl + "/profile/load"),
      _getConfigUrl(_backendUrl + "/config/load"),
      _getConfigVersionUrl(_backendUrl + "/config/version"),
      _default(MaskOf(assets, "Default")),
      _ground(MaskOf(assets, "Ground")),
      _hero(MaskOf(assets, "Hero")),
      _enemy(MaskOf(assets, "Enemy")),
      _untouchable(assets.Layer("Untouchable").value_or(-1)),
      _screenScale(ReferenceScreenWidth / world.ScreenSize.x, ReferenceScreenHeight / world.ScreenSize.y),
      _screenCenter(world.ScreenSize.x / 2, world.ScreenSize.y / 2, 0) {}

}  // namespace Game::Common
