/*
 * Runs the composed game in a simulated world and checks its menu: the map, the bars, the tabs,
 * the popups and the reward effects. MenuRun composes the project, waits for the save to load and
 * enters the menu. A test then clicks, drags or raises a messenger event, lets frames or seconds
 * of game time pass, and reads the scene objects and services. Time moves only when a test asks
 * for it, so a check placed straight after an action covers what happens at once, and one after
 * RunSeconds covers what is animated or deferred. The data folder is created before the game that
 * uses it, which is how one test can start the game twice over the same save.
 */
#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "frame/views/InterfaceServices.h"
#include "frame/views/UIFxService.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemModel.h"
#include "meta/player/ItemsService.h"
#include "meta/player/MissionService.h"
#include "meta/player/PlayerLevelService.h"
#include "platform/assets/Assets.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "records/GameConfig.h"
#include "support/game/MenuWorld.h"
#include "support/game/PassedTutorial.h"
#include "support/game/Taps.h"
#include "support/platform/TemporaryFolder.h"
#include "support/platform/TestWorld.h"
#include "ui/map/MissionMap.h"
#include "ui/missions/MissionPopups.h"
#include "ui/rewards/RewardViews.h"
#include "ui/screens/Screens.h"
#include "ui/widgets/Widgets.h"

namespace Game {
namespace {

using Services::Common::CurrencyService;
using Services::Common::MissionService;

/// The game as the program starts it, over a data folder that outlives it, with a bare battle scene for the first
/// land's first mission. The tutorials count as played.
struct MenuRun {
    // The order matters: the battle scene and the tutorial setting go in before the project is
    // composed, and services are asked for only afterwards. Failures are recorded with EXPECT
    // because a constructor cannot use the ASSERT macros, which return from the function; a wait
    // that fails is therefore reported while the setup carries on.
    explicit MenuRun(const std::filesystem::path& folder) : World(Settings(folder)) {
        World.GetAssets().Provide(
            "scenes/Level_Outskirts_01.json",
            R"({"name": "Level_Outskirts_01", "children": [{"name": "Screen", "extends": "ViewLayers"}]})");
        ::Testing::SetTutorialAside(World);
        Installers::ComposeProject(World, {});
        EXPECT_TRUE(World.RunUntil([&] { return Get<GameStateService>().OnGameLoaded().Value(); }));
        // A second run over the same folder already has these passes in its save, so only missing
        // ones are recorded.
        for (const char* tutorial : {"Level_Tutorial_01", "Level_Tutorial_02"}) {
            if (!Get<MissionService>().IsMissionPassed(tutorial))
                Get<MissionService>().SetMissionPassed(tutorial, 3, false);
        }
        // Comes after the passes are recorded and before the menu loads, so that the map opens
        // with Level_Outskirts_01 as the mission to play.
        Get<MissionService>().InitMissionsData();
        Go("Menu");
        World.RunSeconds(0.5f);
    }

    // Static because it runs in the initializer list, before World exists. The version given here
    // is the one the settings popup is expected to print.
    static WorldSettings Settings(const std::filesystem::path& folder) {
        WorldSettings settings = ::Testing::TestSettings();
        settings.DataFolder = folder;
        settings.AppVersion = "1.4.2";
        return settings;
    }

    template <class T>
    T& Get() {
        // The service belongs to the world's project scope, so the reference must not be kept
        // beyond this run.
        return World.ProjectScope().Get<T>();
    }

    // Loading takes frames, so this waits for two things together: the scene's name and the
    // Playing state. Waiting for the name alone could return while the game is still loading.
    void Go(std::string_view scene) {
        Get<SceneLoadService>().LoadScene(std::string(scene));
        EXPECT_TRUE(World.RunUntil([&] {
            return World.SceneName() == scene && Get<GameStateService>().CurrentGameLoadingState().Value() ==
                                                     GameStateService::GameLoadingState::Playing;
        }));
    }

    // Searches again on each call, so it gives the current map screen after a scene change. It
    // dereferences the result directly and may be called only while a map screen exists; the first
    // test waits for one after returning from battle.
    MissionStartScreen& Map() { return *World.Find<MissionStartScreen>(); }
    // The path is relative to the given root and must lead to an object with a Button.
    Button& ButtonAt(Object& root, std::string_view path) { return root.FindNamed(path)->Get<Button>(); }
    int Held(CurrencyType type) { return Get<CurrencyService>().GetCurrency(type); }

    ::Testing::TestWorld World;
};

TEST(Menu, AMissionStartedFromItsDetailsPaysStarsAndRewardsWhichTheMapAnimatesAndKeepsAfterARestart) {
    ::Testing::TemporaryFolder folder;
    {
        // The inner block bounds the first run: its world is destroyed at the closing brace, and
        // only the folder carries anything over to the second.
        MenuRun run(folder.Path());
        MissionView* node = run.Map().ViewOf("Level_Outskirts_01");
        ASSERT_NE(node, nullptr);
        ASSERT_EQ(run.Map().Views().size(), run.Get<GameConfigService>().Config().MissionsSettings.size());
        EXPECT_EQ(run.World.Find<MissionSelector>()->GetObject().Parent(), node->SelectionContainer())
            << "the marker stands on the mission to play";
        // The price on the start button is the same 5 energy that is taken further down when the
        // mission starts.
        EXPECT_EQ(run.World.SceneRoot()
                      .FindNamed("Interface/Screens/MapHolder/MapScreen/Start/Price/Amount")
                      ->Get<Label>()
                      .Text(),
                  "×5");

        // The node's tap opens its details; their button starts it.
        node->GetObject().FindNamed("Spot")->Get<Button>().Click();
        run.World.RunSeconds(0.5f);
        auto* info = run.World.Find<MissionInfoView>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetObject().FindNamed("Panel/Heading")->Get<Label>().Text(), "Main Street");
        EXPECT_EQ(info->Rows().size(), info->Data().ItemRewardDataList.size());
        // Both balances are read before the start, so the checks below compare differences and do
        // not depend on what a fresh profile holds.
        const int energy = run.Held(CurrencyType::Energy);
        const int gold = run.Held(CurrencyType::Gold);
        run.ButtonAt(info->GetObject(), "Panel/Start").Click();
        // No frame has run since the click: the energy is taken at once, before the battle scene
        // loads.
        EXPECT_EQ(run.Held(CurrencyType::Energy), energy - 5);
        ASSERT_TRUE(run.World.RunUntil([&] { return run.World.Find<MissionStartView>() != nullptr; }));
        EXPECT_EQ(run.World.SceneName(), "Level_Outskirts_01");
        run.World.RunSeconds(3.5f);
        EXPECT_EQ(run.World.Find<MissionStartView>(), nullptr) << "the intro closes itself";

        run.World.RunSeconds(40);
        // The false argument goes with a won battle here: the result below is a success with three
        // stars.
        run.Get<GameMessenger>().RaiseEvent(LevelFinishedEvent(false));
        ASSERT_TRUE(run.World.RunUntil([&] { return run.World.Find<MissionFinishView>() != nullptr; }));
        auto* result = run.World.Find<MissionFinishView>();
        EXPECT_TRUE(result->Data().IsSuccess);
        EXPECT_EQ(result->Data().StarsCount, 3);
        EXPECT_EQ(result->Rows().size(), result->Data().ItemRewardDataList.size());
        // Gives the result time to play out. The popup test below finds the Continue group fully
        // opaque after the same four seconds.
        run.World.RunSeconds(4);
        EXPECT_GT(run.Held(CurrencyType::Gold), gold) << "the result pays";
        run.ButtonAt(result->GetObject(), "Panel/Continue/Button").Click();
        ASSERT_TRUE(run.World.RunUntil([&] { return run.World.SceneName() == "Menu"; }));

        // Back on the map the pass plays: stars, the way on, the next node open and the marker flying to it.
        ASSERT_TRUE(run.World.RunUntil([&] { return run.World.Find<MissionStartScreen>() != nullptr; }));
        // Looks at the animation twice: after 0.3 s it must still be running, and after 2 s more
        // its end state is read. Checking only the end would also accept a map that jumped there
        // without animating.
        run.World.RunSeconds(0.3f);
        EXPECT_TRUE(run.Map().IsAnimating());
        run.World.RunSeconds(2);
        MissionView* passed = run.Map().ViewOf("Level_Outskirts_01");
        MissionView* next = run.Map().ViewOf("Level_Outskirts_02");
        for (const char* star : {"Spot/Stars/One/Lit", "Spot/Stars/Two/Lit", "Spot/Stars/Three/Lit"}) {
            EXPECT_EQ(passed->GetObject().FindNamed(star)->Get<Image>().Alpha(), 1) << star;
        }
        EXPECT_TRUE(passed->GetObject().FindNamed("Way/Open")->IsActive());
        EXPECT_TRUE(next->GetObject().FindNamed("Spot/Open")->IsActive());
        EXPECT_EQ(run.World.Find<MissionSelector>()->GetObject().Parent(), next->SelectionContainer());
        run.World.App().Quit();
    }

    // A new world over the same folder. What it shows of the pass can only come from what the
    // first run saved.
    MenuRun restarted(folder.Path());
    MissionView* passed = restarted.Map().ViewOf("Level_Outskirts_01");
    EXPECT_EQ(passed->StarsShown(), 3);
    EXPECT_TRUE(restarted.Map().ViewOf("Level_Outskirts_02")->GetObject().FindNamed("Spot/Open")->IsActive());
    EXPECT_EQ(restarted.World.Find<MissionSelector>()->GetObject().Parent(),
              restarted.Map().ViewOf("Level_Outskirts_02")->SelectionContainer());
    // Covers the log of the restarted world only; the first one went away with its block.
    EXPECT_THAT(restarted.World.Logs.TakeProblems(), testing::IsEmpty());
}

// In battle, Continue leads back to the menu. Here the menu is already the current scene, so the
// popup has to go away while the scene stays the same.
TEST(Menu, TheDevelopersSampleResultClosesWithItsContinueInTheMenu) {
    ::Testing::TemporaryFolder folder;
    MenuRun run(folder.Path());
    auto& input = run.Get<Input>();
    // The three keys are held together for one whole frame before they are released, so that the
    // game sees the chord while it updates.
    for (Key key : {Key::LeftControl, Key::LeftShift, Key::V}) input.PressKey(key);
    run.World.RunFrames(1);
    for (Key key : {Key::LeftControl, Key::LeftShift, Key::V}) input.ReleaseKey(key);
    run.World.RunSeconds(1);
    auto* result = run.World.Find<MissionFinishView>();
    ASSERT_NE(result, nullptr);

    ::Testing::TapOn(run.World, *result->GetObject().FindNamed("Panel/Continue/Button"));
    run.World.RunSeconds(1);
    EXPECT_EQ(run.World.Find<MissionFinishView>(), nullptr) << "no way out of the menu's own result";
    EXPECT_EQ(run.World.SceneName(), "Menu");
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

/// The menu of a fresh game, for its widgets and popups one at a time.
class MenuParts : public testing::Test {
protected:
    ::Testing::TemporaryFolder folder;
    // Members are built in order of declaration and destroyed in reverse, so the folder must stay
    // above the run: it exists before the game opens it and goes only after the game has ended.
    // Each test gets its own fixture, hence a fresh save.
    MenuRun run{folder.Path()};
    // Paths start at the root of the current scene and must exist, since the result is
    // dereferenced unchecked.
    Object& Scene(std::string_view path) { return *run.World.SceneRoot().FindNamed(path); }
    std::string TextOf(std::string_view path) { return Scene(path).Get<Label>().Text(); }
    ViewService& Views() { return run.Get<ViewService>(); }
};

TEST(MenuMap, FingersScrollTheMapNoFurtherThanTheRoadWhileItsOwnScrollsStillReachEveryNode) {
    // The training and the first two lands only: the road ends well below the top of the picture.
    ::Testing::TemporaryFolder folder;
    ::Testing::MenuWorld menu(folder.Path(),
                              {.EditConfig = [](GameConfig& config) { config.MissionsSettings.resize(8); }});
    MissionStartScreen& map = *menu.Find<MissionStartScreen>();
    // The eight settings kept by the edited config give six nodes.
    ASSERT_EQ(map.Views().size(), 6u) << "the training stands on no node";
    const Element& content = menu.At("Interface/Screens/MapHolder/MapScreen/Scroll/Content").Get<Element>();
    const Element& view = menu.At("Interface/Screens/MapHolder/MapScreen/Scroll").Get<Element>();
    // The content's height beyond the visible window, which is the furthest the map could scroll
    // if only its own size limited it.
    const float range = content.Size().y - view.Size().y;
    // How far up the road the map has scrolled: 0 shows its bottom, the last node stands 400 + 360 n up.
    const auto up = [&] { return range - content.Position().y; };
    // For six nodes this is 400 + 2160 = 2560.
    const float road = 400 + 360 * 6;
    // Keeps the test meaningful: with the road ending at least 500 below the full range, stopping
    // at the road cannot be confused with stopping at the end of the content.
    ASSERT_LT(road, range - 500);

    // Frames of a finger drawn from one point to another, lifted while still moving so that the map glides on.
    Input& input = menu.Get<Input>();
    // The extremes are updated after every frame, so a map that overshoots during a drag or glide
    // and then springs back fails too, even if it comes to rest in the right place.
    float lowest = up(), highest = up();
    const auto frame = [&] {
        menu.RunFrames(1);
        lowest = std::min(lowest, up());
        highest = std::max(highest, up());
    };
    // Makes thirteen moves, the first to the starting point itself, with a frame before each. No
    // frame runs between the last move and the release, so the finger leaves the map at speed; the
    // sixty frames after it let the glide run out.
    const auto drag = [&](Vec2 from, Vec2 to) {
        input.Press(Input::Mouse, from);
        for (int step = 0; step <= 12; ++step) {
            frame();
            input.Move(Input::Mouse, from + (to - from) * (static_cast<float>(step) / 12));
        }
        input.Release(Input::Mouse, to);
        for (int frames = 0; frames < 60; ++frames) frame();
    };
    // Each drag travels 2000 - 600 = 1400, so three make 4200, well past the road's 2560. Drawing
    // the finger towards smaller y moves up the road.
    for (int drags = 0; drags < 3; ++drags) drag({540, 2000}, {540, 600});
    EXPECT_NEAR(highest, road, 0.5f) << "up to the last node and no further";
    EXPECT_NEAR(up(), road, 0.5f);
    for (int drags = 0; drags < 3; ++drags) drag({540, 600}, {540, 2000});
    EXPECT_NEAR(lowest, 0, 0.5f) << "down to the bottom of the map and no further";
    EXPECT_NEAR(up(), 0, 0.5f);

    // Its own scrolls bring each node into view, within the same bounds.
    for (MissionView* node : {map.Views().back(), map.Views()[4], map.Views().front()}) {
        SCOPED_TRACE(node->MissionId());
        menu.Get<GameMessenger>().RaiseEvent(MissionSelectRequest(node->MissionId()));
        menu.RunSeconds(1);
        // For a node near either end, the wanted scroll may lie outside the road, so the expected
        // value is clamped to 0..2560 just as the map must clamp it.
        EXPECT_NEAR(up(), std::clamp(map.ScrollFor(*node), 0.0f, road), 0.5f);
        EXPECT_EQ(menu.Find<MissionSelector>()->GetObject().Parent(), node->SelectionContainer());
    }
}

TEST_F(MenuParts, TheBarsShowEnergyAgainstItsCapAndAFullLevelBarAtTheTop) {
    const int cap = run.Get<GameConfigService>().Config().GeneralConfig.EnergyCap;
    const int energy = run.Held(CurrencyType::Energy);
    EXPECT_EQ(TextOf("Interface/TopBar/Currencies/Energy/Amount"), fmt::format("{}/{}", energy, cap));
    // The counter is read with no frame in between, so the label has to follow the currency at
    // once.
    run.Get<CurrencyService>().AddCurrency(CurrencyType::Gold, 7);
    EXPECT_EQ(TextOf("Interface/TopBar/Currencies/Gold/Amount"), fmt::format("{}", run.Held(CurrencyType::Gold)));

    auto& bar = Scene("Interface/TopBar/Level/Bar").Get<FilledProgressBar>();
    run.Get<CurrencyService>().AddCurrency(CurrencyType::XP, 50);
    const auto& levels = run.Get<Services::Common::PlayerLevelService>();
    EXPECT_EQ(TextOf("Interface/TopBar/Level/Bar/Progress"),
              fmt::format("{}/{}", levels.CurrentLevelProgress().Value(), levels.CurrentLevelDelta().Value()));
    // Target is where the bar is heading, not what it currently shows, so it can be checked
    // without waiting.
    EXPECT_LT(bar.Target(), 1);
    // The last level has no next one to divide by: the bar stands full.
    run.Get<CurrencyService>().AddCurrency(CurrencyType::XP, 10'000'000);
    ASSERT_EQ(levels.CurrentLevelDelta().Value(), 0);
    EXPECT_EQ(bar.Target(), 1);
    EXPECT_EQ(TextOf("Interface/TopBar/Level/Bar/Progress"), "MAX");
    EXPECT_EQ(TextOf("Interface/TopBar/Level/Badge/Level"), fmt::format("{}", levels.CurrentPlayerLevel().Value()));
    // The drawn fill follows the target over time, so it is compared only after a second.
    run.World.RunSeconds(1);
    EXPECT_EQ(Scene("Interface/TopBar/Level/Bar/Well/Fill").Get<Image>().FillAmount(), 1);
}

TEST_F(MenuParts, TheUpgradeBadgeLightsForWhatCanBeBoughtAndNeverAtTheTopOfALadder) {
    auto& badge = Scene("Interface/BottomBar/Hero").Get<UpgradesCountNotificationView>();
    auto& currencies = run.Get<CurrencyService>();
    // Takes exactly the balance held, so the test starts from zero gold whatever the profile began
    // with.
    currencies.TakeCurrency(CurrencyType::Gold, currencies.GetCurrency(CurrencyType::Gold));
    run.World.RunFrames(2);
    EXPECT_FALSE(badge.IsLit());
    currencies.AddCurrency(CurrencyType::Gold, 100'000);
    EXPECT_FALSE(badge.IsLit()) << "counted a frame later";
    run.World.RunFrames(2);
    ASSERT_TRUE(badge.IsLit());

    // A hero whose flag went stale at the top of its ladder has nothing left to buy.
    for (const auto& hero : run.Get<HeroService>().HeroesList()) {
        if (hero->CurrencyEnoughToUpgrade) hero->NextHeroConfig = nullptr;
    }
    // The field above was changed directly, so one more coin gives the badge a currency change to
    // count on again. The same is done with scrap after the item is assigned.
    currencies.AddCurrency(CurrencyType::Gold, 1);
    run.World.RunFrames(2);
    EXPECT_FALSE(badge.IsLit());

    // An item counts only on a hero the player has: one in the bag does not light the badge, however cheap.
    auto& items = run.Get<ItemsService>();
    // Walks a copy of the list, because RemoveItem changes the original and would upset the
    // iteration.
    for (const auto& item : std::vector(items.ItemsList())) items.RemoveItem(item);
    std::shared_ptr<ItemModel> spare;
    for (const ItemConfig& config : run.Get<GameConfigService>().Config().ItemConfigs) {
        // Looks for the first item that has a next level, removing each one that has none, so that
        // the bag ends up holding just the spare. If no config qualifies, the assertion after the
        // loop stops the test.
        spare = items.AddNew(&config, false);
        if (spare->NextConfig()) break;
        items.RemoveItem(spare);
    }
    ASSERT_TRUE(spare && spare->NextConfig());
    currencies.AddCurrency(CurrencyType::Scrap, 100'000);
    run.World.RunFrames(2);
    // Shows that the spare is affordable, so the dark badge in the next check is due to its having
    // no hero and not to its price.
    ASSERT_TRUE(spare->CurrencyEnoughToUpgrade().Value());
    EXPECT_FALSE(badge.IsLit());
    spare->SetAssignedTo(run.Get<HeroService>().Selected().Value());
    currencies.AddCurrency(CurrencyType::Scrap, 1);
    run.World.RunFrames(2);
    EXPECT_TRUE(badge.IsLit());
}

TEST_F(MenuParts, TabsSwitchScreensAndSlideTheMasksAndTheSettingsOpenOnce) {
    // The selection is a fractional tab position: the shop is 2, and values between are passed
    // through during the slide. After 0.1 s it must be strictly between 0 and 2, and after 0.3 s
    // exactly 2.
    auto& masks = Scene("Interface/BottomBar").Get<BottomBarMaskController>();
    Scene("Interface/BottomBar/Shop").Get<Button>().Click();
    run.World.RunSeconds(0.1f);
    EXPECT_GT(masks.CurrentSelection(), 0);
    EXPECT_LT(masks.CurrentSelection(), 2) << "on its way";
    run.World.RunSeconds(0.2f);
    EXPECT_EQ(masks.CurrentSelection(), 2);
    EXPECT_FALSE(Scene("Interface/Screens/MapHolder/MapScreen").IsActive());
    EXPECT_TRUE(Scene("Interface/Screens/ShopHolder/ShopScreen").IsActive());
    // With the last of the three tabs selected, the left mask fills two thirds of the bar and the
    // right one nothing.
    EXPECT_NEAR(Scene("Interface/BottomBar/LeftMask").Get<Image>().FillAmount(), 0.6667f, 1e-3f);
    EXPECT_EQ(Scene("Interface/BottomBar/RightMask").Get<Image>().FillAmount(), 0);
    for (const char* tab : {"Map", "Hero", "Shop"}) {
        const Rect spot = Scene(fmt::format("Interface/BottomBar/{}/Tutorial", tab)).Get<Element>().ScreenRect();
        EXPECT_GT(spot.Center().x, 0) << tab << ": the tutorial points at the tab's middle";
        EXPECT_GE(spot.Size().x, 120) << tab;
    }

    Button& settings = Scene("Interface/TopBar/Settings").Get<Button>();
    // Two clicks with no time between them must still give a single popup.
    settings.Click();
    settings.Click();
    run.World.RunSeconds(0.5f);
    ASSERT_EQ(run.World.FindAll<SettingsView>().size(), 1u);
    EXPECT_EQ(run.World.Find<SettingsView>()->GetObject().FindNamed("Panel/Version")->Get<Label>().Text(),
              "版本: 1.4.2");
    // Hiding takes time as well, so the popup is given half a second to close before the button is
    // tried again.
    Views().HideAllViews();
    run.World.RunSeconds(0.5f);
    settings.Click();
    run.World.RunSeconds(0.1f);
    EXPECT_TRUE(Views().ViewActive<SettingsView>()) << "closed, the settings open again";
}

TEST(BottomBarMasks, AShorterArrayIsReportedAndReadOnlyAsFarAsItGoes) {
    ::Testing::TestWorld world;
    ::Testing::SetTutorialAside(world);
    Installers::ComposeProject(world, {});
    // The right mask has one value for three tabs, while the left has all three. The left mask's
    // path "." names the bar object itself, so its own Image is the one filled.
    Object& bar = world.SpawnJson(R"({"components": {"Canvas": {}, "Element": {}}, "children": [
        {"name": "Bar", "components": {"Element": {}, "Image": {},
          "BottomBarMaskController": {"elementsOrder": ["map", "hero", "shop"], "leftMask": ".",
                                      "leftMaskValues": [0, 0.5, 0.8], "rightMaskValues": [0.9]}}}]})");
    auto& masks = bar.FindNamed("Bar")->Get<BottomBarMaskController>();
    EXPECT_EQ(world.Logs.Take("BottomBarMaskElement parameters error. check inspector"), 1);
    // Position 2 lies beyond the single right value, so the controller must get through it without
    // reading past the array.
    masks.SetDirectPosition(2);
    masks.SetDirectPosition(0.5f);
    EXPECT_EQ(masks.CurrentSelection(), 0.5f);
    // The shortest array sets the limit, so only tab 0 counts. Its left value is 0 and, with no
    // usable neighbour, it heads for 1: halfway gives 0.5. Had the second left value, 0.5, been
    // used, the result would be 0.25.
    EXPECT_NEAR(bar.FindNamed("Bar")->Get<Image>().FillAmount(), 0.5f, 1e-5f) << "the last tab lerps towards 1";
}

TEST_F(MenuParts, PopupsBoundTheirStarsAndListTheirRewardsInRows) {
    MissionInfoViewData details;
    // An id that no mission has, so there is no price to show and the label falls back to "-".
    details.MissionId = "nowhere";
    details.Stars = 5;  // As an old profile may hold.
    details.ItemRewardDataList = {{RewardType::Currency, "Gold", 150}};
    auto* info = Views().ShowView<MissionInfoView>(details);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetObject().FindNamed("Panel/Start/Price/Amount")->Get<Label>().Text(), "-");
    // Five stars are asked for but the popup has three, so all three are lit and the surplus is
    // ignored.
    for (const char* star : {"One", "Two", "Three"}) {
        EXPECT_EQ(info->GetObject().FindNamed(fmt::format("Panel/Body/Stars/{}/Lit", star))->Get<Image>().Alpha(), 1);
    }
    EXPECT_EQ(info->Rows().front()->GetObject().FindNamed("Count")->Get<Label>().Text(), "x150");
    Views().HideAllViews();
    run.World.RunSeconds(0.5f);

    MissionFinishedData result;
    result.IsSuccess = true;
    result.StarsCount = 5;
    // Five lines with the amounts 1 to 5, more than one row of the popup takes.
    for (int line = 0; line < 5; ++line) result.ItemRewardDataList.push_back({RewardType::Currency, "Gold", line + 1});
    auto* finish = Views().ShowView<MissionFinishView>(result);
    ASSERT_NE(finish, nullptr);
    // The first row takes three rewards and the remaining two go to the second.
    EXPECT_EQ(finish->GetObject().FindNamed("Panel/Rewards/First")->ChildCount(), 3u);
    EXPECT_EQ(finish->GetObject().FindNamed("Panel/Rewards/Second")->ChildCount(), 2u);
    run.World.RunSeconds(4);
    EXPECT_TRUE(finish->GetObject().FindNamed("Panel/TextsAndStars/Stars/Three/Lit")->IsActive());
    EXPECT_EQ(finish->GetObject().FindNamed("Panel/Continue")->Get<Group>().Alpha(), 1);

    // Shown again from the pool, it starts from nothing.
    Views().HideAllViews();
    run.World.RunSeconds(0.5f);
    // StarsCount stays at 5 on purpose of this check: a defeat must show no lit star. The single
    // reward left is the first line.
    result.IsSuccess = false;
    result.ItemRewardDataList.resize(1);
    finish = Views().ShowView<MissionFinishView>(result);
    // Read before any time passes, so a star, row or heading left over from the previous showing
    // would be caught.
    EXPECT_FALSE(finish->GetObject().FindNamed("Panel/TextsAndStars/Stars/One/Lit")->IsActive());
    EXPECT_EQ(finish->Rows().size(), 1u);
    EXPECT_TRUE(finish->GetObject().FindNamed("Panel/Defeat")->IsActive());
    EXPECT_FALSE(finish->GetObject().FindNamed("Panel/Victory")->IsActive());
}

// One row is used for both kinds in turn. The item sets a rarity frame, an enlarged icon and a
// level in place of the count; the hero card after it must undo all three.
TEST_F(MenuParts, RewardRowsShowEachKindAndForgetTheLastOne) {
    const auto& config = run.Get<GameConfigService>().Config();
    const ItemConfig& item = config.ItemConfigs.front();
    auto* row = Views().GetPooledView<RewardView>();
    row->SetReward({RewardType::Item, item.Id, 1});
    EXPECT_EQ(row->GetObject().FindNamed("Count")->Get<Label>().Text(), fmt::format("级. {}", item.Level));
    EXPECT_TRUE(row->GetObject().FindNamed("Rarity")->IsActive());
    EXPECT_FLOAT_EQ(row->GetObject().FindNamed("Icon")->LocalScale().x, 1.4f);
    row->SetReward({RewardType::HeroCard, "Wisp", 2});
    EXPECT_EQ(row->GetObject().FindNamed("Count")->Get<Label>().Text(), "x2");
    EXPECT_FALSE(row->GetObject().FindNamed("Rarity")->IsActive());
    EXPECT_FLOAT_EQ(row->GetObject().FindNamed("Icon")->LocalScale().x, 1);
    EXPECT_EQ(row->GetObject().FindNamed("Icon")->Get<Image>().Sprite(), "Wisp_small_hero_icon");
    // The row was taken from the pool directly, with no popup to own it, so the test hands it back
    // itself.
    row->ReturnToPool();
}

TEST_F(MenuParts, AShowerFliesToItsCounterAndFinishesOnceEvenWithoutIcons) {
    int finished = 0;
    auto& effects = run.Get<UIFxService>();
    effects.PlayManyCurrencyShopFx(CurrencyType::Gold, 40, [&] { ++finished; });
    auto* shower = run.World.Find<RewardFxContainerView>();
    ASSERT_NE(shower, nullptr);
    ASSERT_EQ(shower->Icons().size(), 8u);
    RewardFxView* icon = shower->Icons().front();
    // By 1.35 s the first icon must have landed, while the shower still exists and the icon
    // pointer can be used. By 1.75 s the callback has run and the container is gone.
    run.World.RunSeconds(1.35f);
    // Only x and y are compared; the conversion to Vec2 drops the depth.
    const Vec3 counter = Scene("Interface/TopBar/Currencies/Gold/Icon").Position();
    EXPECT_LT(Length(Vec2(icon->GetObject().Position() - counter)), 2) << "on the gold counter";
    run.World.RunSeconds(0.4f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(run.World.Find<RewardFxContainerView>(), nullptr);

    // Four gems make a shower with no icons, which must still call back: not yet at 0.75 s, but by
    // 0.85 s.
    effects.PlayManyCurrencyShopFx(CurrencyType::Gems, 4, [&] { ++finished; });
    run.World.RunSeconds(0.75f);
    EXPECT_EQ(finished, 1);
    run.World.RunSeconds(0.1f);
    EXPECT_EQ(finished, 2) << "no icons: in and out in 0.8 s";

    // Cut short, a shower still finishes, once: hidden, or taken back with its scene.
    effects.PlayManyCurrencyShopFx(CurrencyType::Gold, 40, [&] { ++finished; });
    run.World.RunSeconds(0.2f);
    // No time passes between hiding and the check, so the callback has to run within the hide
    // itself.
    Views().HideView<RewardFxContainerView>();
    EXPECT_EQ(finished, 3);
    effects.PlayManyCurrencyShopFx(CurrencyType::Gold, 40, [&] { ++finished; });
    run.World.RunSeconds(0.2f);
    Views().HideAllViews();
    EXPECT_EQ(finished, 4);
    effects.PlayManyCurrencyShopFx(CurrencyType::Gold, 40, [&] { ++finished; });
    run.World.LoadSceneNow("Menu");
    // Longer than the 1.75 s in which a full shower ends, so a late second callback from any of
    // the interrupted ones would push the count past 5.
    run.World.RunSeconds(2);
    EXPECT_EQ(finished, 5);
}

TEST_F(MenuParts, ALevelsRewardsAreCollectedWithGetAndTheCloseIsAnnounced) {
    int closed = 0;
    std::vector<std::string> announced;
    // Collects each closing message in order, with the name of the view carried in Param.
    const Subscription listening = run.Get<GameMessenger>().Subscribe<ViewClosed>(
        [&](const ViewClosed& message) { announced.push_back(message.Param); });
    CollectRewardViewData rewards;
    rewards.Rewards = {{RewardType::Currency, "RareChestKey", 1}};
    rewards.Title = "升级!";
    Views().ShowView<CollectRewardsView>(rewards, [&] { ++closed; });
    run.World.RunSeconds(0.4f);
    auto* popup = run.World.Find<CollectRewardsView>();
    EXPECT_EQ(popup->GetObject().FindNamed("Panel/Heading")->Get<Label>().Text(), "升级!");
    EXPECT_EQ(popup->Rows().size(), 1u);
    // The click only starts the closing. The callback waits until the popup has gone, so the count
    // is still 0 here and becomes 1 after 0.4 s.
    popup->GetObject().FindNamed("Panel/Get")->Get<Button>().Click();
    EXPECT_EQ(closed, 0) << "paid once it has gone";
    run.World.RunSeconds(0.4f);
    EXPECT_EQ(closed, 1);
    // ElementsAre requires exactly this one entry, so a closing announced twice fails as well.
    EXPECT_THAT(announced, testing::ElementsAre("CollectRewardsView"));
}

}  // namespace
}  // namespace Game
