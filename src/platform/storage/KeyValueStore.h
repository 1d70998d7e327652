#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Platform {

class StoreFile;

using StoredValue = std::variant<std::int64_t, double, std::string>;
using StoredEntries = std::map<std::string, StoredValue, std::less<>>;

/// Numbers and texts by key that outlast the run. Reads and writes go to memory; `Flush` puts them on disk.
class KeyValueStore {
public:
    /// A store that lives in memory only.
    KeyValueStore();
    /// Reads `file`, or creates it. A damaged file is set aside under another name and the store starts empty.
    /// Throws `std::runtime_error` when the file may be sound but cannot be opened.
    explicit KeyValueStore(const std::filesystem::path& file);
    /// Flushes.
    ~KeyValueStore();

    bool Has(std::string_view key) const;

    /// The getters give `fallback` for a key that is absent or holds another kind of value.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void Set(std::string_view key, StoredValue value);
    void Delete(std::string_view key);

    /// Writes every change in one transaction. On failure the file keeps its old contents and the changes wait for the
    /// next flush. A failure is logged, unless the flush before failed the same way.
    bool Flush();

    /// Sets entries that belong together and flushes. On failure all of them keep their old values, in memory too.
    [[nodiscard]] bool Commit(const StoredEntries& entries);

private:
    template <class T>
    const T* Find(std::string_view key) const;

    StoredEntries _entries;
    std::set<std::string> _changedKeys;
    std::unique_ptr<StoreFile> _file;
    std::string _lastFailure;
};

}  // namespace Platform
