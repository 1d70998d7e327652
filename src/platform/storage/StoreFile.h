#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/storage/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

/// The SQLite database behind a `KeyValueStore`. Every failure is a `std::runtime_error` that names the file.
class StoreFile {
public:
    /// The file's contents are at fault, so that trying again cannot help.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Renames a closed store and its journal to a name not yet taken, which it returns.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

    explicit StoreFile(std::filesystem::path file);

    StoredEntries ReadAll();

    /// Brings the rows of `keys` in line with `entries`: all of them, or none.
    void Write(const StoredEntries& entries, const std::set<std::string>& keys);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement Prepare(const char* sql);
    bool NextRow(const Statement& statement);
    void Execute(const char* sql);
    void WriteRow(const std::string& key, const StoredValue* value);
    void Check(int status) const;

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace Platform
