/*
 * Checks the two stores of a player's profile: the local one on a KeyValueStore and the remote one
 * that talks to a backend over HTTP. The local tests write and read within one call, while the
 * remote ones start a request against a loopback server, step the world in real time until the
 * callback has run, and then look at the answer, the requests received and the log. Two kinds of
 * missing version are kept apart throughout: NoVersion means that nothing is stored there, an
 * empty optional that the question failed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "meta/storage/JsonService.h"
#include "meta/storage/NetworkService.h"
#include "meta/storage/PrefsStorageHandler.h"
#include "meta/storage/RemoteStorageHandler.h"
#include "meta/support/RealTime.h"
#include "platform/storage/DeviceId.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/web/WebClient.h"
#include "records/PlayerData.h"
#include "support/platform/LoopbackServer.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Fault = Testing::LoopbackServer::Fault;

PlayerData Profile(int version, int kills) {
    PlayerData profile;
    profile.Version = version;
    profile.EnemyKilledTotal = kills;
    // The quotes and the backslash must be escaped in JSON, so a round trip of this profile tests
    // the escaping too.
    profile.PassedMissions = {"Outskirts_01", "with \"quotes\" and \\"};
    return profile;
}

TEST(PrefsStorage, KeepsTheProfileAndItsVersionTogether) {
    Testing::TestWorld world;
    KeyValueStore& store = world.Get<KeyValueStore>();
    PrefsStorageHandler<PlayerData> prefs(store, nullptr);

    EXPECT_EQ(prefs.GetVersion(), NoVersion);
    EXPECT_EQ(prefs.GetData(), nullptr);

    ASSERT_TRUE(prefs.SaveData(Profile(7, 30)));
    // The version also lies under a key of its own, beside the profile's text, and both must agree
    // after a save.
    EXPECT_EQ(store.GetInt("PlayerDataVersion"), 7);
    EXPECT_EQ(prefs.GetVersion(), 7);
    const auto read = prefs.GetData();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->EnemyKilledTotal, 30);
    EXPECT_EQ(read->PassedMissions, Profile(7, 30).PassedMissions);
}

TEST(PrefsStorage, SetsUnreadableTextAsideWhereNoSaveReachesIt) {
    Testing::TestWorld world;
    KeyValueStore& store = world.Get<KeyValueStore>();
    PrefsStorageHandler<PlayerData> prefs(store, nullptr);

    // The third text repeats the first, with another in between, so comparing only with the newest
    // backup would not be enough to avoid a second copy. The fault is still logged at each read.
    for (const char* text : {"{\"Version\": 3, \"EnemyKil", "[1, 2]", "{\"Version\": 3, \"EnemyKil"}) {
        store.Set("PlayerDataData", text);
        EXPECT_EQ(prefs.GetData(), nullptr) << text;
        EXPECT_EQ(world.Logs.Take("unreadable"), 1);
    }
    // The same text twice is kept once.
    EXPECT_EQ(store.GetString("PlayerDataBackup1"), "{\"Version\": 3, \"EnemyKil");
    EXPECT_EQ(store.GetString("PlayerDataBackup2"), "[1, 2]");
    EXPECT_FALSE(store.Has("PlayerDataBackup3"));

    store.Set("PlayerDataData", "");
    EXPECT_EQ(prefs.GetData(), nullptr);
    EXPECT_TRUE(prefs.IsEmpty());
}

/// The backend's handler against a real server on this machine.
class RemoteStorage : public testing::Test {
protected:
    RemoteStorage() {
        // Runs after the members are built, as the addresses come from the server that is already
        // there.
        _remote.Init(_server.Url("/profile/load"), _server.Url("/profile/save"), _server.Url("/profile/version"));
    }

    /// The server answers from another thread, so frames must take real time.
    bool Run(const std::function<bool()>& condition) {
        // One second more than the handler's own time-out, so that a request that times out can
        // still report its failure before the wait is given up.
        return Testing::RunInRealTime(_world, condition, RemoteStorageHandler::TimeoutSeconds + 1).Reached;
    }

    // The outer optional tells whether the callback has run, the inner one is the handler's
    // answer. Without the outer one, a failed request would look the same as one still under way.
    std::optional<int> Version() {
        std::optional<std::optional<int>> answer;
        _remote.GetVersion([&](std::optional<int> version) { answer = version; });
        EXPECT_TRUE(Run([&] { return answer.has_value(); }));
        return answer.value_or(std::nullopt);
    }

    // As in Version, the optional around the pointer tells an answer of null from no answer yet.
    std::shared_ptr<PlayerData> Download() {
        std::optional<std::shared_ptr<PlayerData>> answer;
        _remote.GetData([&](std::shared_ptr<PlayerData> data) { answer = std::move(data); });
        EXPECT_TRUE(Run([&] { return answer.has_value(); }));
        return answer.value_or(nullptr);
    }

    // The order matters: the members below take references to what the world holds, so it must be
    // built first and destroyed last. The handler also borrows the network service and so comes
    // after it.
    Testing::TestWorld _world;
    Testing::LoopbackServer _server;
    KeyValueStore& _store = _world.Get<KeyValueStore>();
    NetworkService _network{_world.Get<WebClient>(), _world.GetScheduler()};
    RemoteStorageHandler _remote{_world.Get<WebClient>(), _network, _world.Get<DeviceId>(), _store};
};

TEST_F(RemoteStorage, ReadsTheVersionAsADecimalNumber) {
    // White space around the number is allowed, but letters after it are not. 99999999999 does not
    // fit an int, whose largest value is 2147483647, and must fail instead of wrapping. A 404
    // counts as a definite answer that there is no profile, while a 500 is a failure even though
    // its body is a good number.
    const struct {
        Testing::LoopbackServer::Reply Reply;
        std::optional<int> Version;
    } cases[] = {
        {{.Body = "12"}, 12},
        {{.Body = " 12\n"}, 12},
        {{.Body = ""}, NoVersion},
        {{.Status = 404}, NoVersion},
        {{.Body = "abc"}, std::nullopt},
        {{.Body = "12abc"}, std::nullopt},
        {{.Body = "99999999999"}, std::nullopt},
        {{.Body = "7", .Status = 500}, std::nullopt},
    };
    for (const auto& [reply, version] : cases) {
        _server.Answer("/profile/version", reply);
        EXPECT_EQ(Version(), version) << reply.Body << " " << reply.Status;
        _world.Logs.TakeProblems();
        _world.Logs.Take("");
    }
    const auto requests = _server.Received("/profile/version");
    ASSERT_FALSE(requests.empty());
    // ElementsAre allows no further fields, so the device's id is all that the question carries.
    EXPECT_THAT(requests.back().Fields, ElementsAre(Pair("device_id", _world.Get<DeviceId>().Text())));
}

TEST_F(RemoteStorage, PostsExactlyTheThreeFields) {
    _server.Answer("/profile/save", {.Body = "ok"});
    std::optional<bool> saved;
    _remote.SaveData(Profile(9, 4), [&](bool succeeded) { saved = succeeded; });
    ASSERT_TRUE(Run([&] { return saved.has_value(); }));

    EXPECT_TRUE(*saved);
    const auto posts = _server.Received("/profile/save");
    // Exactly one post: a save that was answered must not be sent again.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].Method, "POST");
    EXPECT_THAT(posts[0].Fields, ElementsAre(Pair("data", JsonService::ToJson(Profile(9, 4))),
                                             Pair("device_id", _world.Get<DeviceId>().Text()), Pair("version", "9")));
}

TEST_F(RemoteStorage, DownloadsOnlyWhatReadsAsAProfile) {
    _server.Answer("/profile/load", {.Body = JsonService::ToJson(Profile(5, 11))});
    const auto profile = Download();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(std::tuple(profile->Version, profile->EnemyKilledTotal), std::tuple(5, 11));

    // The first is no JSON, the second is JSON without a profile in it, and the third has text
    // where the version's number belongs. Each is refused, and its raw text replaces the one
    // before under the single backup key.
    for (const char* garbage : {"<html>busy</html>", "{\"error\": \"unknown device\"}", "{\"Version\": \"five\"}"}) {
        _server.Answer("/profile/load", {.Body = garbage});
        EXPECT_EQ(Download(), nullptr) << garbage;
        EXPECT_EQ(_store.GetString("PlayerDataRemoteBackup"), garbage);
        EXPECT_EQ(_world.Logs.Take("unreadable"), 1);
    }
}

TEST_F(RemoteStorage, SendsNoDownloadWhileOffline) {
    _world.Get<WebClient>().AssumeReachability(Reachability::None);
    _world.RunSeconds(1.1f);
    // The server has a good profile ready, so the null below can only come from not asking, which
    // the empty list of requests confirms.
    _server.Answer("/profile/load", {.Body = JsonService::ToJson(Profile(5, 11))});

    EXPECT_EQ(Download(), nullptr);
    EXPECT_TRUE(_server.Received("/profile/load").empty());
}

TEST_F(RemoteStorage, WithoutAddressesThereIsNoServer) {
    _remote.Init({}, {}, {});
    // No address is not a failure: the answer is NoVersion, as from a server that holds nothing,
    // and not an empty optional.
    EXPECT_EQ(Version(), NoVersion);
    EXPECT_EQ(Download(), nullptr);
    std::optional<bool> saved;
    _remote.SaveData(Profile(1, 1), [&](bool succeeded) { saved = succeeded; });
    // No frame runs between the call and this line, so the callback must have come from within
    // SaveData. An optional that is still empty would not equal false.
    EXPECT_EQ(saved, false);
    EXPECT_EQ(_world.Logs.Take("empty post url"), 1);
}

// Each fault at once on all three requests: none may take longer than the time-out, or hold up a frame.
TEST_F(RemoteStorage, AServerThatMisbehavesCostsAtMostTheTimeOut) {
    const struct {
        const char* Name;
        Testing::LoopbackServer::Reply Reply;
    } faults[] = {
        {"resets", {.Misbehaviour = Fault::Reset}},
        {"answers 500", {.Body = "12", .Status = 500}},
        {"floods", {.Misbehaviour = Fault::Flood}},
        // Last, as a hung answer holds one of the server's threads until it stops.
        {"hangs", {.Misbehaviour = Fault::Hang}},
    };
    for (const auto& [name, reply] : faults) {
        for (const char* path : {"/profile/version", "/profile/load", "/profile/save"}) _server.Answer(path, reply);

        std::optional<std::optional<int>> version;
        std::optional<std::shared_ptr<PlayerData>> download;
        std::optional<bool> saved;
        _remote.GetVersion([&](std::optional<int> answer) { version = answer; });
        _remote.GetData([&](std::shared_ptr<PlayerData> answer) { download = std::move(answer); });
        _remote.SaveData(Profile(3, 3), [&](bool answer) { saved = answer; });

        // The wait is a second longer than the limit checked below, so a run that is slightly late
        // is still measured and reported with its time. The condition asks only whether each
        // callback has run, whatever it answered.
        const auto run = Testing::RunInRealTime(
            _world, [&] { return version && download && saved; }, RemoteStorageHandler::TimeoutSeconds + 2);
        // Must stop the test on failure, as the lines below dereference the three optionals.
        ASSERT_TRUE(run.Reached) << name;
        RecordProperty(fmt::format("{} seconds, longest frame", name),
                       fmt::format("{:.3f}, {:.4f}", run.Seconds, run.LongestFrameSeconds));
        // The three requests have to wait side by side: hanging one after another, they would need
        // three time-outs.
        EXPECT_LT(run.Seconds, RemoteStorageHandler::TimeoutSeconds + 1) << name;
        EXPECT_LT(run.LongestFrameSeconds, Testing::WaitingFrameSeconds) << name;
        // Not NoVersion: a caller must be able to tell a server in trouble from one without a
        // profile.
        EXPECT_EQ(*version, std::nullopt) << name;
        EXPECT_EQ(*download, nullptr) << name;
        EXPECT_FALSE(*saved) << name;
        EXPECT_GE(_world.Logs.Take("Backend request failed"), 3) << name;
    }
}

}  // namespace
}  // namespace Game
