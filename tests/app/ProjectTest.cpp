#include <gtest/gtest.h>

#include "app/ProjectInstaller.h"
#include "frame/GameConstants.h"
#include "frame/sound/SfxManager.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "frame/time/TimeService.h"
#include "frame/views/InterfaceServices.h"
#include "meta/ads/AdsService.h"
#include "meta/analytics/AnalyticsService.h"
#include "meta/profile/PlayerProfileService.h"
#include "support/platform/TestWorld.h"

namespace Game {
namespace {

TEST(Project, ComposesFromTheShippedSettingsAndLoadsTheFirstScenes) {
    Testing::TestWorld world;
    Installers::ComposeProject(world, {});
    ASSERT_TRUE(world.LoadScene(GameConstants::PrePreloaderSceneName));
    world.RunFrames(2);
    EXPECT_EQ(world.SceneName(), "PrePreLoader");

    Scope& project = world.ProjectScope();
    // The load rule has read the built-in configuration and profile: the game plays, the profile counts as loaded.
    const GameStateService& state = project.Get<GameStateService>();
    EXPECT_EQ(state.CurrentGameLoadingState().Value(), GameStateService::GameLoadingState::Playing);
    EXPECT_TRUE(state.OnGameLoaded().Value());
    EXPECT_FALSE(state.IsMenuLoaded());

    EXPECT_FALSE(project.Get<GameConstants>().HasBackend());
    EXPECT_EQ(&project.Get<IProfileLoadState>(), &project.Get<PlayerProfileService>());
    EXPECT_EQ(project.GetAll<IReset>(),
              (std::vector<IReset*>{&project.Get<TimeService>(), &project.Get<GameStateService>(),
                                    &project.Get<UserControlService>()}));
    EXPECT_EQ(project.GetAll<IPlayerDataInitializer>(),
              (std::vector<IPlayerDataInitializer*>{&project.Get<TimeService>(), &project.Get<AdsService>()}));

    bool loaded = false;
    project.Get<SceneLoadService>().LoadScene(GameConstants::LoaderSceneName, [&] {
        project.Get<SceneLoadService>().LoadScene(GameConstants::MenuSceneName, [&] { loaded = true; });
    });
    EXPECT_TRUE(world.RunUntil([&] { return loaded; }, 1));
    EXPECT_EQ(project.Get<SceneLoadService>().SceneLoaded().Value(), "Menu");
    EXPECT_TRUE(state.IsMenuLoaded());
    EXPECT_NE(world.SceneRoot().NearestScope().Find<SfxManager>(), nullptr);
}

TEST(Project, AsksTheBackendOfTheCommandLineBeforePlaying) {
    Testing::TestWorld world;
    Installers::ComposeProject(world, {.BackendUrl = "http://127.0.0.1:9"});
    EXPECT_EQ(world.ProjectScope().Get<GameConstants>().GetProfileUrl(), "http://127.0.0.1:9/profile/load");
    EXPECT_EQ(world.ProjectScope().Get<GameStateService>().CurrentGameLoadingState().Value(),
              GameStateService::GameLoadingState::Loading);
}

TEST(Project, WritesAnalyticsToTheLogOnlyWhenAsked) {
    for (bool log : {false, true}) {
        Testing::TestWorld world;
        Installers::ComposeProject(world, {.LogAnalyticsEventsToConsole = log});
        EXPECT_EQ(world.ProjectScope().GetAll<IAnalyticsHandler>().size(), log ? 5u : 4u);
    }
}

}  // namespace
}  // namespace Game
