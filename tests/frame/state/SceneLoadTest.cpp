/*
 * Loads scenes in the fully composed project and follows the loading state from the request until
 * the game is playing. SceneLoadService replaces the scene over the next frames and waits a short
 * stretch of game time, after which the callback runs and GameStateService reports Playing. The
 * tests record callbacks by name, count the changes to Playing and interrupt the sequence with a
 * second load, a pause, an unknown scene or a profile that is loaded again.
 */
#include <gtest/gtest.h>

#include "app/ProjectInstaller.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "frame/time/TimeScaleService.h"
#include "meta/profile/PlayerProfileService.h"
#include "support/game/PassedTutorial.h"
#include "support/platform/TestWorld.h"

namespace Game {
namespace {

using State = GameStateService::GameLoadingState;

/// The composed project, started in "Loader".
struct SceneLoading : testing::Test {
    // Runs as the initialiser of composed, so the services below can be fetched by reference. The
    // profile is marked as loaded before the first scene, because the menu doesn't count as loaded
    // without one.
    bool Compose() {
        ::Testing::SetTutorialAside(world);
        Installers::ComposeProject(world, {});
        world.ProjectScope().Get<PlayerProfileService>().SetPlayerDataLoaded();
        world.LoadSceneNow("Loader");
        return true;
    }

    /// Counts the state's changes to playing, and each callback by name.
    std::function<void()> Note(std::string name) {
        return [this, name] { calls += name + " "; };
    }

    Testing::TestWorld world;
    bool composed = Compose();
    PlayerProfileService& profile = world.ProjectScope().Get<PlayerProfileService>();
    SceneLoadService& scenes = world.ProjectScope().Get<SceneLoadService>();
    GameStateService& state = world.ProjectScope().Get<GameStateService>();
    TimeScaleService& time = world.ProjectScope().Get<TimeScaleService>();
    std::string calls;
    int playing = 0;
    // Declared last, since it needs state to subscribe to and playing to count in. Compose has
    // loaded its scene by then, outside this count.
    Subscription countPlaying = state.CurrentGameLoadingState().Changed().Subscribe([this](State now) {
        if (now == State::Playing) ++playing;
    });
};

TEST_F(SceneLoading, ReplacesTheSceneAndPlaysAfterAShortDelay) {
    std::vector<std::string> started;
    Subscription announced =
        scenes.OnSceneStartLoading().Subscribe([&](const std::string& name) { started.push_back(name); });
    scenes.LoadScene("Menu", Note("menu"));
    // The announcement and the Loading state come within the call itself, before a frame has run.
    EXPECT_EQ(started, std::vector<std::string>{"Menu"});
    EXPECT_EQ(state.CurrentGameLoadingState().Value(), State::Loading);

    world.RunFrames(2);
    EXPECT_EQ(world.SceneName(), "Menu");
    EXPECT_EQ(scenes.SceneLoaded().Value(), "Menu");
    // The new scene is in place, but the delay is still running, so the state stays at Loading and
    // the menu isn't reported as loaded.
    EXPECT_EQ(state.CurrentGameLoadingState().Value(), State::Loading);
    EXPECT_FALSE(state.IsMenuLoaded());

    world.RunSeconds(0.15f);
    EXPECT_EQ(calls, "menu ");
    EXPECT_EQ(state.SceneLoaded().Value(), "Menu");
    EXPECT_TRUE(state.IsMenuLoaded());
    EXPECT_TRUE(state.OnGameLoaded().Value());
}

TEST_F(SceneLoading, ALaterLoadTakesThePlaceOfOneUnderWay) {
    struct Case {
        const char* when;
        float firstRunsFor;
    };
    // With 0 the second load comes before Menu is in place; with 0.05 Menu is there and its delay
    // is still running. In both cases the first callback must be dropped and Playing reached once.
    for (const Case& test : {Case{"before the scene is replaced", 0}, Case{"during the delay", 0.05f}}) {
        SCOPED_TRACE(test.when);
        // Both cases share one fixture, so the notes of the first are cleared.
        calls.clear();
        playing = 0;
        scenes.LoadScene("Menu", Note("first"));
        world.RunSeconds(test.firstRunsFor);
        scenes.LoadScene("Studio", Note("second"));
        world.RunSeconds(0.5f);
        EXPECT_EQ(calls, "second ");
        EXPECT_EQ(playing, 1);
        EXPECT_EQ(world.SceneName(), "Studio");
    }
}

TEST_F(SceneLoading, GameTimeRunsAgainSoTheDelayEnds) {
    // Paused before the load, and paused by the old scene while the new one loads (its hero dies meanwhile).
    time.Pause();
    scenes.LoadScene("Menu", Note("menu"));
    // The load lifts the pause itself. The delay counts game time, so a pause that lasted would
    // hold the load in Loading for good.
    EXPECT_FALSE(time.IsPaused());
    // A second pause after the request has to be lifted as well, which is why the callback is
    // still expected.
    time.Pause();
    world.RunSeconds(0.5f);
    EXPECT_EQ(calls, "menu ");
    EXPECT_EQ(state.CurrentGameLoadingState().Value(), State::Playing);
}

TEST_F(SceneLoading, ALoadStartedWhenTheLastOneEndsFinishesToo) {
    // The loader hands on to the menu from its callback, and a rule may do so when the game starts playing.
    scenes.LoadScene("Loader", [this] { scenes.LoadScene("Menu", Note("menu")); });
    world.RunSeconds(0.5f);
    EXPECT_EQ(calls, "menu ");
    EXPECT_EQ(world.SceneName(), "Menu");

    // Studio reaches Playing too, so without this flag the handler would load it over and over.
    bool once = true;
    Subscription onPlaying = state.CurrentGameLoadingState().Changed().Subscribe([&](State now) {
        if (now == State::Playing && std::exchange(once, false)) scenes.LoadScene("Studio", Note("studio"));
    });
    scenes.LoadScene("Menu", Note("again"));
    world.RunSeconds(0.5f);
    // The callback of the Menu load still runs although its change to Playing has already led to
    // the next load.
    EXPECT_EQ(calls, "menu again studio ");
    EXPECT_EQ(world.SceneName(), "Studio");
    EXPECT_EQ(state.CurrentGameLoadingState().Value(), State::Playing);
}

TEST_F(SceneLoading, AnUnknownSceneLeavesTheGameWhereItIs) {
    scenes.LoadScene("Menu");
    world.RunSeconds(0.5f);
    scenes.LoadScene("Nowhere", Note("nowhere"));
    // The failed request is logged within the call. It starts no load, so the callback stays
    // silent and the state remains Playing.
    EXPECT_EQ(world.Logs.Take("no scene \"Nowhere\""), 1);
    world.RunSeconds(0.5f);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(world.SceneName(), "Menu");
    EXPECT_EQ(state.CurrentGameLoadingState().Value(), State::Playing);
    EXPECT_TRUE(state.IsMenuLoaded());
}

TEST_F(SceneLoading, TheMenuCountsAsLoadedOnlyWhilePlayingWithAProfile) {
    scenes.LoadScene("Menu");
    world.RunSeconds(0.5f);
    std::vector<bool> told;
    Subscription menu = state.OnMenuLoaded().Subscribe([&](bool loaded) { told.push_back(loaded); });
    state.SetCurrentGameState(State::Loading);
    // Setting the same state again gives no notice, so told gets one false for the two calls.
    state.SetCurrentGameState(State::Loading);
    state.SetCurrentGameState(State::Playing);
    profile.LoadProfile([](const PlayerData&) {}, true);
    // The first true is the current value, told on subscribing. Then Loading gives false, Playing
    // gives true, and loading the profile again gives false although the state is still Playing.
    EXPECT_EQ(told, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(state.OnGameLoaded().Value());

    state.Reset();
    EXPECT_EQ(state.CurrentGameLoadingState().Value(), State::None);
    // Reset clears the loading state but keeps the scene's name, as the scene itself is still
    // there.
    EXPECT_EQ(state.SceneLoaded().Value(), "Menu");
}

}  // namespace
}  // namespace Game
