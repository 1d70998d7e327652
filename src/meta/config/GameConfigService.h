#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "meta/sheets/ImportReport.h"
#include "meta/storage/StorageFwd.h"
#include "platform/reactive/Property.h"
#include "records/GameConfig.h"

namespace Platform {
class World;
}

namespace Game::Services {

/// Holds the configuration in use: the built-in one, a copy kept on this device, or one from the spreadsheets.
class GameConfigService {
public:
    GameConfigService(AssetStorageHandler<GameConfig>& asset, PrefsStorageHandler<GameConfig>& prefs,
                      GoogleImporterStorageHandler& importer, World& world);

    /// A configuration that is replaced stays in memory, so a pointer to one of its records is good for the whole run.
    const GameConfig& Config() const { return *_configs.back(); }
    /// For the developer's forms, which change a switch while the game runs.
    GeneralConfig& EditGeneralConfig() { return _configs.back()->GeneralConfig; }
    const Property<bool>& IsLoading() const { return _isLoading; }

    /// At start-up in the first scene the device's copy, if there is one, takes the place of the built-in record.
    void LoadConfig(bool reset);

    bool HasPrefs() const;
    /// Makes the device's copy current. False when there is one that cannot be read.
    bool UpdateFromPrefs();
    /// Keeps the current configuration as the device's copy. False when it could not be written.
    bool SavePrefs();

    /// Makes the spreadsheets' record current, unless any sheet fails.
    void UpdateFromGoogleTable(std::function<void(const ImportReport&)> callback);

private:
    void Use(std::shared_ptr<GameConfig> config);

    AssetStorageHandler<GameConfig>& _asset;
    PrefsStorageHandler<GameConfig>& _prefs;
    GoogleImporterStorageHandler& _importer;
    World& _world;
    std::vector<std::shared_ptr<GameConfig>> _configs;
    Property<bool> _isLoading;
};

}  // namespace Game::Services
