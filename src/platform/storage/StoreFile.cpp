#include "platform/storage/StoreFile.h"

#include <cstring>

#include <fmt/format.h>
#include <sqlite3.h>

namespace Platform {
namespace {

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

StoredValue ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(row, column);
        default: return ColumnText(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, double value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

std::filesystem::path StoreFile::SetAside(const std::filesystem::path& file) {
    std::string keptAs;
    for (int number = 1; keptAs.empty() || std::filesystem::exists(keptAs); ++number) {
        keptAs = fmt::format("{}.damaged-{}", file.string(), number);
    }
    // The journal goes first: left behind, it would be replayed into the new file.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        const auto part = file.string() + suffix;
        if (std::filesystem::exists(part)) std::filesystem::rename(part, keptAs + suffix);
    }
    return keptAs;
}

StoreFile::StoreFile(std::filesystem::path file) : _path(std::move(file)), _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(_path.c_str(), &database);
    _database.reset(database);
    Check(status);

    // Until the file has proved sound, closing it must not fold the journal into it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (const auto check = Prepare("PRAGMA integrity_check(1)"); NextRow(check) && ColumnText(check.get(), 0) != "ok") {
        throw Damaged(fmt::format("The store {} is damaged.", _path.string()));
    }
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Execute("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
    // A table of another shape fails here, before anything has changed the file that is then set aside.
    Prepare("SELECT key, value FROM entries");

    // With a write-ahead log a commit survives a power cut at the price of one wait for the disk, not three.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    // A file that opens for reading only would refuse every save of the run, long after anyone could be told.
    if (sqlite3_db_readonly(database, "main") == 1) {
        throw std::runtime_error(
            fmt::format("Cannot use the store {}: it can be read but not written.", _path.string()));
    }
}

StoredEntries StoreFile::ReadAll() {
    StoredEntries entries;
    const auto rows = Prepare("SELECT key, value FROM entries");
    while (NextRow(rows)) entries.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
    return entries;
}

void StoreFile::Write(const StoredEntries& entries, const std::set<std::string>& keys) {
    Execute("BEGIN IMMEDIATE");
    try {
        for (const auto& key : keys) {
            const auto entry = entries.find(key);
            WriteRow(key, entry == entries.end() ? nullptr : &entry->second);
        }
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreFile::WriteRow(const std::string& key, const StoredValue* value) {
    const auto statement = Prepare(value ? "INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)"
                                         : "DELETE FROM entries WHERE key = ?");
    Check(Bind(statement.get(), 1, key));
    if (value) Check(std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, *value));
    NextRow(statement);
}

StoreFile::Statement StoreFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool StoreFile::NextRow(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status);
    return status == SQLITE_ROW;
}

void StoreFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

void StoreFile::Check(int status) const {
    if (status == SQLITE_OK) return;
    const char* reason = sqlite3_errmsg(_database.get());
    // The statements are fixed, so a plain error means that the table is not the one they were written for.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
        throw Damaged(fmt::format("The store {} is damaged: {}.", _path.string(), reason));
    }
    // "disk I/O error" alone does not say that the disk is full or the folder shut.
    const int primary = status & 0xff;
    const int systemError =
        primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN ? sqlite3_system_errno(_database.get()) : 0;
    if (systemError != 0) {
        throw std::runtime_error(
            fmt::format("Cannot use the store {}: {} ({}).", _path.string(), reason, std::strerror(systemError)));
    }
    throw std::runtime_error(fmt::format("Cannot use the store {}: {}.", _path.string(), reason));
}

}  // namespace Platform
