/*
 * Tests how the profile service chooses between the local copy, the server's and the default, and
 * when it saves or uploads. The fixture joins the real service and storages to a server on this
 * machine whose replies each test scripts. The usual order is to store a local copy, script the
 * server, compose the service and load, and only then save; composing again stands for a restart,
 * since store and server stay. The label in each profile tells which copy was taken, and the count
 * of posts tells what was uploaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/GameConstants.h"
#include "frame/messages/GameMessages.h"
#include "meta/profile/GameSaveRule.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/storage/AssetStorageHandler.h"
#include "meta/storage/JsonService.h"
#include "meta/storage/NetworkService.h"
#include "meta/storage/PrefsStorageHandler.h"
#include "meta/storage/RemoteStorageHandler.h"
#include "meta/support/RealTime.h"
#include "platform/storage/DeviceId.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/web/WebClient.h"
#include "support/platform/LoopbackServer.h"

namespace Game {
namespace {

using Fault = Testing::LoopbackServer::Fault;
using Reply = Testing::LoopbackServer::Reply;
using testing::HasSubstr;

/// A profile that says where it came from.
PlayerData Copy(std::string_view origin, int version) {
    PlayerData profile;
    profile.Version = version;
    // The hero id is borrowed as a label; Chosen() reads it back to tell which copy won.
    profile.SelectedHeroClassId = origin;
    return profile;
}

Reply VersionReply(int version) {
    return {.Body = std::to_string(version)};
}

/// The profile service and its storages, with the server on this machine as the backend.
class Profile : public testing::Test {
protected:
    Profile() {
        _defaultProfile.Data = std::make_shared<PlayerData>(Copy("default", 0));
        _defaultProfile.Data->EnergyLastRestoreTimestamp = 42;
        // The sections of the game, as far as the profile is concerned: one number that grows as the player plays.
        _subscriptions += _bus.Subscribe<SavePlayerData>(
            [this](const SavePlayerData& save) { save.PlayerData->EnemyKilledTotal = _kills; });
        _subscriptions += _bus.Subscribe<LoadPlayerData>(
            [this](const LoadPlayerData& load) { _kills = load.PlayerData->EnemyKilledTotal; });
    }

    // Replaces any earlier service with a new one over the same storages, so whatever it had
    // learned about the server is forgotten.
    void Compose(const DebugSettings* debug) {
        _service.emplace(_prefs, _asset, _remote, _bus, _constants, debug);
        _service->Initialize();
    }

    void StoreLocally(const PlayerData& profile) { ASSERT_TRUE(_prefs.SaveData(profile)); }

    // Scripts all three requests at once. By default the server has no profile to hand out and
    // accepts each upload.
    void Serve(Reply version, Reply data = {.Status = 404}, Reply save = {.Body = "ok"}) {
        _server.Answer("/profile/version", std::move(version));
        _server.Answer("/profile/load", std::move(data));
        _server.Answer("/profile/save", std::move(save));
    }

    /// Loads as the game does at start: the sections read the profile, and from then on it may be saved.
    Testing::RealRun Load() {
        // Set by the callback, which may come during the call below or in a later frame; the wait
        // ends once it is true.
        bool loaded = false;
        _service->LoadProfile(
            [&](const PlayerData& profile) {
                EXPECT_FALSE(loaded) << "called back twice";
                loaded = true;
                PlayerData read = profile;
                // The sections must read the profile before saving is allowed. The other way
                // round, a save in between would write the kills of the previous load over the
                // ones just loaded.
                _bus.RaiseEvent(LoadPlayerData(&read));
                _service->AllowSaving();
            },
            false);
        // Waits two seconds longer than the request's own time-out, so that a hanging server still
        // ends in a finished load and not in a failed wait.
        return Testing::RunInRealTime(
            _world, [&] { return loaded; }, RemoteStorageHandler::TimeoutSeconds + 2);
    }

    /// Lets the requests that a save set off run their course.
    void Settle() {
        // The condition is never true, so the full 0.3 s pass. Real time is needed because the
        // requests go through actual sockets.
        Testing::RunInRealTime(
            _world, [] { return false; }, 0.3);
    }

    // Counts the uploads since the test began, over every Compose, so tests with several passes
    // compare with an earlier count.
    int Posts() const { return static_cast<int>(_server.Received("/profile/save").size()); }

    std::string Chosen() const { return _service->CurrentPlayerData().SelectedHeroClassId; }

    // The order of these members matters: the later ones are built from the earlier ones, and the
    // service, declared after the storages, is destroyed before them.
    Testing::TestWorld _world;
    Testing::LoopbackServer _server;
    GameMessenger _bus;
    KeyValueStore& _store = _world.Get<KeyValueStore>();
    NetworkService _network{_world.Get<WebClient>(), _world.GetScheduler()};
    GameConstants _constants{_world.GetAssets(), _world.Settings(), _server.Url()};
    ConfigBase<PlayerData> _defaultProfile;
    AssetStorageHandler<PlayerData> _asset{_defaultProfile};
    PrefsStorageHandler<PlayerData> _prefs{_store, nullptr};
    RemoteStorageHandler _remote{_world.Get<WebClient>(), _network, _world.Get<DeviceId>(), _store};
    DebugSettings _debug;
    std::optional<PlayerProfileService> _service;
    int _kills = 0;
    Subscriptions _subscriptions;
};

// NoVersion stands for a missing copy. Only a strictly newer server copy wins, so 5 against 5
// stays local. A server copy of version 0 still beats having none, even though the default has
// version 0 too.
TEST_F(Profile, TheNewerCopyWinsAndTiesStayLocal) {
    const struct {
        int Local;
        int Server;
        const char* Chosen;
        int Version;
    } cases[] = {
        {4, 5, "server", 5},         {5, 5, "local", 5}, {6, 5, "local", 6}, {NoVersion, NoVersion, "default", 0},
        {NoVersion, 0, "server", 0},
    };
    for (const auto& [local, server, chosen, version] : cases) {
        // The save at the end of each pass would otherwise be the local copy of the next.
        _store.Delete("PlayerDataVersion");
        _store.Delete("PlayerDataData");
        if (local != NoVersion) StoreLocally(Copy("local", local));
        Serve(server == NoVersion ? Reply{.Status = 404} : VersionReply(server),
              {.Body = JsonService::ToJson(Copy("server", server))});
        Compose(&_debug);

        ASSERT_TRUE(Load().Reached);
        EXPECT_EQ(Chosen(), chosen) << local << " against " << server;
        EXPECT_EQ(_service->CurrentVersion(), version) << local << " against " << server;
        _service->SaveProfile(true);
        // A save writes one version above the loaded one: with 4 against 5 the server's 5 is taken
        // and 6 is stored.
        EXPECT_EQ(_prefs.GetVersion(), version + 1);
    }
    EXPECT_EQ(_service->CurrentPlayerData().EnergyLastRestoreTimestamp, 0) << "the default is handed out as a copy";
}

TEST_F(Profile, AServerThatMisbehavesCostsAtMostTheTimeOutAndNeverTheProfile) {
    // The 500 reply carries a 9, which would beat the local 5 if the body were read without regard
    // to the status.
    const struct {
        const char* Name;
        Reply Answer;
    } faults[] = {
        {"resets", {.Misbehaviour = Fault::Reset}},
        {"answers 500", {.Body = "9", .Status = 500}},
        {"answers garbage", {.Body = "<html>Gateway</html>"}},
        {"floods", {.Misbehaviour = Fault::Flood}},
        {"hangs", {.Misbehaviour = Fault::Hang}},
    };
    // Stored once for all the passes. Each ends with a save, so the local version climbs by one
    // every time, and the next fault meets the copy that the last pass left.
    StoreLocally(Copy("local", 5));
    for (const auto& [name, reply] : faults) {
        // The same fault hits the version, the download and the upload, so a later request cannot
        // make up for an earlier one.
        Serve(reply, reply, reply);
        Compose(&_debug);

        const auto run = Load();
        ASSERT_TRUE(run.Reached) << name;
        RecordProperty(fmt::format("{}: seconds to load, longest frame", name),
                       fmt::format("{:.3f}, {:.4f}", run.Seconds, run.LongestFrameSeconds));
        // One second of tolerance over the time-out. The longest frame is checked apart from it,
        // because a load that ends in time could still have frozen the game.
        EXPECT_LT(run.Seconds, RemoteStorageHandler::TimeoutSeconds + 1) << name;
        EXPECT_LT(run.LongestFrameSeconds, Testing::WaitingFrameSeconds) << name;
        EXPECT_EQ(Chosen(), "local") << name;

        // Changes the game's state, so that the stored number proves that this save went through
        // and not an earlier one.
        ++_kills;
        const int version = _service->CurrentVersion();
        _service->SaveProfile(false);
        const auto stored = _prefs.GetData();
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(std::tuple(stored->Version, stored->EnemyKilledTotal, stored->SelectedHeroClassId),
                  std::tuple(version + 1, _kills, "local"))
            << name;
        _world.Logs.TakeProblems();
        _world.Logs.Take("");
    }
}

// The version request promises 9 and the download then fails. Uploading whatever was loaded
// instead would replace the newer profile on the server, so uploads stop until the next start,
// while local saves go on.
TEST_F(Profile, AServerCopyThatCannotBeLoadedIsNeverOverwritten) {
    const struct {
        const char* Name;
        int Local;
        Reply Download;
    } cases[] = {
        {"download fails", 4, {.Status = 500}},
        {"download is garbage", 4, {.Body = "{\"Version\": [}"}},
        {"no local copy, download fails", NoVersion, {.Status = 503}},
    };
    for (const auto& [name, local, download] : cases) {
        _store.Delete("PlayerDataData");
        _store.Delete("PlayerDataVersion");
        if (local != NoVersion) StoreLocally(Copy("local", local));
        Serve(VersionReply(9), download);
        Compose(&_debug);
        const int postsBefore = Posts();

        ASSERT_TRUE(Load().Reached) << name;
        // Without a local copy the game starts on the default, the very profile that must not
        // replace version 9 on the server.
        EXPECT_EQ(Chosen(), local == NoVersion ? "default" : "local") << name;
        _service->SaveProfile(false);
        // Saved twice to show that the block lasts and that its message, counted below, is logged
        // once and not per save.
        _service->SaveProfile(false);
        Settle();
        EXPECT_EQ(Posts(), postsBefore) << name;
        EXPECT_EQ(_world.Logs.Take("nothing is sent to the server until restart"), 1) << name;
        _world.Logs.TakeProblems();
    }
}

TEST_F(Profile, AfterAFailedVersionRequestItAsksAgainBeforeUploading) {
    StoreLocally(Copy("local", 5));
    Serve({.Status = 500});
    Compose(&_debug);
    ASSERT_TRUE(Load().Reached);
    EXPECT_EQ(Chosen(), "local");

    // Still unknown: nothing is sent.
    _service->SaveProfile(false);
    Settle();
    EXPECT_EQ(Posts(), 0);

    // The server's copy is newer than the one that was loaded, though older than the one saved since.
    _server.Answer("/profile/version", VersionReply(6));
    // The three saves since loading raise the local version from 5 to 8. The server's 6 must still
    // be compared with the loaded 5: against 8 it would look old and be overwritten, although this
    // game never saw it.
    _service->SaveProfile(false);
    _service->SaveProfile(false);
    Settle();
    EXPECT_EQ(Posts(), 0);
    EXPECT_EQ(_world.Logs.Take("The server has a newer profile (v.6) than the one loaded (v.5)"), 1);
    _world.Logs.TakeProblems();

    // After the restart the local 8 is compared with the server's 6 and wins, so the earlier
    // refusal no longer applies.
    Compose(&_debug);
    ASSERT_TRUE(Load().Reached);
    _server.Answer("/profile/version", VersionReply(5));
    _service->SaveProfile(false);
    Settle();
    EXPECT_EQ(Posts(), 1) << "with the server no newer, the save goes out";
    _world.Logs.TakeProblems();
}

// By number the local 12 would beat the server's 3, but its text breaks off in the middle. The
// broken text must survive under the backup key, even though the server's profile takes its place.
TEST_F(Profile, AnUnreadableLocalCopyIsKeptAsideAndTheServersIsTaken) {
    _store.Set("PlayerDataVersion", 12);
    _store.Set("PlayerDataData", "{\"Version\": 12, \"CurrencyEntr");
    Serve(VersionReply(3), {.Body = JsonService::ToJson(Copy("server", 3))});
    Compose(&_debug);

    ASSERT_TRUE(Load().Reached);
    EXPECT_EQ(Chosen(), "server");
    EXPECT_EQ(_service->CurrentVersion(), 3);
    EXPECT_EQ(_store.GetString("PlayerDataBackup1"), "{\"Version\": 12, \"CurrencyEntr");
    EXPECT_EQ(_world.Logs.Take("unreadable"), 1);

    // With nothing better anywhere, the default.
    _store.Set("PlayerDataData", "");
    Serve({.Status = 404});
    Compose(&_debug);
    ASSERT_TRUE(Load().Reached);
    EXPECT_EQ(Chosen(), "default");
}

TEST_F(Profile, SavesWaitForTheFirstLoadToEnd) {
    StoreLocally(Copy("local", 5));
    Serve({.Misbehaviour = Fault::Hang});
    Compose(&_debug);
    bool loaded = false;
    _service->LoadProfile([&](const PlayerData&) { loaded = true; }, false);
    // No frame has run since the load began, so the request is still open. Saving now would store
    // a profile not yet chosen; version 5 and the label show that the local copy was left alone.
    _service->SaveProfile(false);
    EXPECT_EQ(_prefs.GetVersion(), 5);
    EXPECT_EQ(_prefs.GetData()->SelectedHeroClassId, "local");
    EXPECT_FALSE(loaded);
}

TEST_F(Profile, TheSwitchesKeepTheServerOutOfIt) {
    StoreLocally(Copy("local", 5));
    Serve(VersionReply(8), {.Body = JsonService::ToJson(Copy("server", 8))});

    // The server has version 8 and would win. The switch must prevent even the version request,
    // not just ignore its answer.
    DebugSettings loadOnly{.LocalLoadOnly = true};
    Compose(&loadOnly);
    ASSERT_TRUE(Load().Reached);
    EXPECT_EQ(Chosen(), "local");
    EXPECT_TRUE(_server.Received("/profile/version").empty());

    const DebugSettings saveOnly{.LocalSaveOnly = true};
    // No settings at all must keep uploads off, just as the local-save switch does. The cast gives
    // both list elements one type, without which the loop's list could not be deduced.
    for (const DebugSettings* debug : {&saveOnly, static_cast<const DebugSettings*>(nullptr)}) {
        Compose(debug);
        ASSERT_TRUE(Load().Reached);
        _service->SaveProfile(false);
        Settle();
        EXPECT_EQ(Posts(), 0);
    }
}

// Versions count the saves, and posts count those that also went to the server. From the start:
// two by 44.9 s, two more at 45 s, two on request, one on pausing and one on quitting make eight.
TEST_F(Profile, SavesOnTimeOnRequestAndWhenTheGameGoesAway) {
    Serve(VersionReply(NoVersion));
    Compose(&_debug);
    ASSERT_TRUE(Load().Reached);
    Application& application = _world.App();
    GameSaveRule rule(_bus, *_service, _world.GetScheduler(), application);
    const int start = _service->CurrentVersion();

    _world.RunSeconds(44.9f);
    EXPECT_EQ(_service->CurrentVersion(), start + 2) << "every 15 s";
    _world.RunSeconds(0.2f);
    // At 45 s the third 15 s save and a second, slower one fall together; only the latter is
    // posted.
    EXPECT_EQ(_service->CurrentVersion(), start + 4) << "at 45 s, both";
    Settle();
    EXPECT_EQ(Posts(), 1);

    _bus.RaiseEvent(ForceSavePlayerDataRequest(false));
    // The flag decides about the server: the request with false saves locally only, so the two
    // requests add two versions but a single post.
    _bus.RaiseEvent(ForceSavePlayerDataRequest(true));
    Settle();
    EXPECT_EQ(Posts(), 2);

    ++_kills;
    application.SetPaused(true);
    EXPECT_EQ(_prefs.GetData()->EnemyKilledTotal, _kills);
    // Resuming saves nothing; a save here would push the final version past the eight expected.
    application.SetPaused(false);
    ++_kills;
    application.Quit();
    EXPECT_EQ(_prefs.GetData()->EnemyKilledTotal, _kills);
    EXPECT_EQ(_prefs.GetVersion(), start + 8);
}

}  // namespace
}  // namespace Game
