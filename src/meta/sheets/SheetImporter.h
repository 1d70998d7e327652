#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "meta/sheets/ImportReport.h"
#include "meta/storage/StorageFwd.h"
#include "platform/core/Fields.h"
#include "platform/reactive/Routine.h"
#include "platform/reactive/Subscription.h"

namespace Platform {
class Scheduler;
class WebClient;
}  // namespace Platform

namespace Game::GoogleImporter {

struct Sheet {
    /// The field of the record that the sheet fills; "[]" may follow.
    std::string GameConfigFieldName;
    /// As the browser shows it while the sheet is open for editing, with "#gid=" and its number at the end.
    std::string Url;

    FIELDS(Sheet, (), GameConfigFieldName, Url);
};

/// The sheets that make up one record.
template <class Record>
struct SheetsContainer {
    std::vector<Sheet> Configs;

    FIELDS(SheetsContainer, (), Configs);
};

using GoogleSheetsContainer = SheetsContainer<GameConfig>;
using LocalizationGoogleSheetsContainer = SheetsContainer<LocaleConfig>;

/// The address at which a sheet is served as CSV; nothing when `url` is not that of an open sheet.
std::optional<std::string> CleanUpUrl(std::string_view url);

}  // namespace Game::GoogleImporter

namespace Game::Config {

/// Downloads a record's sheets and reads the record from them.
template <class Record>
class SheetStorageHandler {
public:
    /// The record is none unless the report says that the import succeeded.
    using Callback = std::function<void(std::shared_ptr<Record>, const ImportReport&)>;

    SheetStorageHandler(const SheetsContainer<Record>& sheets, WebClient& web, Scheduler& scheduler)
        : _sheets(sheets.Configs), _web(web), _scheduler(scheduler) {}

    void GetData(Callback onGetData);

private:
    Routine Import(Callback onGetData);

    const std::vector<Sheet>& _sheets;
    WebClient& _web;
    Scheduler& _scheduler;
    Subscriptions _imports;
};

}  // namespace Game::Config
