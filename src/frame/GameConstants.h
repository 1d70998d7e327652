#pragma once

#include <string>
#include <string_view>

#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/navigation/NavigationTypes.h"
#include "records/Namespaces.h"

namespace Platform {
class Assets;
struct WorldSettings;
}  // namespace Platform

namespace Game::Common {

/// Names, masks, colours and numbers that many parts of the game share. The fixed ones are constants; those that
/// depend on the layer table, the screen and the backend come with the instance that the project scope holds.
class GameConstants {
public:
    static constexpr float MAX_SQR_PROJECTILE_FLIGHT_DISTANCE = 10000;
    /// Seconds within which the same sound is not started again.
    static constexpr float SOUND_INTERSECTION_INTERVAL = 0.1f;
    /// Added to the hero's height for its line of sight.
    static constexpr float UPWARD_SIGHT_OFFSET = 1.2f;

    static constexpr AreaSet WALKABLE_AREAS =
        AllAreas & ~AreaBit(NavigationArea::NotWalkable) & ~AreaBit(NavigationArea::OnlyFly);
    static constexpr AreaSet FLYABLE_AREAS = AllAreas & ~AreaBit(NavigationArea::NotWalkable);

    static constexpr std::string_view MenuSceneName = "Menu";
    static constexpr std::string_view LoaderSceneName = "Loader";
    static constexpr std::string_view PrePreloaderSceneName = "PrePreLoader";
    /// Where the developer panel of the first scene goes.
    static constexpr std::string_view StartSceneName = "Menu";
    static constexpr std::string_view MapScreenName = "map";
    static constexpr std::string_view HeroScreenName = "hero";
    static constexpr std::string_view ShopScreenName = "shop";
    static constexpr std::string_view PopupViewHolder = "popup";
    static constexpr std::string_view HudViewHolder = "hud";
    static constexpr std::string_view FxViewHolder = "fx";
    static constexpr std::string_view SettingsViewHolder = "settings";
    static constexpr std::string_view TutorialViewHolder = "tutorial_views";
    static constexpr std::string_view PopupViewHolderBattle = "popup_battle";

    /// Units per second squared, for ballistic flight.
    static constexpr float AccelerationOfGravity = 10;
    static constexpr float Rad45 = 0.7853982f;
    static constexpr float Rad90 = 1.5707964f;

    // Colours for the interface's rich text.
    static constexpr std::string_view YellowColor = "#FFB803";
    static constexpr std::string_view BlueColor = "#C7CFFF";
    static constexpr std::string_view GreenColor = "#7FFF57";
    static constexpr std::string_view RedColor = "#D01313";
    static constexpr std::string_view LightGreyColor = "#6F6F6F";
    static constexpr std::string_view LightGreyColor2 = "#93949A";
    static constexpr Vec4 TransparentWhite{1, 1, 1, 0};

    static constexpr int MaxMissionStars = 3;
    static constexpr float ReferenceScreenWidth = 1080;
    static constexpr float ReferenceScreenHeight = 2338;
    static constexpr char TimeDelimiter = ':';

    /// `backendUrl` is the server's base address; empty when there is none.
    GameConstants(Assets& assets, const WorldSettings& world, std::string backendUrl);

    bool HasBackend() const { return !_backendUrl.empty(); }
    const std::string& SaveProfileUrl() const { return _saveProfileUrl; }
    const std::string& GetVersionProfileUrl() const { return _getVersionProfileUrl; }
    const std::string& GetProfileUrl() const { return _getProfileUrl; }
    const std::string& GetConfigUrl() const { return _getConfigUrl; }
    const std::string& GetConfigVersionUrl() const { return _getConfigVersionUrl; }

    LayerMask DefaultLayerMask() const { return _default; }
    LayerMask GroundLayerMask() const { return _ground; }
    LayerMask DefaultAndGroundLayerMask() const { return _default | _ground; }
    LayerMask PlayerLayerMask() const { return _hero; }
    LayerMask EnemyLayerMask() const { return _enemy; }
    LayerMask EnemyAndDefaultLayerMask() const { return _default | _enemy; }
    LayerMask PlayerAndDefaultLayerMask() const { return _default | _hero; }
    LayerMask PlayerAndDefaultGroundLayerMask() const { return _default | _hero | _ground; }
    LayerMask EnemyAndDefaultGroundLayerMask() const { return _default | _enemy | _ground; }
    /// Where a dead enemy's look goes; -1 when the layer table lacks it.
    int UNTOUCHABLE_LAYER() const { return _untouchable; }

    float ScreenScaleFactorX() const { return _screenScale.x; }
    float ScreenScaleFactorY() const { return _screenScale.y; }
    Vec3 ScreenCenter() const { return _screenCenter; }

private:
    std::string _backendUrl;
    std::string _saveProfileUrl, _getVersionProfileUrl, _getProfileUrl, _getConfigUrl, _getConfigVersionUrl;
    LayerMask _default, _ground, _hero, _enemy;
    int _untouchable = -1;
    Vec2 _screenScale{1, 1};
    Vec3 _screenCenter{};
};

}  // namespace Game::Common
