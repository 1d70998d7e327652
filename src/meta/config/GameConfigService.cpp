/*
 * Switches the game between configurations from three sources, all of which go through Use. Use
 * appends the new record to a list whose last entry is the current one. IsLoading is up while a
 * device copy is read or written and while an import runs.
 */
#include "meta/config/GameConfigService.h"

#include "frame/GameConstants.h"
#include "meta/sheets/SheetImporter.h"
#include "meta/storage/AssetStorageHandler.h"
#include "meta/storage/PrefsStorageHandler.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace Game::Services {

GameConfigService::GameConfigService(AssetStorageHandler<GameConfig>& asset, PrefsStorageHandler<GameConfig>& prefs,
                                     GoogleImporterStorageHandler& importer, World& world)
    : _asset(asset), _prefs(prefs), _importer(importer), _world(world) {
    // Fills the list at once, since Config() reads its last entry without a check.
    Use(_asset.GetData());
}

void GameConfigService::LoadConfig(bool reset) {
    Use(_asset.GetData());
    // Only there may the device's copy stand in for the built-in record. The project starts before it, or with it.
    const std::string& scene = _world.SceneName();
    const bool isFirstScene = scene.empty() || scene == GameConstants::PrePreloaderSceneName;
    if (reset || !isFirstScene) return;

    _isLoading.Set(true);
    if (auto copy = _prefs.GetData()) Use(std::move(copy));
    _isLoading.Set(false);
}

bool GameConfigService::HasPrefs() const {
    return !_prefs.IsEmpty();
}

bool GameConfigService::UpdateFromPrefs() {
    _isLoading.Set(true);
    auto copy = _prefs.GetData();
    // No copy at all counts as success and leaves the current record in place; only a copy that is
    // there but yields nothing gives false. Worked out before the move below empties the pointer.
    const bool isReadable = copy || _prefs.IsEmpty();
    if (copy) Use(std::move(copy));
    _isLoading.Set(false);
    return isReadable;
}

bool GameConfigService::SavePrefs() {
    _isLoading.Set(true);
    const bool saved = _prefs.SaveData(Config());
    if (!saved) Log::Error("The configuration could not be kept on this device");
    _isLoading.Set(false);
    return saved;
}

void GameConfigService::UpdateFromGoogleTable(std::function<void(const ImportReport&)> callback) {
    _isLoading.Set(true);
    _importer.GetData([this, callback](std::shared_ptr<GameConfig> config, const ImportReport& report) {
        if (config) Use(std::move(config));
        // Lowered before the callback, which therefore finds the new record in use and the service
        // idle.
        _isLoading.Set(false);
        if (callback) callback(report);
    });
}

void GameConfigService::Use(std::shared_ptr<GameConfig> config) {
    if (!config) throw std::logic_error("There is no configuration to use");
    _asset.SetData(config);
    // Compares pointers, so using the current record again, as LoadConfig may do, adds no second
    // entry.
    if (_configs.empty() || _configs.back() != config) _configs.push_back(std::move(config));
}

}  // namespace Game::Services
