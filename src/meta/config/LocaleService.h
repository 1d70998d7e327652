#pragma once

#include <functional>
#include <memory>
#include <string>

#include "meta/sheets/ImportReport.h"
#include "meta/storage/StorageFwd.h"
#include "platform/reactive/Property.h"

namespace Game::Services {

/// Looks up the tutorial's texts in the table "LocaleData".
class LocaleService {
public:
    LocaleService(AssetStorageHandler<LocaleConfig>& asset, LocalizationGoogleImporterStorageHandler& importer);

    /// A missing text shows as its key.
    std::string GetById(std::string_view textId) const;

    /// Replaces the table for this run with one from the spreadsheets, unless the import fails.
    void UpdateFromGoogleTable(std::function<void(const ImportReport&)> callback);
    /// While a new table is being imported.
    const Property<bool>& IsLoading() const { return _isLoading; }

private:
    void Use(std::shared_ptr<LocaleConfig> table);

    AssetStorageHandler<LocaleConfig>& _asset;
    LocalizationGoogleImporterStorageHandler& _importer;
    std::shared_ptr<LocaleConfig> _localeData;
    Property<bool> _isLoading;
};

}  // namespace Game::Services
