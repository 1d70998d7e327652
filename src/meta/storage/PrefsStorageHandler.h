#pragma once

#include <memory>
#include <string>

#include "meta/config/DebugSettings.h"
#include "meta/storage/StorageFwd.h"

namespace Platform {
class KeyValueStore;
}

namespace Game::Config {

/// The version of a copy that does not exist.
inline constexpr int NoVersion = -1;

/// Keeps the profile, or the configuration, in the device's key-value store: as JSON under the record's name followed
/// by "Data", with its version under the name followed by "Version".
template <class Record>
class PrefsStorageHandler {
public:
    PrefsStorageHandler(KeyValueStore& store, const DebugSettings* debug);

    int GetVersion() const;
    bool HasData() const;
    /// No text is stored, or an empty one.
    bool IsEmpty() const;

    /// None when the text is empty or unreadable. Unreadable text is copied to a key of its own, the name followed by
    /// "Backup" and a number, where no later save touches it.
    std::shared_ptr<Record> GetData();

    /// Stores the record and its version together. On failure the old pair stays.
    [[nodiscard]] bool SaveData(const Record& data);

private:
    std::string KeepAside(const std::string& text);

    KeyValueStore& _store;
    const std::string _dataKey;
    const std::string _versionKey;
    const bool _logsText;
};

}  // namespace Game::Config
