#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "meta/storage/JsonService.h"
#include "meta/storage/PrefsStorageHandler.h"
#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace Game::Fuzzing {

/// Every unreadable input is logged; writing that out would take most of a fuzzer's time.
inline void SilenceTheLog() {
    static const Log::Redirect silence([](Log::Level, std::string_view) {});
}

/// Reads `text` as the device's stored copy of a record, the way a start does. What reads must be written and read
/// again to the same text: a save must never change what the next load finds.
template <class Record>
void ReadStoredCopy(std::string_view text, std::string_view dataKey) {
    SilenceTheLog();
    KeyValueStore store;
    store.Set(dataKey, std::string(text));
    const std::shared_ptr<Record> record = Config::PrefsStorageHandler<Record>(store, nullptr).GetData();
    if (!record) return;
    const std::string saved = Services::JsonService::ToJson(*record);
    const std::string again = Services::JsonService::ToJson(*Services::JsonService::FromJson<Record>(saved));
    if (saved != again) {
        std::fprintf(stderr, "Saved and read again, the record changed:\n%s\n%s\n", saved.c_str(), again.c_str());
        std::abort();
    }
}

}  // namespace Game::Fuzzing
