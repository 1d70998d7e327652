#include <csignal>
#include <random>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "meta/storage/JsonService.h"
#include "meta/storage/PrefsStorageHandler.h"
#include "platform/storage/KeyValueStore.h"
#include "records/PlayerData.h"
#include "support/platform/TemporaryFolder.h"

namespace Game {
namespace {

/// A profile whose every part says which version it is, and whose size changes from one version to the next.
PlayerData ProfileOf(int version) {
    PlayerData profile;
    profile.Version = version;
    profile.EnemyKilledTotal = version;
    for (int mission = 0; mission < 40 + version % 300; ++mission) {
        profile.PassedMissions.push_back(fmt::format("Mission_{}_of_{}", mission, version));
    }
    profile.CurrencyEntries = {{CurrencyType::Gold, version * 3}, {CurrencyType::Gems, version * 5}};
    return profile;
}

bool IsWhole(const PlayerData& profile) {
    return JsonService::ToJson(profile) == JsonService::ToJson(ProfileOf(profile.Version));
}

/// Saves one version after another for ever, telling the parent of each that is stored.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, int ready, int stored) {
    KeyValueStore store(file);
    PrefsStorageHandler<PlayerData> prefs(store, nullptr);
    int version = std::max(prefs.GetVersion(), 0);
    (void)!write(ready, "r", 1);
    while (true) {
        if (!prefs.SaveData(ProfileOf(++version))) _exit(2);
        (void)!write(stored, &version, sizeof version);
    }
}

/// The last version that the child said it had stored, or `fallback`.
int LastReported(int stored, int fallback) {
    int version = fallback;
    for (int read = 0; ::read(stored, &read, sizeof read) == sizeof read;) version = read;
    return version;
}

TEST(CrashSafeSave, AKilledSaveLeavesTheLastOrThePreviousWholeProfile) {
    constexpr int Kills = 200;
    const Testing::TemporaryFolder folder;
    const auto file = folder / "store.sqlite";

    std::mt19937 chance(20261229);
    std::uniform_int_distribution<int> microseconds(0, 20000);
    int reported = 0, inFlight = 0, versions = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        int ready[2], stored[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe2(stored, O_NONBLOCK), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(file, ready[1], stored[1]);
        close(ready[1]);
        close(stored[1]);

        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        usleep(microseconds(chance));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: " << WEXITSTATUS(status);

        const int before = reported;
        reported = LastReported(stored[0], reported);
        close(ready[0]);
        close(stored[0]);

        KeyValueStore store(file);
        PrefsStorageHandler<PlayerData> prefs(store, nullptr);
        const auto profile = prefs.GetData();
        // A busy machine may kill the first saver before its first save has landed.
        if (!profile && reported == 0) continue;
        ASSERT_NE(profile, nullptr) << "after kill " << kill;
        ASSERT_TRUE(IsWhole(*profile)) << "version " << profile->Version << " after kill " << kill;
        ASSERT_EQ(prefs.GetVersion(), profile->Version);
        // The save that was under way when the signal came may have landed or not; nothing older may come back.
        ASSERT_TRUE(profile->Version == reported || profile->Version == reported + 1)
            << profile->Version << " after " << reported << " was reported";
        inFlight += profile->Version == reported + 1;
        versions += profile->Version - before;
        reported = profile->Version;
    }
    EXPECT_TRUE(std::ranges::none_of(std::filesystem::directory_iterator(folder.Path()), [](const auto& entry) {
        return entry.path().string().find("damaged") != std::string::npos;
    }));
    RecordProperty("versions saved", versions);
    RecordProperty("kills that caught a save under way and kept it", inFlight);
}

}  // namespace
}  // namespace Game
