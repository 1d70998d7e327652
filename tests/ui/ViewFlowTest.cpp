/*
 * Views are followed through their whole life: asked for by a button, shown under a holder in the
 * scene, hidden, returned to a pool and handed out again, even across scene loads. The fixture
 * provides two small scenes and subscribes to the requests their buttons raise, so a click runs
 * through the message bus to the scene loader or the view service. Tests compare pointers to see
 * whether a view was reused and count close callbacks to see that each showing ends once. The last
 * test loads the Menu scene without providing a replacement for it.
 */
#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "frame/sound/SfxManager.h"
#include "frame/state/SceneLoadService.h"
#include "frame/views/ViewService.h"
#include "meta/profile/PlayerProfileService.h"
#include "platform/assets/Assets.h"
#include "platform/canvas/CanvasSystem.h"
#include "support/game/PassedTutorial.h"
#include "support/platform/TestWorld.h"
#include "ui/buttons/EventButtons.h"
#include "ui/popups/Popups.h"

namespace Game {
namespace {

/// A scene with the view layers, the scene's sound and a button of its own.
std::string SceneWith(std::string_view button) {
    // Doubled braces are the formatter's escape for a single one; the lone {} takes the button's
    // component. Callers pass the name with its JSON quotes, so "ShowMissionInfoButtonCommand"
    // becomes the key of an empty object inside components.
    return fmt::format(R"({{
        "components": {{"MetaSceneInstaller": {{}},
                        "UiCommandSoundsInstaller": {{"uiCommandSounds": "UiCommandSounds"}}}},
        "children": [{{"name": "Screen", "extends": "ViewLayers", "children": [
            {{"name": "Button", "extends": "MainButton", "components": {{{}: {{}}}}}}]}}]}})",
                       button);
}

/// The composed project, with a battle that returns to the menu and a menu whose button opens a prompt.
class ViewFlow : public testing::Test {
protected:
    // Both scenes are provided before anything loads, and the profile is marked as loaded before
    // the first scene starts. It returns true only so that a member's initializer can call it.
    bool Compose() {
        world.GetAssets().Provide("scenes/TestBattle.json", SceneWith(R"("ReturnToMenuEventCommand")"));
        world.GetAssets().Provide("scenes/Menu.json", SceneWith(R"("ShowMissionInfoButtonCommand")"));
        ::Testing::SetTutorialAside(world);
        Installers::ComposeProject(world, {});
        world.ProjectScope().Get<PlayerProfileService>().SetPlayerDataLoaded();
        world.LoadSceneNow("TestBattle");
        return true;
    }

    // Looked up anew on every call, because each scene load replaces the button; a kept reference
    // would point into the scene that has gone.
    Button& SceneButton() { return world.SceneRoot().FindNamed("Button")->Get<Button>(); }
    Asset<SoundClip> Clip(std::string_view name) { return world.GetAssets().Load<SoundClip>(name); }
    // The source must be playing at this moment; one that merely holds the clip does not count.
    bool Hears(const Asset<SoundClip>& clip) {
        return std::ranges::any_of(world.FindAll<AudioSource>(),
                                   [&](AudioSource* source) { return source->IsPlaying() && source->Clip() == clip; });
    }

    Testing::TestWorld world;
    // Has to stand between world and the service references, since members are initialized from
    // top to bottom.
    bool composed = Compose();
    SceneLoadService& scenes = world.ProjectScope().Get<SceneLoadService>();
    ViewService& views = world.ProjectScope().Get<ViewService>();
    GameMessenger& bus = world.ProjectScope().Get<GameMessenger>();
    // The rules that carry these requests out come later; here they only do what the test needs.
    Subscription toMenu = bus.Subscribe<ShowMenuSceneRequest>([this] { scenes.LoadScene("Menu"); });
    int closed = 0;
    // The handlers use this fixture's members, so the subscriptions are declared after world and
    // are destroyed before it.
    Subscription askPrompt = bus.Subscribe<ShowMissionInfoRequest>([this] {
        views.ShowView<PromptPopupView>(PromptPopupViewData("START?", "Energy goes down by 5.", [] {}),
                                        [this] { ++closed; });
    });
};

TEST_F(ViewFlow, AButtonLoadsTheMenuWhereAPopupComesWithItsSoundGoesAndIsReusedLater) {
    SceneButton().Click();
    // Loading through the service takes a while, so the world runs until both the scene's name and
    // the service's published value say Menu. An ASSERT is used because the next click would
    // otherwise land on the battle's button.
    ASSERT_TRUE(world.RunUntil([&] { return world.SceneName() == "Menu" && scenes.SceneLoaded().Value() == "Menu"; }));
    world.RunSeconds(0.2f);

    SceneButton().Click();
    // No frame has run since the click, so the request, its handler and ShowView must all have
    // finished inside it.
    auto* prompt = world.Find<PromptPopupView>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(Hears(Clip("open")));
    EXPECT_EQ(prompt->GetObject().Parent()->Name(), "Popups");
    EXPECT_EQ(prompt->GetObject().Name(), "PromptPopupView_1");
    // At 0.1 s the popup is caught halfway: partly transparent and its panel not yet at full
    // height. By 0.5 s it is opaque.
    world.RunSeconds(0.1f);
    const float rising = prompt->MainCanvasGroup()->Alpha();
    EXPECT_GT(rising, 0);
    EXPECT_LT(rising, 1);
    EXPECT_LT(prompt->Panel()->LocalScale().y, 1);
    world.RunSeconds(0.4f);
    EXPECT_EQ(prompt->MainCanvasGroup()->Alpha(), 1);
    EXPECT_EQ(views.LastViewShown().Value(), "PromptPopupView");

    prompt->GetObject().FindNamed("No")->Get<Button>().Click();
    world.RunSeconds(0.1f);
    // The hide is still running at 0.1 s, so nothing has closed. By 0.4 s the callback has come
    // once and the view has moved from Popups to the pool.
    EXPECT_EQ(closed, 0);
    world.RunSeconds(0.3f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(prompt->GetObject().IsActive());
    EXPECT_EQ(prompt->GetObject().Parent()->Name(), "UIGlobalPool");

    world.LoadSceneNow("TestBattle");
    SceneButton().Click();
    ASSERT_TRUE(world.RunUntil([&] { return scenes.SceneLoaded().Value() == "Menu"; }));
    world.RunSeconds(0.2f);
    SceneButton().Click();
    // The same pointer comes back after two more scene changes, so the pool must not belong to any
    // one scene.
    EXPECT_EQ(world.Find<PromptPopupView>(), prompt);
    EXPECT_EQ(prompt->GetObject().Parent()->Name(), "Popups");
}

TEST_F(ViewFlow, AViewWhoseHolderGoesMidHideReturnsOnceAndClosesOnce) {
    PromptPopupView* prompt =
        views.ShowView<PromptPopupView>(PromptPopupViewData("LEAVE?", "", {}), [this] { ++closed; });
    world.RunSeconds(0.5f);
    prompt->Hide();
    world.RunSeconds(0.1f);
    world.LoadSceneNow("Menu");  // The holder goes, taking the view back before its hide has ended.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(prompt->GetObject().IsActive());
    // Long enough for the interrupted hide to have run out, had it gone on; the count must stay at
    // 1.
    world.RunSeconds(0.5f);
    EXPECT_EQ(closed, 1);

    // Both prompts are up together. Had the old view been returned twice, the pool would give the
    // same pointer for A and for B.
    PromptPopupView* first = views.ShowView<PromptPopupView>(PromptPopupViewData("A", "", {}));
    PromptPopupView* second = views.ShowView<PromptPopupView>(PromptPopupViewData("B", "", {}));
    EXPECT_EQ(first, prompt);
    EXPECT_NE(second, prompt) << "the view went into its pool twice";
}

TEST_F(ViewFlow, AHolderThatGoesTakesBackItsViewsAndLeavesAnotherHoldersIdAlone) {
    Object& first = world.SpawnJson(R"({"name": "First", "components": {"ViewHolder": {"holder": "shared"}}})");
    Object& second = world.SpawnJson(R"({"name": "Second", "components": {"ViewHolder": {"holder": "shared"}}})");
    world.RunFrames(1);
    ASSERT_EQ(views.GetHolder("shared"), &first) << "the first holder of an id keeps it";
    PromptPopupView* prompt = views.ShowView<PromptPopupView>(PromptPopupViewData("A", "", {}), {}, "popup");
    // Moves the prompt from the popup holder to the second one, so it is the holder it sits under
    // now that must give it back when destroyed.
    prompt->SetParent(&second);

    second.Destroy();
    world.RunFrames(1);
    EXPECT_FALSE(prompt->GetObject().IsActive()) << "the view went back to its pool";
    // The second holder never owned the id, so its end must not clear the first one's entry. The
    // id becomes free only when the first goes too.
    EXPECT_EQ(views.GetHolder("shared"), &first);
    first.Destroy();
    world.RunFrames(1);
    EXPECT_FALSE(views.HasHolder("shared"));
}

TEST(ShippedMenu, PlaysItsMusicAndHasItsViewLayers) {
    Testing::TestWorld world;
    ::Testing::SetTutorialAside(world);
    Installers::ComposeProject(world, {});
    world.LoadSceneNow("Menu");
    world.RunFrames(3);
    // Loading by name gives an asset to compare with what the sources play, so the check needs no
    // knowledge of which object plays the music.
    const Asset<SoundClip> music = world.GetAssets().Load<SoundClip>("menu");
    EXPECT_TRUE(std::ranges::any_of(world.FindAll<AudioSource>(), [&](AudioSource* source) {
        return source->IsPlaying() && source->Clip() == music;
    }));
    EXPECT_NE(world.ProjectScope().Get<ViewService>().GetHolder("popup"), nullptr);
}

}  // namespace
}  // namespace Game
