/*
 * Keeps one table of texts in use and swaps it when an import delivers another. Texts are returned
 * as copies, so none refers to a table that has been replaced.
 */
#include "meta/config/LocaleService.h"

#include "meta/config/LocaleConfig.h"
#include "meta/sheets/SheetImporter.h"
#include "meta/storage/AssetStorageHandler.h"

namespace Game::Services {

LocaleService::LocaleService(AssetStorageHandler<LocaleConfig>& asset,
                             LocalizationGoogleImporterStorageHandler& importer)
    : _asset(asset), _importer(importer) {
    Use(asset.GetData());
}

std::string LocaleService::GetById(std::string_view textId) const {
    return _localeData->GetById(textId, LocaleConfig::English);
}

void LocaleService::UpdateFromGoogleTable(std::function<void(const ImportReport&)> callback) {
    _isLoading.Set(true);
    _importer.GetData([this, callback](std::shared_ptr<LocaleConfig> table, const ImportReport& report) {
        if (table) Use(std::move(table));
        // Lowered after a failed import too, and before the callback runs.
        _isLoading.Set(false);
        if (callback) callback(report);
    });
}

void LocaleService::Use(std::shared_ptr<LocaleConfig> table) {
    // The look-up map comes first, so that no table is put to use without it.
    table->InitCache();
    _asset.SetData(table);
    _localeData = std::move(table);
}

}  // namespace Game::Services
