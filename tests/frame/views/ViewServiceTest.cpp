/*
 * Runs the view service in a composed project with a small card view and a scene that supplies the
 * layers. Showing a view takes an instance from a pool, puts it under a holder and animates it;
 * hiding animates it out and returns it to the pool. The tests follow that path through parents,
 * log lines, bus messages and the panel's scale or position after a given time. The currency
 * effects and two small interface services are checked as well.
 */
#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "frame/views/InterfaceServices.h"
#include "frame/views/UIFxService.h"
#include "frame/views/ViewService.h"
#include "platform/assets/Assets.h"
#include "platform/assets/TypeTable.h"
#include "support/platform/TestWorld.h"
#include "ui/popups/Popups.h"
#include "ui/rewards/RewardViews.h"

namespace Game {
namespace {

struct CardData : IViewData {
    // Converts implicitly from a string, and with no argument gives a card without a name.
    CardData(std::string name = {}) : Name(std::move(name)) {}
    std::string Name;
};

/// A card that goes under the effects' layer by default.
class CardView final : public ClosingViewBase, public IViewParameters<CardData> {
public:
    // A holder id, not an object's name: views with this id end up under the object "Effects".
    std::string Holder() const override { return "fx"; }
    void SetData(CardData data) override { _data = std::move(data); }
    const CardData& Data() const override { return _data; }
    FIELDS(CardView, (ClosingViewBase));

private:
    CardData _data;
};

class SceneView;  // Has no template: a view of that kind stands in a scene.

class Views : public testing::Test {
protected:
    // The template and the scene are provided before anything asks for them, and the card type is
    // added before the first card is built from its template.
    bool Compose() {
        world.GetAssets().Provide("templates/CardView.json", R"({"extends": "PopupFrame",
            "components": {"CardView": {"animation": "PopupRollIn", "MainContainer": ".", "panelRectTransform": "Panel"}}})");
        world.GetAssets().Provide("scenes/TestViews.json",
                                  R"({"children": [{"name": "Screen", "extends": "ViewLayers"}]})");
        Installers::ComposeProject(world, {});
        world.Types().Add<CardView>();
        world.LoadSceneNow("TestViews");
        return true;
    }
    // Needs a view that has a parent; neither is checked.
    std::string ParentOf(const Component* view) { return view->GetObject().Parent()->Name(); }

    Testing::TestWorld world;
    // Must stay between the world and the two services, which are taken from the project that this
    // call composes.
    bool composed = Compose();
    ViewService& views = world.ProjectScope().Get<ViewService>();
    GameMessenger& bus = world.ProjectScope().Get<GameMessenger>();
};

TEST_F(Views, TheDataFormTakesTheViewsOwnHolderAndTheBareFormThePopupLayer) {
    EXPECT_EQ(ParentOf(views.ShowView<CardView>(CardData("Ranger"))), "Effects");
    // The third argument overrides the view's own holder.
    EXPECT_EQ(ParentOf(views.ShowView<CardView>(CardData{}, {}, "settings")), "Settings");
    // Without data the card's own holder is not used, so the same type lands in another layer.
    EXPECT_EQ(ParentOf(views.ShowView<CardView>()), "Popups");
    CardView* card = views.ShowViewUnder<CardView>(CardData("Wisp"), world.SceneRoot().FindNamed("Hud"));
    EXPECT_EQ(ParentOf(card), "Hud");
    EXPECT_EQ(card->Data().Name, "Wisp");
    EXPECT_EQ(views.GetHolder("nowhere"), nullptr);
    EXPECT_EQ(world.Logs.Take("no registred holder for id:nowhere"), 1);
}

TEST_F(Views, ATypeWithoutATemplateIsAskedOfTheSceneOnce) {
    std::vector<std::string> asked;
    // Compares pointer types, because typeid cannot take a class that is only declared.
    auto listening = bus.Subscribe<ShowView>(
        [&](const ShowView& message) { asked.push_back(message.Type == typeid(SceneView*) ? "scene view" : "other"); });
    EXPECT_EQ(views.ShowView<SceneView>(CardData{}), nullptr);
    EXPECT_THAT(asked, testing::ElementsAre("scene view"));
    // The name is recorded although no instance was returned.
    EXPECT_EQ(views.LastViewShown().Value(), "SceneView");
    EXPECT_EQ(views.GetPooledView<SceneView>(), nullptr);
    EXPECT_EQ(world.Logs.Take("no template for pooled view SceneView"), 1);
}

TEST_F(Views, HidingTheLastTypeClearsItsNameAndHideAllHidesWhatIsStillUpOnce) {
    views.ShowView<CardView>(CardData{});
    auto* prompt = views.ShowView<PromptPopupView>(PromptPopupViewData("?", "", {}));
    // The card is not the last type shown, so hiding it leaves the prompt's name in place.
    views.HideView<CardView>();
    EXPECT_EQ(views.LastViewShown().Value(), "PromptPopupView");
    EXPECT_FALSE(views.ViewActive<CardView>());
    views.HideView<PromptPopupView>(false);
    // The name goes within the call, before a frame has run; the prompt itself gets half a second
    // to finish hiding.
    EXPECT_EQ(views.LastViewShown().Value(), "");
    world.RunSeconds(0.5f);
    EXPECT_FALSE(views.ViewActive<PromptPopupView>());

    int closes = 0;
    views.ShowView<PromptPopupView>(PromptPopupViewData("?", "", {}), [&] { ++closes; });
    EXPECT_TRUE(views.ViewActive<PromptPopupView>());
    // One prompt is already up, so a second show must not hand back the instance from the start of
    // the test.
    EXPECT_NE(views.ShowView<PromptPopupView>(PromptPopupViewData("?", "", {})), prompt);
    views.HideAllViews();
    // Hiding twice must not run the close callback twice.
    views.HideAllViews();
    world.RunSeconds(0.5f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(views.LastViewShown().Value(), "");
}

TEST_F(Views, AnInstantShowSticksToItsInstanceAndThePoolUndoesTheHidesShrinking) {
    // The last argument makes the show instant: full alpha before any frame has run, and a hide
    // that takes effect within the call.
    CardView* card = views.ShowView<CardView>(CardData{}, {}, {}, true);
    EXPECT_EQ(card->MainCanvasGroup()->Alpha(), 1);
    card->Hide();
    EXPECT_FALSE(card->GetObject().IsActive());
    EXPECT_EQ(views.ShowView<CardView>(), card);
    card->Hide();  // Still instant, shown by the form that does not set it.
    EXPECT_FALSE(card->GetObject().IsActive());

    // Passing false returns the same pooled card to animated shows and hides.
    views.ShowView<CardView>(CardData{}, {}, {}, false);
    world.RunSeconds(0.5f);
    card->Hide();
    world.RunSeconds(0.2f);
    // 0.2 s into the hide the panel has shrunk below 0.2. After another 0.2 s the card is back in
    // the pool with scale and alpha reset to 1, so the next user does not inherit the shrunken
    // panel.
    EXPECT_LT(card->Panel()->LocalScale().x, 0.2f);
    world.RunSeconds(0.2f);
    EXPECT_EQ(card->Panel()->LocalScale(), Vec3(1));
    EXPECT_EQ(card->MainCanvasGroup()->Alpha(), 1);
    views.ShowView<CardView>(CardData{});
    // A new show sets the animation's starting scale at once, before the first frame.
    EXPECT_EQ(card->Panel()->LocalScale(), Vec3(0.2f, 0.5f, 0.5f));
}

TEST_F(Views, ASideViewShowsAtFullAlphaAndOnlySlides) {
    // Replaces the fixture's template before a card is shown; the difference is the animation,
    // PanelSlide instead of PopupRollIn.
    world.GetAssets().Provide("templates/CardView.json", R"({"extends": "PopupFrame",
        "components": {"CardView": {"animation": "PanelSlide", "MainContainer": ".", "panelRectTransform": "Panel"}}})");
    CardView* card = views.ShowView<CardView>(CardData{});
    Element& panel = card->Panel()->Get<Element>();
    EXPECT_EQ(card->MainCanvasGroup()->Alpha(), 1);
    // The slide starts 1000 to the side, has covered more than half of that after 0.15 s and
    // stands exactly at 0 by 0.35 s.
    EXPECT_EQ(panel.Position().x, 1000);
    world.RunSeconds(0.15f);
    EXPECT_EQ(card->MainCanvasGroup()->Alpha(), 1);
    EXPECT_LT(panel.Position().x, 500);
    world.RunSeconds(0.2f);
    EXPECT_EQ(panel.Position(), Vec2(0));
}

TEST_F(Views, ViewsAnimateOnRealTimeWhileTheGameIsPaused) {
    // Stops game time, while the frames run below still carry real time.
    world.Clock().SetScale(0);
    CardView* card = views.ShowView<CardView>(CardData{});
    world.RunSeconds(0.5f);
    EXPECT_EQ(card->MainCanvasGroup()->Alpha(), 1);
}

TEST_F(Views, AHolderThatGoesTakesBackItsViewsAndItsIdEvenIfAnotherHadIt) {
    Object& other = world.NewObject("Other");
    // A taken id and an empty one are both refused.
    EXPECT_FALSE(views.RegisterHolder("popup", other));
    EXPECT_FALSE(views.RegisterHolder("", other));
    CardView* first = views.ShowView<CardView>(CardData{}, {}, "popup");
    CardView* second = views.ShowView<CardView>(CardData{}, {}, "popup");
    world.SceneRoot().FindNamed("Popups")->Destroy();
    world.RunFrames(1);
    // The cards were children of the destroyed layer, yet they live on in the pool, so these
    // pointers can still be read.
    EXPECT_EQ(ParentOf(first), "UIGlobalPool");
    EXPECT_EQ(ParentOf(second), "UIGlobalPool");
    EXPECT_EQ(views.GetHolder("popup"), nullptr);
    world.Logs.Take("no registred holder");
}

TEST_F(Views, TheCurrencyShowerCountsAFifthOfTheCoinsUpToFifteen) {
    std::vector<int> counts;
    auto listening =
        bus.Subscribe<ViewShown<RewardFxContainerView>>([&](const ViewShown<RewardFxContainerView>& shown) {
            counts.push_back(shown.Param->Data().Count);
            EXPECT_EQ(shown.Param->Data().ItemId, "Gold");
        });
    auto& effects = world.ProjectScope().Get<UIFxService>();
    // Whole division, then the cap: 4 / 5 = 0, 79 / 5 = 15, 80 / 5 = 16 cut to 15, and 500 / 5 =
    // 100 cut to 15. A count of 0 still shows the view.
    for (int coins : {4, 79, 80, 500}) effects.PlayManyCurrencyShopFx(CurrencyType::Gold, coins);
    EXPECT_THAT(counts, testing::ElementsAre(0, 15, 15, 15));
    // Without an anchor each shower flies to the middle of the screen.
    EXPECT_EQ(world.Logs.Take("no registred holder for id:Gold"), 4);

    Object& anchor = world.NewObject("Coins");
    EXPECT_FALSE(effects.RegisterFxAnchor("", anchor));
    EXPECT_TRUE(effects.RegisterFxAnchor("Gold", anchor));
    EXPECT_EQ(effects.GetFxAnchor("Gold"), &anchor);
    // Destroying the object also ends its registration, so after a frame the id is unknown again
    // and the lookup logs it.
    anchor.Destroy();
    world.RunFrames(1);
    EXPECT_EQ(effects.GetFxAnchor("Gold"), nullptr);
    EXPECT_EQ(world.Logs.Take("no registred holder for id:Gold"), 1);
}

TEST(InterfaceServices, ControlStartsOffAndScreensTellOnlyChanges) {
    UserControlService control;
    EXPECT_FALSE(control.ControlEnabled().Value());
    control.SetRayCastBlocked(true);
    // Reset is no return to the starting state: control starts off, and Reset turns it on and
    // lifts the block.
    control.Reset();
    EXPECT_TRUE(control.ControlEnabled().Value());
    EXPECT_FALSE(control.RayCastBlocked().Value());

    MenuScreensService screens;
    std::vector<std::string> told;
    // Subscribing replays the current screen, still empty here. Selecting "map" a second time
    // tells nothing.
    auto listening = screens.Selected().Subscribe([&](const std::string& id) { told.push_back(id); });
    screens.SelectScreen("map");
    screens.SelectScreen("map");
    screens.SelectScreen("shop");
    EXPECT_THAT(told, testing::ElementsAre("", "map", "shop"));
}

}  // namespace
}  // namespace Game
