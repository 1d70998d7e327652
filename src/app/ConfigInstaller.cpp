#include "app/ConfigInstaller.h"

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
namespace {

/// A settings asset that the game may change in memory for the rest of the run.
template <class Record>
void KeepCopy(Scope& scope, const Record& record) {
    scope.Keep<ConfigBase<Record>>(std::make_shared<Record>(record));
}

/// A settings asset that the game only reads.
template <class Settings>
void Share(Scope& scope, Assets& assets, std::string_view address) {
    scope.Share(*assets.Load<Settings>(address));
}

}  // namespace

void InstallConfig(Scope& scope, Assets& assets) {
    Share<GoogleSheetsContainer>(scope, assets, "ConfigSheets");
    scope.Keep<ConfigBase<GameConfig>>(std::make_shared<GameConfig>(LoadBuiltInConfig(assets)));
    KeepCopy(scope, *assets.Load<PlayerData>("DefaultProfile"));
    KeepCopy(scope, *assets.Load<LocaleConfig>("LocaleData"));
    Share<LocalizationGoogleSheetsContainer>(scope, assets, "LocaleSheets");
    Share<AdsRegistry>(scope, assets, "AdsRegistry");
    Share<ServiceSettings>(scope, assets, "ServiceSettings");
    if (const auto debug = assets.LoadIfPresent<DebugSettings>("DebugSettings")) scope.Share(*debug);
}

}  // namespace Game::Installers
