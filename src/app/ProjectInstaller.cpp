/*
 * Composes the part of the game that outlives single scenes: records, analytics, storage, player
 * state, the rules of the meta-game, the tutorial, advertisements and the loading and saving of
 * the profile. ComposeProject is the way in: it registers the game's types, lets ProjectInstaller
 * fill the world's project scope, and then starts that scope. The order of the bindings matters,
 * because services are initialised in it and the rule that begins loading has to find the others
 * ready. A new service therefore belongs before the loading rule, and after whatever it relies on.
 */
#include "app/ProjectInstaller.h"

#include "app/ConfigInstaller.h"
#include "app/SceneInstallers.h"
#include "frame/GameConstants.h"
#include "frame/lifecycle/GameMessengerEventsBinder.h"
#include "frame/messages/Messengers.h"
#include "frame/registries/SoundVolumeService.h"
#include "frame/sound/SfxManager.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "frame/time/TimeScaleService.h"
#include "frame/time/TimeService.h"
#include "frame/views/InterfaceServices.h"
#include "frame/views/UIFxService.h"
#include "frame/views/ViewService.h"
#include "meta/ads/AdsService.h"
#include "meta/ads/AdsShowRule.h"
#include "meta/ads/MediationAdsHandler.h"
#include "meta/analytics/AnalyticsHandlers.h"
#include "meta/analytics/AnalyticsService.h"
#include "meta/analytics/AnalyticsTools.h"
#include "meta/config/DebugValuesService.h"
#include "meta/config/GameConfigService.h"
#include "meta/config/LocaleConfig.h"
#include "meta/config/LocaleService.h"
#include "meta/config/ServiceSettings.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/ChestService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/EnergyService.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemsService.h"
#include "meta/player/MissionService.h"
#include "meta/player/PendingEventsService.h"
#include "meta/player/PlayerLevelService.h"
#include "meta/player/TestGamePlayService.h"
#include "meta/profile/GameLoadRule.h"
#include "meta/profile/GameSaveRule.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/rules/ApplyRewardsRule.h"
#include "meta/rules/EnergyRestoreRule.h"
#include "meta/rules/HeroItemRules.h"
#include "meta/rules/MenuRules.h"
#include "meta/rules/MetaAnalytics.h"
#include "meta/rules/MissionFlowRules.h"
#include "meta/rules/OpenChestRule.h"
#include "meta/rules/PlayerLevelUpRewardRule.h"
#include "meta/rules/ShopPurchaseRule.h"
#include "meta/rules/UpdateMissionsStatusRule.h"
#include "meta/sheets/SheetImporter.h"
#include "meta/storage/AssetStorageHandler.h"
#include "meta/storage/NetworkService.h"
#include "meta/storage/PrefsStorageHandler.h"
#include "meta/storage/RemoteStorageHandler.h"
#include "platform/assets/Assets.h"
#include "platform/scene/World.h"
#include "records/PlayerData.h"
#include "scenarios/tutorial/TutorialInstaller.h"
#include "weapons/views/WeaponViewBuilder.h"

namespace Game::Installers {

// Keeps a reference to the world, which has to outlive the installer, but owns its options.
ProjectInstaller::ProjectInstaller(World& world, ProjectOptions options)
    : _world(world), _options(std::move(options)) {}

void ProjectInstaller::InstallBindings(Scope& scope) {
    // Has to come first: the choice of server just below already reads ServiceSettings from the
    // scope, long before the scope is started.
    ConfigInstaller(_world.GetAssets()).InstallTo(scope);
    // The command line's server wins over the settings' one; neither means that the profile stays on the device.
    const std::string& backend =
        _options.BackendUrl.empty() ? scope.Get<ServiceSettings>().BackendUrl : _options.BackendUrl;
    scope.Keep<GameConstants>(_world.GetAssets(), _world.Settings(), backend);

    // Analytics.
    if (_options.LogAnalyticsEventsToConsole) scope.Add<AnalyticsLogger>().As<IAnalyticsHandler>();
    // The handlers are all bound under one interface, so IAnalyticsHandler has four bindings here,
    // or five with the console logger. Code that wants them has to ask for all of them rather than
    // for a single one.
    scope.Add<SocialAnalyticsHandler>().As<IAnalyticsHandler>();
    scope.Add<AttributionAnalyticsHandler>().As<IAnalyticsHandler>();
    scope.Add<MobileAnalyticsHandler>().As<IAnalyticsHandler>();
    scope.Add<EngineAnalyticsHandler>().As<IAnalyticsHandler>();
    scope.Add<AnalyticsService>().As<IAnalyticsService>().Eager();
    scope.Add<AnalyticsTools>();
    ProjectAnalyticsEventSystemInstaller::Install(scope);

    // Common services.
    scope.Add<GameMessenger>();
    scope.Add<UiMessenger>();
    scope.Add<SceneLoadService>().Eager();
    scope.Add<TimeScaleService>().Eager();
    // The interfaces listed in As are what a service can be found by besides its own type. One
    // that has to be reset, or to receive the player's data, needs IReset or
    // IPlayerDataInitializer in this list; implementing the interface alone does not bind it.
    scope.Add<TimeService>().As<IEverySecond, IApplicationPause, IReset, IPlayerDataInitializer>().Eager();
    scope.Add<NetworkService>().Eager();
    scope.Add<SoundVolumeService>().Eager();
    // The storage handlers stand ahead of the services for configuration, profile and texts. The
    // same template serves several records, and each record makes it a separate type with its own
    // binding: PrefsStorageHandler<GameConfig> and PrefsStorageHandler<PlayerData> are two
    // services.
    scope.Add<PrefsStorageHandler<GameConfig>>().Eager();
    scope.Add<GoogleImporterStorageHandler>().Eager();
    scope.Add<AssetStorageHandler<GameConfig>>().Eager();
    scope.Add<RemoteStorageHandler>().Eager();
    scope.Add<PrefsStorageHandler<PlayerData>>().Eager();
    scope.Add<AssetStorageHandler<PlayerData>>().Eager();
    scope.Add<GameConfigService>().Eager();
    // Not eager, so it is made when something first asks for it.
    scope.Add<WeaponViewDataStorage>();
    scope.Add<PlayerProfileService>().As<IProfileLoadState>().Eager();
    scope.Add<GameStateService>().As<IReset>().Eager();
    scope.Add<PendingEventsService>().As<IPlayerDataInitializer, IReset>().Eager();
    scope.Add<AssetStorageHandler<LocaleConfig>>().Eager();
    scope.Add<LocalizationGoogleImporterStorageHandler>().Eager();
    scope.Add<LocaleService>().Eager();

    // Player state.
    scope.Add<TestGamePlayService>().As<IPlayerDataInitializer>().Eager();
    scope.Add<CurrencyService>().As<IPlayerDataInitializer, IReset>().Eager();
    // Bound for the player's data but not for IReset, so a reset that goes through that interface
    // passes it by. BattleSessionService below is the opposite: it is reset, but is given no
    // player data through IPlayerDataInitializer.
    scope.Add<MissionService>().As<IPlayerDataInitializer>().Eager();
    scope.Add<BattleSessionService>().As<IReset>().Eager();
    scope.Add<PlayerLevelService>().As<IPlayerDataInitializer>().Eager();
    scope.Add<ViewService>().Eager();
    scope.Add<ChestService>().As<IPlayerDataInitializer, IReset>().Eager();
    scope.Add<MenuScreensService>().Eager();
    scope.Add<ItemsService>().As<IPlayerDataInitializer, IReset>().Eager();
    scope.Add<HeroService>().As<IPlayerDataInitializer, IReset>().Eager();
    scope.Add<UserControlService>().As<IReset>().Eager();
    scope.Add<EnergyService>().As<IReset, IPlayerDataInitializer>().Eager();
    scope.Add<UIFxService>().Eager();
    scope.Add<DebugValuesService>();

    // Rules of the meta-game.
    scope.Add<StartMissionRule>().Eager();
    scope.Add<MenuScreensRule>().Eager();
    scope.Add<PlayerLevelUpRewardRule>();
    scope.Add<EndMissionRule>().Eager();
    scope.Add<UpdateMissionsStatusRule>().Eager();
    scope.Add<ApplyRewardsRule>().Eager();
    scope.Add<OpenChestRule>().Eager();
    scope.Add<EnergyRestoreRule>().Eager();
    scope.Add<MissionLoadCompleteRule>().Eager();
    scope.Add<MissionInfoShowRule>().Eager();
    scope.Add<ShopPurchaseRule>().Eager();
    scope.Add<ShowMiniShopRule>().Eager();
    scope.Add<HeroViewHandlingRule>().Eager();
    scope.Add<HeroUpgradeRule>().Eager();
    scope.Add<ItemUpgradeRule>().Eager();
    scope.Add<ItemsViewHandlingRule>().Eager();
    scope.Add<AddDefaultInventoryItemsRule>().Eager();
    scope.Add<ItemsChangeRule>().Eager();
    scope.Add<ItemsDisassembleRule>().Eager();
    scope.Add<DebugCurrencyRule>().Eager();
    scope.Add<DebugHeroCardsRule>().Eager();
    scope.Add<DebugOpenMissionsRule>().Eager();
    scope.Add<DebugItemsRule>().Eager();
    scope.Add<EnablingUserControlRule>().Eager();
    scope.Add<RequestPauseRule>().Eager();
    scope.Add<DevelopShowViewsRule>().Eager();

    // Settings.
    scope.Keep<SfxSettings>(*_world.GetAssets().Load<SfxSettings>("SfxSettings"));

    // The tutorial, after the rules: it hears of every load after them and is initialised after them.
    TutorialInstaller().InstallBindings(scope);

    // Advertisements.
    scope.Add<MediationAdsHandler>().As<IAdsHandler, IApplicationPause>();
    // Neither the service nor its handler is eager; the eager AdsShowRule stands after both of
    // them.
    scope.Add<AdsService>().As<IPlayerDataInitializer>();
    scope.Add<AdsShowRule>().Eager();

    // Placed before the loading rule, so that it is initialised by the time the loading begins.
    scope.Add<GameMessengerEventsBinder>().Eager();
    // Last: it starts loading the configuration and the profile as soon as it is initialised.
    scope.Add<GameLoadRule>().Eager();
    // Follows the loading rule, so it is initialised when loading has already been started, though
    // not necessarily finished.
    scope.Add<GameSaveRule>().Eager();
}

// Call it once for a world, before loading the first scene: a scene's installers, such as the
// battle's, take their services from what is bound here.
void ComposeProject(World& world, ProjectOptions options) {
    // The types are registered before anything is bound, loaded or started.
    AddGameTypes(world.Types());
    Scope& scope = world.ProjectScope();
    // The installer is a temporary that ends with this line and takes its options with it, so
    // nothing bound by it may hold a reference into them, the server's address included.
    ProjectInstaller(world, std::move(options)).InstallBindings(scope);
    // Starting comes after all the binding, as it is what makes the eager services, and with them
    // begins the loading of configuration and profile.
    scope.Start();
}

}  // namespace Game::Installers
