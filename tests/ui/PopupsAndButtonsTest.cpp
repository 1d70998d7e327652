/*
 * Taps, time and changed properties are played against the shared buttons, popups, toasts and
 * settings switches of a fully composed project. The fixture loads a small screen written as JSON,
 * and the tests then find objects by name, click them and move the world on with RunFrames or
 * RunSeconds. Results are read from three places: messages caught on the project's bus, callbacks
 * given to the view service, and the state of the objects themselves. Checks made straight after a
 * click or a Set, with no frame between, demand an effect at once, while those after RunSeconds
 * allow for an animation.
 */
#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "frame/registries/SoundVolumeService.h"
#include "frame/views/ViewService.h"
#include "platform/assets/Assets.h"
#include "support/game/PassedTutorial.h"
#include "support/platform/TestWorld.h"
#include "ui/buttons/EventButtons.h"
#include "ui/popups/Popups.h"

namespace Game {
namespace {

/// A condition that a test turns.
class Affordable final : public Component, public IButtonEnabler {
public:
    // Hands out the property itself by reference, so whoever asks for it can follow later changes.
    // It starts false, which is why a button that depends on it begins locked.
    const Property<bool>& GetEnabler() const override { return Enabled; }
    Property<bool> Enabled{false};
    FIELDS(Affordable, (Component));
};

class Interface : public testing::Test {
protected:
    // The order matters: the scene text must be provided before it is loaded by name, and the
    // project composed before its types and services are used. Affordable is registered here
    // because a later test names it in JSON. The returned true carries no news; it lets the whole
    // set-up run as the initializer of a member.
    bool Compose() {
        world.GetAssets().Provide("scenes/TestScreen.json", R"({"children": [
            {"name": "Screen", "extends": "ViewLayers", "children": [
              {"name": "Chest", "extends": "MainButton", "components": {"BuyChestForKeysButtonCommand": {}}},
              {"name": "Heroes", "extends": "MainButton", "children": [{"name": "Icon", "components": {"Element": {}, "Image": {}}}],
               "components": {"SelectScreenButtonCommand": {"screenId": "hero", "icon": "Icon"}}},
              {"name": "Shop", "extends": "MainButton", "children": [{"name": "Icon", "components": {"Element": {}, "Image": {}}}],
               "components": {"SelectScreenButtonCommand": {"screenId": "shop", "icon": "Icon"}}}]}]})");
        ::Testing::SetTutorialAside(world);
        Installers::ComposeProject(world, {});
        world.Types().Add<Affordable>();
        world.LoadSceneNow("TestScreen");
        world.RunFrames(1);
        return true;
    }
    // The name must exist in the loaded scene and carry a T, since the result of the search is
    // used without a fallback.
    template <class T>
    T& On(std::string_view name) {
        return world.SceneRoot().FindNamed(name)->Get<T>();
    }

    Testing::TestWorld world;
    // Members are initialized in the order they are declared, so this must stay after world and
    // before the references below, which look up services that exist only once the project is
    // composed.
    bool composed = Compose();
    ViewService& views = world.ProjectScope().Get<ViewService>();
    GameMessenger& bus = world.ProjectScope().Get<GameMessenger>();
};

TEST_F(Interface, EachTapRaisesANewRequestWithWhatWasBoundLast) {
    // Nothing carries this request out, so the test sees only what the button raises.
    std::vector<std::string> asked;
    // The handler writes into asked, which is declared first and so outlives the subscription.
    auto listening =
        bus.Subscribe<BuyChestRequest>([&](const BuyChestRequest& request) { asked.push_back(request.Param); });
    // Tapped before anything is bound, so this request goes out with an empty parameter instead of
    // being held back.
    On<Button>("Chest").Click();
    On<BuyChestForKeysButtonCommand>("Chest").Bind("RareChest");
    On<Button>("Chest").Click();
    On<Button>("Chest").Click();
    On<BuyChestForKeysButtonCommand>("Chest").Bind("EpicChest");
    On<Button>("Chest").Click();
    // Four taps give four entries. RareChest comes twice because raising a request does not use up
    // the bound value; only the next Bind replaces it.
    EXPECT_THAT(asked, testing::ElementsAre("", "RareChest", "RareChest", "EpicChest"));
}

TEST_F(Interface, TabsGrowTheirIconAtOnceOrOverHalfASecond) {
    Object& heroIcon = *world.SceneRoot().FindNamed("Heroes/Icon");
    Object& shopIcon = *world.SceneRoot().FindNamed("Shop/Icon");
    // The true asks for the change without animation, so the scale is checked with no frame run in
    // between.
    bus.RaiseEvent(SelectScreenRequest("hero", true));
    EXPECT_NEAR(heroIcon.LocalScale().x, 1.2f, 1e-5);
    EXPECT_EQ(shopIcon.LocalScale().x, 1);

    // A tap takes the animated way. At 0.25 s the icon must be strictly between 1.05 and 1.2; at
    // 0.55 s, past the half second, it has reached 1.2 and the hero's icon has shrunk back to 1.
    On<Button>("Shop").Click();
    world.RunSeconds(0.25f);
    EXPECT_GT(shopIcon.LocalScale().x, 1.05f);
    EXPECT_LT(shopIcon.LocalScale().x, 1.2f);
    world.RunSeconds(0.3f);
    EXPECT_NEAR(shopIcon.LocalScale().x, 1.2f, 1e-4);
    EXPECT_NEAR(heroIcon.LocalScale().x, 1, 1e-4);
}

TEST_F(Interface, ThePromptsAnswerComesAtOnceAndItsCloseOneHideLater) {
    std::string said;
    int closes = 0;
    // Two separate callbacks are watched: the action given with the data runs inside the click on
    // Yes, while the one given to ShowView waits until the hide is over, here within 0.4 s.
    auto* prompt = views.ShowView<PromptPopupView>(
        PromptPopupViewData("Are You Sure?", "Leave?", [&] { said += "yes "; }), [&] { ++closes; });
    world.RunSeconds(0.5f);
    prompt->GetObject().FindNamed("Yes")->Get<Button>().Click();
    EXPECT_EQ(said, "yes ");
    EXPECT_EQ(closes, 0);
    world.RunSeconds(0.4f);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(prompt->GetObject().IsActive());
}

TEST_F(Interface, TheCloseButtonHidesItsViewWithTheCloseSound) {
    int closeEvents = 0;
    auto listening = bus.Subscribe<CloseWindowEvent>([&] { ++closeEvents; });
    auto* settings = views.ShowView<SettingsView>();
    world.RunSeconds(0.5f);
    // The event has to come from the click itself, as no time passes before it is counted. The
    // view is given 0.4 s more to finish hiding.
    settings->GetObject().FindNamed("Close")->Get<Button>().Click();
    EXPECT_EQ(closeEvents, 1);
    world.RunSeconds(0.4f);
    EXPECT_FALSE(settings->GetObject().IsActive());
}

TEST_F(Interface, TheSwitchesFollowTheVolumesAndSetThem) {
    auto& volumes = world.ProjectScope().Get<SoundVolumeService>();
    world.RunFrames(2);
    // Set before the view exists, so the music switch must take the current value when it appears
    // and not only wait for a change.
    volumes.SetMusicVolume(0);
    auto* settings = views.ShowView<SettingsView>();
    world.RunFrames(2);
    ToggleController& music = settings->GetObject().FindNamed("Music")->Get<ToggleController>();
    ToggleController& sound = settings->GetObject().FindNamed("Sound")->Get<ToggleController>();
    EXPECT_FALSE(music.IsOn().Value());
    EXPECT_TRUE(sound.IsOn().Value());
    EXPECT_EQ(settings->GetObject().FindNamed("Sound/Label")->Get<Label>().Text(), "Sound");

    // The sound switch was on, so one click turns it off and must bring the effects volume to 0.
    // The next lines go the other way, from the volume to the switch.
    sound.GetObject().FindNamed("Switch")->Get<Toggle>().Click();
    EXPECT_EQ(volumes.SfxVolume().Value(), 0);
    volumes.SetMusicVolume(1);
    EXPECT_TRUE(music.IsOn().Value());
    volumes.SetSfxVolume(1);

    // A screen of switches that has gone hears no more of the volumes.
    Object& screen =
        world.SpawnJson(R"({"components": {"Element": {}, "SoundSettingsController": {"musicToggle": "Music"}},
        "children": [{"name": "Music", "extends": "SoundToggle"}]})",
                        {.Parent = world.SceneRoot().FindNamed("Screen")});
    world.RunFrames(2);
    screen.Destroy();
    world.RunFrames(1);
    // Nothing is expected afterwards: the point is that neither change reaches the destroyed
    // switches. The volume stood at 1, so going to 0 and back makes two real changes.
    volumes.SetMusicVolume(0);
    volumes.SetMusicVolume(1);
}

TEST_F(Interface, ToastsOnOneParentEachGoBackOnTheirOwn) {
    Object* popup = views.GetHolder("popup");
    TextMessageView* first = views.GetPooledView<TextMessageView>();
    first->Set("Unlock hero first");
    first->SetParent(popup);
    world.RunSeconds(1);
    TextMessageView* second = views.GetPooledView<TextMessageView>();
    second->Set("Is default item");
    second->SetParent(popup);
    // The first toast is still up when the second is asked for, so the pool has to give out
    // another view.
    EXPECT_NE(first, second);
    // The first toast is now 2.5 s old and gone, the second 1.5 s old and still up. One more
    // second brings the second to 2.5 s and ends it too.
    world.RunSeconds(1.5f);
    EXPECT_FALSE(first->GetObject().IsActive());
    EXPECT_TRUE(second->GetObject().IsActive());
    world.RunSeconds(1);
    EXPECT_FALSE(second->GetObject().IsActive());

    // A rule that knows the toast only by name shows it with its data.
    TextMessageViewData refusal;
    refusal.Text = "Get more scrap to upgrade";
    TextMessageView* third = views.ShowViewUnder<TextMessageView>(refusal, popup);
    EXPECT_EQ(third->GetObject().FindNamed("Text")->Get<Label>().Text(), "Get more scrap to upgrade");
    world.RunSeconds(2.5f);
    EXPECT_FALSE(third->GetObject().IsActive());
}

TEST_F(Interface, TheNoticeGoesByItselfInAPauseAndOnceWhenHiddenFromOutside) {
    // With the scale at 0 game time stands still, so the notice must measure its stay by unscaled
    // time. It is still up at 2.5 s and gone by 3 s.
    world.Clock().SetScale(0);
    int closes = 0;
    FullScreenTextMessageData notice;
    notice.Body = "暂无广告";
    auto* shown = views.ShowView<FullScreenTextMessageView>(notice, [&] { ++closes; });
    world.RunSeconds(2.5f);
    EXPECT_TRUE(shown->GetObject().IsActive());
    world.RunSeconds(0.5f);
    EXPECT_FALSE(shown->GetObject().IsActive());
    EXPECT_EQ(closes, 1);

    views.ShowView<FullScreenTextMessageView>(notice, [&] { ++closes; });
    world.RunSeconds(0.5f);
    // Hidden half a second into its second showing and shown again half a second later. When the
    // last check comes, the new showing is 1.5 s old but the interrupted one began 2.5 s ago, so
    // anything left running from it could cut the new one short.
    shown->Hide();
    world.RunSeconds(0.5f);
    auto* next = views.ShowView<FullScreenTextMessageView>(notice);
    EXPECT_EQ(next, shown);
    world.RunSeconds(1.5f);
    EXPECT_TRUE(next->GetObject().IsActive()) << "the hidden notice's own sequence hid it again";
    // One close from the notice that ended by itself and one from the Hide call. The third showing
    // was given no callback.
    EXPECT_EQ(closes, 2);
}

TEST_F(Interface, AButtonWithConditionsTakesTapsOnlyWhileAllHold) {
    // The conditions are named by the children that hold them, so both children must be part of
    // the same spawned object.
    Object& buy = world.SpawnJson(R"({"extends": "MainButton", "children": [
        {"name": "Gold", "components": {"Affordable": {}}}, {"name": "Gems", "components": {"Affordable": {}}}],
        "components": {"ButtonEnabler": {"conditions": ["Gold", "Gems"]}}})",
                                  {.Parent = world.SceneRoot().FindNamed("Screen")});
    world.RunFrames(1);
    Button& button = buy.Get<Button>();
    Affordable& gold = buy.FindNamed("Gold")->Get<Affordable>();
    Affordable& gems = buy.FindNamed("Gems")->Get<Affordable>();
    // The steps go through none, Gold alone, both and Gems alone; only both together unlock the
    // button. No frame runs between a Set and its check, so the button has to follow at once.
    EXPECT_FALSE(button.IsInteractable());
    gold.Enabled.Set(true);
    EXPECT_FALSE(button.IsInteractable());
    gems.Enabled.Set(true);
    EXPECT_TRUE(button.IsInteractable());
    gold.Enabled.Set(false);
    EXPECT_FALSE(button.IsInteractable());
}

}  // namespace
}  // namespace Game
