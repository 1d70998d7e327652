/*
 * Plays the game from mission start to payout in a test world, then starts a second game over the
 * same data folder and reads back what it finds there. Each GameRun waits for loading and enters
 * the menu before its constructor returns, so a test body begins in a playable state. Requests go
 * in as bus messages; results are read from the probed views and from the services. The folder is
 * what links two runs, so the first run sits in a block of its own and is destroyed before the
 * second is built.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ViewProbe.h"
#include "frame/GameConstants.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "meta/player/PlayerWorld.h"
#include "support/platform/TemporaryFolder.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;
using LoadingState = GameStateService::GameLoadingState;

/// The game as the program starts it, over a data folder that outlives it, with battle scenes standing in for the
/// levels.
struct GameRun {
    // World, Player and Views are already built when this body runs. The checks are EXPECT because
    // ASSERT returns from its function, which a constructor does not allow.
    explicit GameRun(const std::filesystem::path& folder) : World(Settings(folder)) {
        // Doubled braces are how fmt writes a literal one, so the first asset reads {"name":
        // "Level_Tutorial_01"}.
        for (const char* scene : {"Level_Tutorial_01", "Level_Outskirts_01"})
            World.GetAssets().Provide(fmt::format("scenes/{}.json", scene), fmt::format(R"({{"name": "{}"}})", scene));
        EXPECT_TRUE(World.RunUntil([&] { return Player.Get<GameStateService>().OnGameLoaded().Value(); }));
        LoadScene(GameConstants::MenuSceneName);
    }
    ~GameRun() { World.Logs.Take("No template \""); }

    // Static because it is called to build World, before any member of the run exists.
    static WorldSettings Settings(const std::filesystem::path& folder) {
        WorldSettings settings = ::Testing::TestSettings();
        settings.DataFolder = folder;
        return settings;
    }

    // Waits for the name and the state together: when the scene asked for is already the current
    // one, the name alone matches from the start.
    void LoadScene(std::string_view name) {
        Player.Get<SceneLoadService>().LoadScene(std::string(name));
        EXPECT_TRUE(World.RunUntil([&] {
            return World.SceneName() == name &&
                   Player.Get<GameStateService>().CurrentGameLoadingState().Value() == LoadingState::Playing;
        }));
    }

    int Held(CurrencyType type) { return Player.Get<CurrencyService>().GetCurrency(type); }

    ::Testing::TestWorld World;
    // Holds a pointer to World, so World has to stay declared above it, to be built first and
    // destroyed last.
    PlayerWorld Player{nullptr, &World};
    ViewProbe Views{Player.Bus()};
};

TEST(MissionFlow, AStartTakesEnergyAFinishPaysAndTheMapKeepsItAcrossARestart) {
    ::Testing::TemporaryFolder folder;
    {
        GameRun run(folder.Path());
        GameMessenger& bus = run.Player.Bus();
        const int energy = run.Held(CurrencyType::Energy);
        const int gold = run.Held(CurrencyType::Gold);

        // The energy is checked with no frame run in between, so the price of 5 must be taken
        // while the event is being raised.
        bus.RaiseEvent(StartMissionRequest("Level_Outskirts_01"));
        EXPECT_EQ(run.Held(CurrencyType::Energy), energy - 5);
        ASSERT_TRUE(run.World.RunUntil([&] { return run.Views.Count<MissionStartView>() == 1; }));
        EXPECT_EQ(run.World.SceneName(), "Level_Outskirts_01");
        const auto intro = run.Views.All<MissionStartView, MissionStartViewData>();
        EXPECT_EQ(intro[0].MissionsSettings->Id, "Level_Outskirts_01");
        run.Views.Close<MissionStartView>();

        run.Player.Get<BattleSessionService>().AddCurrencyBuffer(CurrencyType::Gold, 33);
        run.World.RunSeconds(50);
        // The event carrying false comes first and is the one that counts, yet the result expected
        // below is a success: the flag does not mean "won".
        bus.RaiseEvent(LevelFinishedEvent(false));
        bus.RaiseEvent(LevelFinishedEvent(true));
        EXPECT_EQ(run.Held(CurrencyType::Gold), gold) << "nothing before the run-on is over";
        run.World.RunSeconds(1);

        const auto results = run.Views.All<MissionFinishView, MissionFinishedData>();
        ASSERT_EQ(results.size(), 1u) << "a second finish counts for nothing";
        EXPECT_TRUE(results[0].IsSuccess);
        EXPECT_EQ(results[0].StarsCount, 3);
        EXPECT_EQ(results[0].MissionName, "Main Street");
        // The 33 is the amount buffered during the battle, paid on top of the mission's 250.
        EXPECT_EQ(run.Held(CurrencyType::Gold), gold + 250 + 33);
        EXPECT_EQ(run.Held(CurrencyType::XP), 150);
        EXPECT_EQ(run.Player.Get<HeroService>().GetHeroById("Ranger")->CardsTotal, 2);
        EXPECT_TRUE(run.Player.Get<BattleSessionService>().StashedRewards().empty());
        EXPECT_FALSE(run.Player.Get<MissionService>().IsMissionPassed("Level_Outskirts_01")) << "the map shows it";

        std::vector<int> animated;
        // The callback writes to the vector by reference, so the vector is declared before the
        // subscription and outlives it.
        const Subscription watching = run.Player.Get<MissionService>().MissionStatusChanged().Subscribe(
            [&](const MissionService::MissionStarsData& data) { animated.push_back(data.Stars); });
        bus.RaiseEvent(ShowMenuSceneRequest());
        run.LoadScene(GameConstants::MenuSceneName);
        EXPECT_THAT(animated, ElementsAre(3)) << "the map, once shown, applies the pass";
        bus.RaiseEvent(MissionsViewShownEvent());
        EXPECT_THAT(animated, ElementsAre(3)) << "a pass is shown once";
        run.World.App().Quit();
    }

    GameRun restarted(folder.Path());
    auto& missions = restarted.Player.Get<MissionService>();
    EXPECT_TRUE(missions.IsMissionPassed("Level_Outskirts_01"));
    EXPECT_EQ(missions.GetMissionStars("Level_Outskirts_01"), 3);
    EXPECT_TRUE(missions.IsMissionEnabled("Level_Outskirts_02"));
    EXPECT_EQ(restarted.Held(CurrencyType::XP), 150);
    // 250 + 33, an absolute figure, which holds because a new profile starts with no gold.
    EXPECT_EQ(restarted.Held(CurrencyType::Gold), 283);
    EXPECT_EQ(restarted.Player.Get<HeroService>().GetHeroById("Ranger")->CardsTotal, 2);
    EXPECT_EQ(restarted.Player.Get<PlayerLevelService>().CurrentPlayerLevel().Value(), 2);
    EXPECT_TRUE(restarted.Player.Get<PendingEventsService>().PendingEvents.empty() == false)
        << "level 2's reward waits for the menu";
}

TEST(EnergyOverAClosedGame, RefillsByTheWallClock) {
    using namespace std::chrono_literals;
    ::Testing::TemporaryFolder folder;
    {
        GameRun run(folder.Path());
        run.World.RunSeconds(1.5f);
        run.Player.Get<CurrencyService>().SetCurrency(CurrencyType::Energy, 10);
        run.World.App().Quit();
    }
    GameRun later(folder.Path());
    // Half an hour with the game closed: six steps of five.
    later.Player.Wall().Advance(30min);
    later.World.RunSeconds(1.5f);
    // 10 left at closing, plus 6 steps of 5.
    EXPECT_EQ(later.Held(CurrencyType::Energy), 40);
    // Thirty minutes are 1800 seconds, exactly six steps of 300, so no part of a step is left over
    // and the timer shows a full one.
    EXPECT_EQ(later.Player.Get<EnergyService>().RestoreTimer().Value(), 300s);
}

}  // namespace
}  // namespace Game::Testing
