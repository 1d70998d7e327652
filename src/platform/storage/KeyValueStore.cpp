/*
 * Keeps entries in a map and carries changes to a `StoreFile` in batches. `Set` and `Delete` alter
 * the map and note the key; `Flush` passes the map and the noted keys to the file, where a noted
 * key without an entry means a row to delete. Keys stay noted until a write succeeds, and `Commit`
 * builds on that to undo a failed one.
 */
#include "platform/storage/KeyValueStore.h"

#include <stdexcept>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/StoreFile.h"

namespace Platform {

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(const std::filesystem::path& file) {
    try {
        _file = std::make_unique<StoreFile>(file);
        _entries = _file->ReadAll();
    } catch (const StoreFile::Damaged& damage) {
        // Closes the database if `ReadAll` was what failed, since `SetAside` renames a closed
        // store. `_entries` is still empty then.
        _file.reset();
        const auto keptAs = StoreFile::SetAside(file);
        Log::Error("{} It is kept as {}; starting with an empty store.", damage.what(), keptAs.string());
        _file = std::make_unique<StoreFile>(file);
    }
}

KeyValueStore::~KeyValueStore() {
    Flush();
}

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool KeyValueStore::Has(std::string_view key) const {
    return _entries.contains(key);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const auto value = GetLong(key, fallback);
    // A stored 3000000000 does not fit a 32-bit int and gives the fallback, not a wrapped number.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t KeyValueStore::GetLong(std::string_view key, std::int64_t fallback) const {
    const auto* value = Find<std::int64_t>(key);
    return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    // Whole numbers also read as floats; the reverse does not hold, so `GetLong` gives its
    // fallback for a stored double.
    if (const auto* whole = Find<std::int64_t>(key)) return static_cast<float>(*whole);
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
    _entries.insert_or_assign(std::string(key), std::move(value));
    _changedKeys.emplace(key);
}

void KeyValueStore::Delete(std::string_view key) {
    if (_entries.erase(std::string(key)) > 0) _changedKeys.emplace(key);
}

bool KeyValueStore::Flush() {
    if (_file && !_changedKeys.empty()) {
        try {
            _file->Write(_entries, _changedKeys);
        } catch (const std::runtime_error& failure) {
            // A full disk refuses every flush alike; once is enough to say so.
            if (failure.what() != _lastFailure) Log::Error("{}", failure.what());
            _lastFailure = failure.what();
            return false;
        }
    }
    _lastFailure.clear();
    _changedKeys.clear();
    return true;
}

bool KeyValueStore::Commit(const StoredEntries& entries) {
    StoredEntries replaced;
    for (const auto& [key, value] : entries) {
        // An absent key extracts an empty node, whose insertion does nothing, so `replaced` holds
        // just the entries that existed.
        replaced.insert(_entries.extract(key));
        Set(key, value);
    }
    if (Flush()) return true;

    // `merge` skips keys already present, so the new values must go first. The keys stay noted,
    // and the next flush writes the old state again.
    for (const auto& entry : entries) _entries.erase(entry.first);
    _entries.merge(replaced);
    return false;
}

}  // namespace Platform
