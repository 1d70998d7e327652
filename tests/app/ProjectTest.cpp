#include <gtest/gtest.h>

#include "app/ProjectInstaller.h"
#include "frame/GameConstants.h"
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
    Installers::ComposeProject(world, {.BackendUrl = "http://backend.test"});
    ASSERT_TRUE(world.LoadScene(GameConstants::PrePreloaderSceneName));
    world.RunFrames(2);
    EXPECT_EQ(world.SceneName(), "PrePreLoader");

    Scope& project = world.ProjectScope();
    EXPECT_EQ(project.Get<GameConstants>().GetProfileUrl(), "http://backend.test/profile/load");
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
