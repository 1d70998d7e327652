/*
 * Runs the complete game against a local server and a temporary data folder, and checks which
 * profile it ends up with. Each test first scripts the server's answers, then starts a world and
 * runs it in real time until the loading state says Playing. What lasts between two starts is the
 * folder and the server, so starting again stands for the same device launched a second time.
 * Versions decide between the copies, so most checks compare version numbers before and after a
 * save, a reset or a restart.
 */
#include <gtest/gtest.h>

#include "app/ProjectInstaller.h"
#include "frame/messages/GameMessages.h"
#include "frame/state/GameStateService.h"
#include "frame/views/InterfaceServices.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/storage/JsonService.h"
#include "meta/support/RealTime.h"
#include "support/game/PassedTutorial.h"
#include "support/platform/LoopbackServer.h"
#include "support/platform/TemporaryFolder.h"

namespace Game {
namespace {

using LoadingState = GameStateService::GameLoadingState;
using Fault = Testing::LoopbackServer::Fault;

/// The whole game, started as the program starts it, over one data folder.
class ComposedProfile : public testing::Test {
protected:
    // Each call composes a new game over the same folder and server, so it finds what an earlier
    // run saved. The earlier world should be gone by then, which the tests see to with a scope.
    std::unique_ptr<Testing::TestWorld> Start() {
        WorldSettings settings = Testing::TestSettings();
        settings.DataFolder = _folder.Path();
        auto world = std::make_unique<Testing::TestWorld>(std::move(settings));
        ::Testing::SetTutorialAside(*world);
        Installers::ComposeProject(*world, {.BackendUrl = _server.Url()});
        return world;
    }

    static bool IsPlaying(Testing::TestWorld& world) {
        return world.ProjectScope().Get<GameStateService>().CurrentGameLoadingState().Value() == LoadingState::Playing;
    }

    static const PlayerProfileService& ProfileOf(Testing::TestWorld& world) {
        return world.ProjectScope().Get<PlayerProfileService>();
    }

    // Being members, the folder and the server outlive the worlds that the test bodies hold.
    Testing::TemporaryFolder _folder;
    Testing::LoopbackServer _server;
};

TEST_F(ComposedProfile, AVeteranOnANewDeviceGetsTheServersProfileAndKeepsItFromThenOn) {
    int quitVersion = 0;
    PlayerData veteran;
    veteran.Version = 3;
    veteran.EnemyKilledTotal = 42;
    veteran.PassedMissions = {"Tutorial_01", "Tutorial_02"};
    // This number has to agree with the Version inside the profile served below, since version and
    // data are fetched by separate requests.
    _server.Answer("/profile/version", {.Body = "3"});
    _server.Answer("/profile/load", {.Body = JsonService::ToJson(veteran)});
    _server.Answer("/profile/save", {.Body = "ok"});
    {
        const auto world = Start();
        // Composing does not load yet; the profile arrives only while frames run.
        EXPECT_FALSE(ProfileOf(*world).IsPlayerDataLoaded().Value());
        ASSERT_TRUE(Testing::RunInRealTime(
                        *world, [&] { return IsPlaying(*world); }, 6)
                        .Reached);
        EXPECT_TRUE(ProfileOf(*world).IsPlayerDataLoaded().Value());
        // The game's own rules save as the new player's state settles: the default weapon, the level check.
        EXPECT_GE(ProfileOf(*world).CurrentVersion(), 3);
        const int settled = ProfileOf(*world).CurrentVersion();
        world->RunSeconds(15.1f);
        world->App().Quit();
        // One save comes from the periodic timer, which fires at 15 s, and one from quitting. If
        // the start settled at version 5, this expects 7.
        EXPECT_EQ(ProfileOf(*world).CurrentVersion(), settled + 2);
        EXPECT_EQ(ProfileOf(*world).CurrentPlayerData().EnemyKilledTotal, 42);
        quitVersion = ProfileOf(*world).CurrentVersion();
    }

    // The server still has version 3; the device's own copy is newer.
    const auto world = Start();
    ASSERT_TRUE(Testing::RunInRealTime(
                    *world, [&] { return IsPlaying(*world); }, 6)
                    .Reached);
    // The local copy must win here: falling back to the server's version 3 would lose the saves of
    // the first run. Greater is allowed because the start may save again.
    EXPECT_GE(ProfileOf(*world).CurrentVersion(), quitVersion);
    EXPECT_EQ(ProfileOf(*world).CurrentPlayerData().PassedMissions, veteran.PassedMissions);
}

TEST_F(ComposedProfile, TheDevelopersResetStartsANewGameEverywhereAndOpensTheMap) {
    PlayerData veteran;
    veteran.Version = 8;
    veteran.EnemyKilledTotal = 42;
    _server.Answer("/profile/version", {.Body = "8"});
    _server.Answer("/profile/load", {.Body = JsonService::ToJson(veteran)});
    _server.Answer("/profile/save", {.Body = "ok"});
    const auto world = Start();
    ASSERT_TRUE(Testing::RunInRealTime(
                    *world, [&] { return IsPlaying(*world); }, 6)
                    .Reached);
    // Leaves the menu first, so that the reset can be seen to bring the player back to it and to
    // select the map.
    world->LoadSceneNow("PrePreLoader");
    MenuScreensService& screens = world->ProjectScope().Get<MenuScreensService>();
    EXPECT_EQ(screens.Selected().Value(), "");

    // The handler does its work inside this call. No frame runs before the next two checks, so the
    // new profile must already be saved as version 1 while the loading is still to come.
    world->ProjectScope().Get<GameMessenger>().RaiseEvent(ResetGameDebug());
    EXPECT_FALSE(ProfileOf(*world).IsPlayerDataLoaded().Value());
    EXPECT_EQ(ProfileOf(*world).CurrentVersion(), 1) << "saved at once, before the menu is in";
    ASSERT_TRUE(Testing::RunInRealTime(
                    *world, [&] { return ProfileOf(*world).IsPlayerDataLoaded().Value(); }, 10)
                    .Reached);
    EXPECT_EQ(world->SceneName(), "Menu");
    EXPECT_EQ(screens.Selected().Value(), "map");
    EXPECT_EQ(ProfileOf(*world).CurrentPlayerData().EnemyKilledTotal, 0);

    // The rules of the start may have sent saves of their own; the reset's is the new game's first version.
    const auto resetSent = [&] {
        // Looks through all the posts and not just the last, as later saves carry higher versions.
        // The server still reports version 8, so this also shows that the reset's upload is not
        // held back by a newer copy there.
        const auto posts = _server.Received("/profile/save");
        return std::ranges::any_of(posts, [](const auto& post) {
            const auto version = post.Fields.find("version");
            return version != post.Fields.end() && version->second == "1";
        });
    };
    EXPECT_TRUE(Testing::RunInRealTime(*world, resetSent, 10).Reached);
}

TEST_F(ComposedProfile, AHangingServerDelaysTheStartByTheTimeOutAndNoFrameMore) {
    _server.Answer("/profile/version", {.Misbehaviour = Fault::Hang});
    const auto world = Start();
    // The limit of 7 s lies above the longest time accepted below, so a start that is merely late
    // still yields a measured time.
    const auto run = Testing::RunInRealTime(
        *world, [&] { return IsPlaying(*world); }, 7);
    ASSERT_TRUE(run.Reached);
    RecordProperty("seconds to playing, longest frame",
                   fmt::format("{:.3f}, {:.4f}", run.Seconds, run.LongestFrameSeconds));
    // The lower bound proves that the game did wait for the server, the upper one that it gave up
    // in time. The longest frame shows that the wait did not block the game loop.
    EXPECT_GT(run.Seconds, 4.5);
    EXPECT_LT(run.Seconds, 6);
    EXPECT_LT(run.LongestFrameSeconds, Testing::WaitingFrameSeconds);
    // With no answer from the server and an empty folder, only the default profile is left.
    EXPECT_TRUE(ProfileOf(*world).CurrentPlayerData().PassedMissions.empty()) << "a new player's profile";
    EXPECT_EQ(ProfileOf(*world).CurrentPlayerData().RewardedPlayerLevels, std::vector<int>{1});
}

}  // namespace
}  // namespace Game
