/*
 * Loads the records that the project's services start from and binds each under its own type. They
 * are read at once, while the scope is being filled, so later installing steps can already ask for
 * them.
 */
#include "app/ConfigInstaller.h"

#include "frame/registries/AssetReferenceRegistry.h"
#include "frame/registries/SpritesRegistry.h"
#include "meta/ads/AdsRegistry.h"
#include "meta/config/BuiltInConfig.h"
#include "meta/config/DebugSettings.h"
#include "meta/config/LocaleConfig.h"
#include "meta/config/ServiceSettings.h"
#include "meta/sheets/SheetImporter.h"
#include "meta/storage/AssetStorageHandler.h"
#include "platform/assets/Assets.h"
#include "platform/container/Scope.h"
#include "records/PlayerData.h"

namespace Game::Installers {

void ConfigInstaller::InstallTo(Scope& scope) {
    scope.Keep<ServiceSettings>(*_assets.Load<ServiceSettings>("ServiceSettings"));
    scope.Keep<SheetsContainer<GameConfig>>(*_assets.Load<SheetsContainer<GameConfig>>("ConfigSheets"));
    scope.Keep<GameConfigData>(std::make_shared<GameConfig>(LoadBuiltInConfig(_assets)));
    // The profile is a new object made from the loaded record, so changing it does not change the
    // record. The texts below are made the same way.
    scope.Keep<PlayerDataBase>(std::make_shared<PlayerData>(*_assets.Load<PlayerData>("DefaultProfile")));
    scope.Keep<LocaleData>(std::make_shared<LocaleConfig>(*_assets.Load<LocaleConfig>("LocaleData")));
    scope.Keep<SheetsContainer<LocaleConfig>>(*_assets.Load<SheetsContainer<LocaleConfig>>("LocaleSheets"));
    scope.Keep<AdsRegistry>(*_assets.Load<AdsRegistry>("AdsRegistry"));
    scope.Keep<SpritesRegistry>(*_assets.Load<SpritesRegistry>("SpritesRegistry"));
    scope.Keep<AssetReferenceRegistry>(*_assets.Load<AssetReferenceRegistry>("AssetReferenceRegistry"));
    // The one record that may be absent. Nothing is bound then, so whoever uses DebugSettings has
    // to manage without it.
    if (auto debug = _assets.LoadIfPresent<DebugSettings>("DebugSettings")) scope.Keep<DebugSettings>(*debug);
}

}  // namespace Game::Installers
