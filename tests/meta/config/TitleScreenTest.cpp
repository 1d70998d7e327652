/*
 * Composes the game, shows its first scene and works the title screen as a player or developer
 * would. Stored values under "autostart" and "defaultLoadSource" decide whether a countdown runs
 * and which configuration source it loads, so tests write them before calling Start. A start, by
 * button or countdown, ends in the Menu scene, unless it is interrupted or its import fails.
 * Simulated seconds drive the countdown; only the wait for a server takes real time.
 */
#include <gtest/gtest.h>

#include "app/ProjectInstaller.h"
#include "frame/state/GameStateService.h"
#include "meta/config/PreloaderConfigHandler.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/support/RealTime.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Label.h"
#include "platform/render/Renderer.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/window/Bitmap.h"
#include "platform/window/Window.h"
#include "support/game/PassedTutorial.h"
#include "support/platform/LoopbackServer.h"
#include "support/platform/PictureFolder.h"

namespace Game {
namespace {

using Fault = Testing::LoopbackServer::Fault;

/// The game as it starts: composed, then showing its first scene.
class TitleScreen : public testing::Test {
protected:
    /// A developer's build switches the debug panel on and opens the configuration controls with its tab.
    void Start(std::string backend = {}, bool developer = false) {
        ::Testing::SetTutorialAside(_world);
        // Provided before the project is composed, so that the composed game finds these settings.
        if (developer) {
            _world.GetAssets().Provide("settings/DebugSettings.json",
                                       R"({"EnableDebugPanel": true, "IgnoreTutors": true})");
        }
        Installers::ComposeProject(_world, {.BackendUrl = std::move(backend)});
        ASSERT_TRUE(_world.LoadScene("PrePreLoader"));
        _world.RunFrames(2);
        ASSERT_EQ(_world.SceneName(), "PrePreLoader");
        // The tab exists in every build but is active only for a developer; the panel behind it
        // starts closed for both. A failed ASSERT in this helper leaves only the helper, not the
        // test that called it.
        ASSERT_EQ(Named("DevTab").IsActive(), developer);
        ASSERT_FALSE(Named("Developer").IsActive());
        if (!developer) return;
        Click("DevTab");
        ASSERT_TRUE(Named("Developer").IsActive());
    }

    // Finds inactive objects too, which the checks with IsActive depend on. Throwing on a missing
    // path lets callers chain without a null check; once the scene has changed, these paths are no
    // longer there.
    Object& Named(std::string_view path) {
        Object* object = _world.SceneRoot().FindNamed(fmt::format("TitleScreen/{}", path));
        if (!object) throw std::runtime_error(fmt::format("no {}", path));
        return *object;
    }

    void Click(std::string_view path) {
        Button* button = Named(path).Find<Button>();
        // Refuses a disabled button, so each Click also checks that the player could have pressed
        // it.
        ASSERT_TRUE(button && button->IsInteractable()) << path;
        button->Click();
    }

    std::string LogText() { return Named("Log/Text").Find<Label>()->Text(); }

    Testing::TestWorld _world;
    // The store the composed game reads as well, so values set here before Start act like those
    // left by an earlier run.
    KeyValueStore& _store = _world.Get<KeyValueStore>();
};

TEST_F(TitleScreen, ShowsTheNameTheArtAndOneLargeStartButton) {
    const glm::ivec2 pixels(540, 1169);
    Window window({.Title = "Title", .Size = pixels, .Offscreen = true});
    Renderer renderer(_world);
    Start();
    _world.RunFrames(2);

    renderer.Draw(pixels);
    const Bitmap picture = renderer.Capture();
    const Testing::PictureFolder pictures;
    RecordProperty("picture", pictures.Write(picture, "TitleScreen").string());

    const auto at = [&](Vec2 screenPoint) {
        // Scales a point from the screen's own units to the picture's pixels and cuts off the
        // fraction.
        const glm::ivec2 texel(screenPoint * Vec2(pixels) / _world.Settings().ScreenSize);
        return Vec4(picture.At(texel.x, texel.y)) / 255.0f;
    };
    // The point (290, 710) lies on the button's face; high red, fairly high green and low blue
    // make it yellow to orange.
    const Vec4 button = at({540 - 250, 650 + 60});
    EXPECT_GT(button.r, 0.9f);
    EXPECT_GT(button.g, 0.6f);
    EXPECT_LT(button.b, 0.5f);
    EXPECT_FALSE(Named("Loading").IsActive());
    EXPECT_FALSE(Named("Log").IsActive());
    EXPECT_FALSE(Named("AutoStart").IsActive());
    EXPECT_EQ(Named("Developer/Header/LoadedFrom").Find<Label>()->Text(), "BuiltInAsset");

    // And what the automatic start shows over it while it counts down.
    Named("AutoStart").SetActive(true);
    _world.RunFrames(2);
    renderer.Draw(pixels);
    RecordProperty("countdown", pictures.Write(renderer.Capture(), "TitleScreenCountdown").string());
}

TEST_F(TitleScreen, StartWaitsForTheProfile) {
    Testing::LoopbackServer server;
    // The server takes the request and never answers, so the profile stays unloaded until the game
    // gives up on it.
    server.Answer("/profile/version", {.Misbehaviour = Fault::Hang});
    Start(server.Url());
    Click("Start");
    _world.RunSeconds(1);
    EXPECT_EQ(_world.SceneName(), "PrePreLoader");
    EXPECT_TRUE(Named("Loading").IsActive());

    // Giving up on the server takes real time, so simulated seconds alone would not get there.
    const auto run = Testing::RunInRealTime(
        _world, [&] { return _world.SceneName() == "Menu"; }, 7);
    ASSERT_TRUE(run.Reached);
    // The profile counts as loaded even though the server never answered; without that the start
    // would never finish.
    EXPECT_TRUE(_world.ProjectScope().Get<PlayerProfileService>().IsPlayerDataLoaded().Value());
    _world.Logs.TakeProblems();
}

TEST_F(TitleScreen, StartsByItselfAfterACountdownFromTheChosenSource) {
    _store.Set("autostart", "vkl");
    // Source 1 is the device's copy, shown as "Prefs"; without a stored choice the screen shows
    // "BuiltInAsset", and 2 is the import from the sheets.
    _store.Set("defaultLoadSource", 1);
    Start({}, true);
    EXPECT_TRUE(Named("AutoStart").IsActive());
    EXPECT_EQ(Named("AutoStart/Timer").Find<Label>()->Text(), "Автообновление и загрузка сцены через: 3");
    EXPECT_TRUE(Named("Developer/Header/AutoStartToggle").Find<Toggle>()->IsOn().Value());
    EXPECT_EQ(Named("Developer/Header/LoadedFrom").Find<Label>()->Text(), "Prefs");
    EXPECT_FALSE(Named("Developer/Device/Load").Find<Button>()->IsInteractable()) << "there is no copy to load";

    // Just over one second takes the label from 3 to 2; the 2.5 that follow make 3.55 in all, past
    // the end of the countdown. The missing copy does not stop the start.
    _world.RunSeconds(1.05f);
    EXPECT_EQ(Named("AutoStart/Timer").Find<Label>()->Text(), "Автообновление и загрузка сцены через: 2");
    _world.RunSeconds(2.5f);
    EXPECT_EQ(_world.SceneName(), "Menu");
}

TEST_F(TitleScreen, TheCountdownCanBeInterrupted) {
    _store.Set("autostart", "vkl");
    Start({}, true);
    _world.RunSeconds(1.05f);
    Click("AutoStart/Stop");
    // Longer than what was left of the countdown, so staying in the scene shows it was stopped and
    // not merely delayed.
    _world.RunSeconds(5);
    EXPECT_EQ(_world.SceneName(), "PrePreLoader");
    EXPECT_FALSE(Named("AutoStart").IsActive());
    EXPECT_TRUE(Named("Log").IsActive());
    EXPECT_EQ(LogText(), "автозагрузка прервана");

    // Switched off, the next start waits for the button.
    Named("Developer/Header/AutoStartToggle").Find<Toggle>()->Click();
    // Switching off removes the key instead of storing another value.
    EXPECT_FALSE(_store.Has("autostart"));
    // An interrupted countdown does not block the ordinary start.
    Click("Start");
    _world.RunSeconds(0.5f);
    EXPECT_EQ(_world.SceneName(), "Menu");
}

TEST_F(TitleScreen, AFailedImportStopsTheAutomaticStartAndSaysWhy) {
    _store.Set("autostart", "vkl");
    _store.Set("defaultLoadSource", 2);
    Start();
    // Long enough for the three-second countdown to end and the import to fail. The game must stay
    // on the title screen, name the source that failed and take the loading cover away, so the
    // player can still act.
    _world.RunSeconds(4);
    EXPECT_EQ(_world.SceneName(), "PrePreLoader");
    EXPECT_EQ(LogText(), "автостарт не удался GoogleSheet");
    EXPECT_FALSE(Named("Loading").IsActive());
    _world.Logs.TakeProblems();
    _world.Logs.Take("");
}

TEST_F(TitleScreen, KeepsAndRestoresTheDevicesCopy) {
    Start({}, true);
    EXPECT_FALSE(Named("Developer/Device/Load").Find<Button>()->IsInteractable());
    Click("Developer/Device/Save");
    EXPECT_TRUE(_store.Has("GameConfigData"));
    // Makes the device's copy the source for later starts, which is stored as 1.
    Click("Developer/Device/Use");
    EXPECT_EQ(_store.GetInt("defaultLoadSource"), 1);
    EXPECT_EQ(Named("Developer/Header/LoadedFrom").Find<Label>()->Text(), "Prefs");
    // Click insists on an enabled button, so this also checks that saving a copy enabled it. The
    // load is finished when the call returns, with no frame run before the next check.
    Click("Developer/Device/Load");
    EXPECT_FALSE(Named("Loading").IsActive());
}

}  // namespace
}  // namespace Game
