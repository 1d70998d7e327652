/*
 * Composes the whole project in a test world and checks the result: which services are bound and
 * in what order, how the scenes follow each other, when a backend is waited for and what goes to
 * analytics. The last two tests start the project twice over one data folder, because a start
 * reports on the run before it from what that run left there. The first of them also sets the wall
 * clock by hand, which makes the reported times exact.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "frame/GameConstants.h"
#include "frame/sound/SfxManager.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "frame/time/TimeService.h"
#include "frame/views/InterfaceServices.h"
#include "meta/ads/AdsService.h"
#include "meta/analytics/AnalyticsService.h"
#include "meta/config/DebugValuesService.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/ChestService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/EnergyService.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemsService.h"
#include "meta/player/PendingEventsService.h"
#include "meta/profile/GameLoadRule.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/rules/PlayerLevelUpRewardRule.h"
#include "meta/support/RealTime.h"
#include "platform/assets/Json.h"
#include "scenarios/tutorial/TutorialService.h"
#include "support/game/PassedTutorial.h"
#include "support/platform/TemporaryFolder.h"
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
    // Both lookups must give one object; a second service behind the interface would keep a load
    // state of its own.
    EXPECT_EQ(&project.Get<IProfileLoadState>(), &project.Get<PlayerProfileService>());
    // In binding order: the time, the game's state, then the player's state, the interface's control and the tutorial.
    EXPECT_EQ(project.GetAll<IReset>(),
              (std::vector<IReset*>{
                  &project.Get<TimeService>(), &project.Get<GameStateService>(), &project.Get<PendingEventsService>(),
                  &project.Get<CurrencyService>(), &project.Get<BattleSessionService>(), &project.Get<ChestService>(),
                  &project.Get<ItemsService>(), &project.Get<HeroService>(), &project.Get<UserControlService>(),
                  &project.Get<EnergyService>(), &project.Get<TutorialService>()}));
    // Like the resets above, these come back in binding order, so moving a binding in the
    // installer can break this test even though each service still works.
    const auto sections = project.GetAll<IPlayerDataInitializer>();
    ASSERT_EQ(sections.size(), 12u);  // Time, the player's state, the tutorial's progress, then advertisements.
    // Only the turning points are pinned: places 0 and 1 at the front, then 9 and 10, where the
    // player's state gives way to the tutorial. That leaves place 11 for the last section.
    EXPECT_EQ(sections[0], &project.Get<TimeService>());
    EXPECT_EQ(sections[1], &project.Get<PendingEventsService>());
    EXPECT_EQ(sections[9], &project.Get<EnergyService>());

    EXPECT_EQ(sections[10], &project.Get<TutorialService>());
    // Initialised in binding order; the load rule last, so that it starts loading once all else is ready.
    const auto initialised = [&]<class... Services>() {
        // Expands to one pointer for each type named, in that order. The cast gives the address of
        // the service's Initializable part, which can differ from that of the whole object.
        return std::vector<Initializable*>{static_cast<Initializable*>(&project.Get<Services>())...};
    };
    EXPECT_EQ(project.GetOwn<Initializable>(),
              (initialised.operator()<AnalyticsService, PlayerProfileService, DebugValuesService,
                                      PlayerLevelUpRewardRule, TutorialService, AdsService, GameLoadRule>()));

    // A player who has been through the training goes from the loader to the menu.
    ::Testing::PassTutorial(project);
    bool loaded = false;
    // The menu is asked for inside the loader's callback, so its load begins only when the loader
    // scene is in place.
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
    // Read straight after composing, with no frames run in between, so the result does not hang on
    // whether anything answers at that address. Without a backend, the first test finds the game
    // playing instead.
    EXPECT_EQ(world.ProjectScope().Get<GameStateService>().CurrentGameLoadingState().Value(),
              GameStateService::GameLoadingState::Loading);
}

TEST(Project, WritesAnalyticsToTheLogOnlyWhenAsked) {
    for (bool log : {false, true}) {
        Testing::TestWorld world;
        Installers::ComposeProject(world, {.LogAnalyticsEventsToConsole = log});
        // The handler that writes to the log comes on top of four that are bound either way.
        EXPECT_EQ(world.ProjectScope().GetAll<IAnalyticsHandler>().size(), log ? 5u : 4u);
    }
}

TEST(Project, ReportsEveryStartTheFirstOneAndHowLongTheRunBeforeLasted) {
    Testing::TemporaryFolder folder;
    const auto clock = std::make_shared<Testing::ManualWallClock>();
    WorldSettings settings = Testing::TestSettings();
    settings.DataFolder = folder.Path();
    settings.Wall = clock;
    // The two runs share the folder and the clock through the settings: the folder hands the first
    // run's traces to the second, and the clock goes on from where it stood.
    const auto startAndRun = [&](int seconds) {
        // The world ends with the lambda, so each call is one whole run from start to quit.
        Testing::TestWorld world(settings);
        Installers::ComposeProject(world, {});
        const auto& analytics = world.ProjectScope().Get<IAnalyticsService>();
        // This wait takes real time, but the manual clock stands still meanwhile, so the date
        // reported later does not depend on how long it lasts.
        ASSERT_TRUE(Testing::RunInRealTime(
                        world, [&] { return analytics.IsInitialized().Value(); }, 5)
                        .Reached);
        // The wall clock and the game's time move side by side, a second at a time: three turns
        // bring both forward by 3 seconds.
        for (int second = 0; second < seconds; ++second) {
            clock->Advance(std::chrono::seconds(1));
            world.RunSeconds(1);
        }
        // The first start has no run before it to report, and that is no fault.
        EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
    };
    startAndRun(3);
    // The hours between the runs must not count as play: the quit is still expected at 00:00:03
    // with a session of 3, not five hours later.
    clock->Advance(std::chrono::hours(5));
    startAndRun(1);

    std::vector<std::string> events;
    // Read once both worlds have ended; the journal holds one JSON object a line, with the events
    // of both runs in order.
    std::ifstream journal(folder / "analytics" / "engine.jsonl");
    for (std::string line; std::getline(journal, line);) {
        const Json json = Json::Parse(line);
        const std::string name = json.Get("event").Text();
        if (!name.starts_with("Application")) continue;
        const Json parameters = json.Get("parameters");
        // The quit event alone is kept with its details, the time and the length of the session;
        // for the others the name is enough.
        events.push_back(name == "ApplicationQuit" ? fmt::format("{} {} {}", name, parameters.Get("utc").Text(),
                                                                 parameters.Get("sessionTime").ToText())
                                                   : name);
    }
    // The first start reports itself and the first run, with no quit, as nothing ran before it.
    // The second reports itself and then the quit of the first. The second run's own quit is
    // absent, because it would take a third start to report it.
    EXPECT_THAT(events, testing::ElementsAre("ApplicationStart", "ApplicationFirstRun", "ApplicationStart",
                                             "ApplicationQuit 03/01/2025 00:00:03 3"));
}

TEST(Project, ARunEndedInItsFirstSecondStillLeavesItsSessionForTheNextStartToReport) {
    Testing::TemporaryFolder folder;
    WorldSettings settings = Testing::TestSettings();
    settings.DataFolder = folder.Path();
    for (int start = 0; start < 2; ++start) {
        Testing::TestWorld world(settings);
        Installers::ComposeProject(world, {});
        // The world ends right after this line without a frame having been run, so the first run
        // lasts less than a second. The second start must then cope with what was left in the
        // folder and log no problem.
        EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty()) << "start " << start;
    }
}

}  // namespace
}  // namespace Game
