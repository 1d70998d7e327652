#include "meta/storage/PrefsStorageHandler.h"

#include "meta/storage/JsonService.h"
#include "platform/assets/Json.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/storage/KeyValueStore.h"
#include "records/GameConfig.h"
#include "records/PlayerData.h"

namespace Game::Config {

template <class Record>
PrefsStorageHandler<Record>::PrefsStorageHandler(KeyValueStore& store, const DebugSettings* debug)
    : _store(store),
      _dataKey(fmt::format("{}Data", TypeName<Record>())),
      _versionKey(fmt::format("{}Version", TypeName<Record>())),
      _logsText(debug && debug->ShowSaveLoadProfile) {}

template <class Record>
int PrefsStorageHandler<Record>::GetVersion() const {
    return _store.GetInt(_versionKey, NoVersion);
}

template <class Record>
bool PrefsStorageHandler<Record>::HasData() const {
    return _store.Has(_dataKey);
}

template <class Record>
bool PrefsStorageHandler<Record>::IsEmpty() const {
    return _store.GetString(_dataKey).empty();
}

template <class Record>
std::shared_ptr<Record> PrefsStorageHandler<Record>::GetData() {
    const std::string text = _store.GetString(_dataKey);
    if (text.empty()) return nullptr;
    if (_logsText) Log::Info("{} loaded from the key-value store:\n{}", TypeName<Record>(), text);
    try {
        return JsonService::FromJson<Record>(text);
    } catch (const DataError& error) {
        Log::Error("The stored copy is unreadable and is kept under {}. {}", KeepAside(text), error.what());
        return nullptr;
    }
}

template <class Record>
bool PrefsStorageHandler<Record>::SaveData(const Record& data) {
    const std::string text = JsonService::ToJson(data);
    if (_logsText) Log::Info("Saving {} version {}:\n{}", TypeName<Record>(), data.Version, text);
    return _store.Commit({{_versionKey, data.Version}, {_dataKey, text}});
}

template <class Record>
std::string PrefsStorageHandler<Record>::KeepAside(const std::string& text) {
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("{}Backup{}", TypeName<Record>(), number);
        if (_store.GetString(key, text) != text) continue;
        _store.Set(key, text);
        _store.Flush();
        return key;
    }
}

template class PrefsStorageHandler<GameConfig>;
template class PrefsStorageHandler<PlayerData>;

}  // namespace Game::Config
