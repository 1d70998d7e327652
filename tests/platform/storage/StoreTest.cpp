/*
 * Exercises the key-value store on real SQLite files, through failed writes, a full disk, damaged
 * contents and competing users. A second SQLite connection reads what really reached the file and
 * also provokes failures with a trigger or a held write lock. Several tests close a store and open
 * another on the same path, so that the answers come from disk and not from memory. The last tests
 * go through a whole world, for the device identifier and the claim on the data folder.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "platform/storage/DataFolder.h"
#include "platform/storage/DeviceId.h"
#include "platform/storage/KeyValueStore.h"
#include "support/platform/FailingDisk.h"
#include "support/platform/TemporaryFolder.h"
#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// A file that cannot be opened reads as an empty string, with no error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the caller goes on. Earlier contents are replaced.
    std::ofstream(file, std::ios::binary) << text;
}

/// A second connection to a store's file, as another program would open it.
class Peer {
public:
    // SQLite creates the file if there is none, which the case with a table of another shape
    // relies on.
    explicit Peer(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &_database); }
    Peer(const Peer&) = delete;
    ~Peer() { sqlite3_close(_database); }

    void Execute(const std::string& sql) {
        char* error = nullptr;
        sqlite3_exec(_database, sql.c_str(), nullptr, nullptr, &error);
        // A failed ASSERT leaves just this function, so the calling test carries on after
        // recording the failure.
        ASSERT_EQ(error, nullptr) << error;
    }

    /// Each row as "key=value".
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        // Sorted by key, so tests can compare the rows in a fixed order.
        sqlite3_prepare_v2(_database, "SELECT key, value FROM entries ORDER BY key", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            rows.push_back(fmt::format("{}={}", reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                       reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))));
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* _database = nullptr;
};

class Store : public testing::Test {
protected:
    Testing::TemporaryFolder folder;
    // Initialised from folder, which must therefore be declared first.
    std::filesystem::path file = folder / "store.sqlite";
    Testing::LogCapture logs;
};

TEST_F(Store, KeepsNumbersAndTextsInTheirKindsAcrossRuns) {
    {
        KeyValueStore store(file);
        store.Set("gold", std::int64_t{1} << 40);
        store.Set("volume", 0.25);
        store.Set("name", std::string("Ада\0x", 6));
        store.Set("gone", "soon");
        EXPECT_TRUE(store.Flush());
        // Deleted after the flush with no second one: closing the store at the end of this block
        // has to write the change.
        store.Delete("gone");
    }
    KeyValueStore store(file);
    EXPECT_EQ(store.GetLong("gold"), std::int64_t{1} << 40);
    // 2^40 does not fit an int, so the given default comes back instead of a truncated number.
    EXPECT_EQ(store.GetInt("gold", -1), -1);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    // A number is not turned into text on request; asking for the wrong kind gives the default.
    EXPECT_EQ(store.GetString("volume", "none"), "none");
    EXPECT_EQ(store.GetString("name"), std::string("Ада\0x", 6));
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_THAT(Peer(file).Rows(), testing::ElementsAre("gold=1099511627776", "name=Ада", "volume=0.25"));
}

TEST_F(Store, AFlushIsOneTransactionAndAFailedOneKeepsTheOldContents) {
    KeyValueStore store(file);
    store.Set("a", 1);
    store.Set("b", 1);
    ASSERT_TRUE(store.Flush());

    // A write that fails half-way, and one that cannot begin.
    Peer peer(file);
    // Refuses the key "c" alone, so the flush fails with other changes in the same transaction.
    // The old a=1 and b=1 must survive.
    peer.Execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN new.key = 'c' BEGIN SELECT RAISE(ABORT, 'no'); END");
    store.Set("a", 2);
    store.Set("b", 2);
    store.Set("c", 2);
    EXPECT_FALSE(store.Flush());
    EXPECT_THAT(peer.Rows(), testing::ElementsAre("a=1", "b=1"));
    // BEGIN IMMEDIATE takes SQLite's write lock, so the store cannot start a transaction until the
    // peer commits.
    peer.Execute("DROP TRIGGER refuse; BEGIN IMMEDIATE");
    EXPECT_FALSE(store.Flush());
    // One message for each of the two failed flushes.
    EXPECT_EQ(logs.Take("Cannot use the store"), 2);

    // The changes wait in memory for a flush that can go through.
    EXPECT_EQ(store.GetInt("a"), 2);
    peer.Execute("COMMIT");
    EXPECT_TRUE(store.Flush());
    EXPECT_THAT(peer.Rows(), testing::ElementsAre("a=2", "b=2", "c=2"));
}

TEST_F(Store, AFailedCommitTakesBackItsEntriesInMemoryToo) {
    KeyValueStore store(file);
    store.Set("coins", 10);
    ASSERT_TRUE(store.Flush());
    Peer peer(file);
    peer.Execute("BEGIN IMMEDIATE");

    // Unlike changes made with Set, which stay pending after a failed flush, a failed Commit is
    // undone: coins returns to 10 and chest disappears.
    EXPECT_FALSE(store.Commit({{"coins", std::int64_t{5}}, {"chest", std::int64_t{1}}}));
    EXPECT_EQ(logs.Take("Cannot use the store"), 1);
    EXPECT_EQ(store.GetInt("coins"), 10);
    EXPECT_FALSE(store.Has("chest"));
    peer.Execute("COMMIT");
    EXPECT_TRUE(store.Flush());
    // The later flush must not bring the refused entries back.
    EXPECT_THAT(peer.Rows(), testing::ElementsAre("coins=10"));
}

TEST_F(Store, AStoreThatCannotOpenOnAFullDiskSaysWhyAndIsNotSetAside) {
    {
        KeyValueStore store(file);
        store.Set("coins", 10);
        ASSERT_TRUE(store.Flush());
    }
    Testing::FullDisk disk;
    // The store has been closed by now, so it is the opening that meets the full disk.
    disk.SetFull(true);
    try {
        KeyValueStore store(file);
        ADD_FAILURE() << "opened without room for its journal";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("(No space left on device)"));
    }
    disk.SetFull(false);
    // Lack of room is not damage: the file stays under its own name and its contents are readable
    // once there is space.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));
    EXPECT_EQ(KeyValueStore(file).GetInt("coins"), 10);
}

TEST_F(Store, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    const auto realStore = [&](const std::filesystem::path& path) {
        KeyValueStore store(path);
        // The values alone come to 300 * 100 = 30000 bytes, well above the 4096 that the scrambled
        // case keeps. A shorter file would make its size subtraction wrap round.
        for (int key = 0; key < 300; ++key) store.Set(fmt::format("key{}", key), std::string(100, 'x'));
        EXPECT_TRUE(store.Flush());
    };
    realStore(folder / "whole.sqlite");
    const std::string whole = ReadFile(folder / "whole.sqlite");
    const struct {
        const char* What;
        std::function<void()> Damage;
    } cases[] = {
        {"not a database", [&] { WriteFile(file, "{\"gold\": 100}"); }},
        {"cut short", [&] { WriteFile(file, whole.substr(0, whole.size() / 2)); }},
        {"scrambled", [&] { WriteFile(file, whole.substr(0, 4096) + std::string(whole.size() - 4096, '\x5a')); }},
        {"a table of another shape", [&] { Peer(file).Execute("CREATE TABLE entries(name TEXT)"); }},
    };
    for (int number = 1; const auto& [what, damage] : cases) {
        damage();
        const std::string damaged = ReadFile(file);
        {
            KeyValueStore store(file);
            // realStore wrote "key1", so finding it here would mean that old contents had leaked
            // into the new store.
            EXPECT_FALSE(store.Has("key1")) << what;
            store.Set("fresh", 1);
            EXPECT_TRUE(store.Flush()) << what;
        }
        // The number goes up each round because the files set aside earlier remain in the folder.
        const auto keptAs = folder / fmt::format("store.sqlite.damaged-{}", number++);
        // Compared inside EXPECT_TRUE, so a mismatch does not print the whole binary contents.
        EXPECT_TRUE(ReadFile(keptAs) == damaged) << what;
        EXPECT_EQ(logs.Take(keptAs.string()), 1) << what;
        EXPECT_EQ(KeyValueStore(file).GetInt("fresh"), 1) << what;
        // Clears the path for the next case; CREATE TABLE entries would fail on the table left by
        // the fresh store.
        std::filesystem::remove(file);
    }
}

TEST_F(Store, TheGameStartsOnADamagedStoreAndKeepsItsDeviceIdentifier) {
    Platform::WorldSettings settings = Testing::TestSettings();
    settings.DataFolder = folder.Path();
    std::string identifier;
    {
        Testing::TestWorld world(settings);
        identifier = world.Get<DeviceId>().Text();
        // The form of a version 4 UUID: the third group starts with 4, the fourth with 8, 9, a or
        // b.
        EXPECT_THAT(identifier,
                    testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    }
    EXPECT_THAT(Peer(file).Rows(), testing::ElementsAre("deviceId=" + identifier));
    // Another seed would produce another identifier, so an equal one must have been read from the
    // store.
    settings.IdSeed = 2;
    EXPECT_EQ(Testing::TestWorld(settings).Get<DeviceId>().Text(), identifier);

    // Left to itself, every installation names itself anew.
    Testing::TemporaryFolder otherFolder;
    // These settings leave IdSeed at its default.
    EXPECT_NE(Testing::TestWorld({.DataFolder = otherFolder.Path()}).Get<DeviceId>().Text(), identifier);
    EXPECT_NE(Testing::TestWorld({.DataFolder = otherFolder / "again"}).Get<DeviceId>().Text(),
              Testing::TestWorld({.DataFolder = otherFolder / "once more"}).Get<DeviceId>().Text());

    WriteFile(file, "garbage");
    Testing::TestWorld world(settings);
    EXPECT_EQ(world.Logs.Take("damaged"), 1);
    // The old identifier was lost with the damaged file, so a new one is made and the world still
    // starts.
    EXPECT_NE(world.Get<DeviceId>().Text(), identifier);
    EXPECT_TRUE(std::filesystem::exists(folder / "store.sqlite.damaged-1"));
}

TEST_F(Store, ASecondInstanceOnTheSameDataFolderStopsWithAClearMessage) {
    Platform::WorldSettings settings = Testing::TestSettings();
    settings.DataFolder = folder / "saves";
    // Held by pointer so that the first instance can be ended in mid-test, which frees the folder
    // for the next.
    auto first = std::make_unique<Testing::TestWorld>(settings);
    EXPECT_THAT([&] { Testing::TestWorld second(settings); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                    "Another instance is already running on the data folder " + settings.DataFolder.string())));
    first.reset();
    EXPECT_NO_THROW(Testing::TestWorld{settings});

    // A plain file stands where the folder should be.
    WriteFile(folder / "file", "");
    EXPECT_THAT([&] { DataFolder(folder / "file"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Cannot use the data folder")));
}

}  // namespace
}  // namespace Platform
