#include <gmock/gmock.h>

#include "frame/tutorial/ITutorialProgress.h"
#include "frame/views/UIFxService.h"
#include "frame/views/ViewService.h"
#include "meta/player/CurrencyService.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/scene/Object.h"
#include "platform/services/AdMediation.h"
#include "records/GameConfig.h"
#include "support/game/MenuWorld.h"
#include "support/platform/TemporaryFolder.h"
#include "ui/chests/ChestViews.h"
#include "ui/popups/Popups.h"
#include "ui/rewards/RewardViews.h"
#include "ui/shop/ShopViews.h"

namespace Game {
namespace {

using ::Testing::MenuWorld;

/// The cell of that offer on the shop screen or in the mini-shop, scrolled into sight; none when it is not shown.
ShopItemView* Cell(MenuWorld& world, std::string_view offer) {
    // The first cell with that id wins, so an offer shown twice yields the earlier one in the
    // order of the search.
    for (ShopItemView* cell : world.FindAll<ShopItemView>()) {
        if (cell->Id() != offer) continue;
        // A cell that cannot be brought into sight fails the test by its offer's name, yet is
        // still returned so that the test goes on.
        EXPECT_TRUE(world.Reveal(cell->GetObject())) << offer;
        return cell;
    }
    return nullptr;
}

// A part that the cell does not have counts as not shown, just like an inactive one. A false
// answer therefore does not prove that the name is right; check the same name for true somewhere
// as well.
bool Shows(ShopItemView& cell, std::string_view part) {
    const Object* found = cell.GetObject().FindNamed(part);
    return found && found->IsActive();
}

/// The toasts on screen.
std::vector<std::string> Toasts(MenuWorld& world) {
    std::vector<std::string> texts;
    for (TextMessageView* toast : world.FindAll<TextMessageView>()) {
        // Relies on each toast having a label at this path; the lookup is not checked for null.
        texts.push_back(toast->GetObject().FindNamed("Pill/Text")->Get<Label>().Text());
    }
    return texts;
}

/// Taps through an open chest until it has gone.
void OpenThrough(MenuWorld& world) {
    // The limit of 40 rounds, 24 seconds of game time, ends the loop for a chest that does not
    // close. The caller has to check afterwards that the view is gone.
    for (int tap = 0; tap < 40 && world.Find<ChestOpenView>(); ++tap) {
        world.RunSeconds(0.6f);
        // Looked up again, since the chest may have closed during the 0.6 seconds just run.
        if (auto* chest = world.Find<ChestOpenView>())
            world.Tap(chest->GetObject().FindNamed("Next")->Get<Element>().GetObject());
    }
    world.RunSeconds(0.5f);
}

// The sections share one profile and build on each other: the amounts left by one are the start of
// the next, and the last values go into the check after the restart.
TEST(Shop, SellsForGemsForAKeyAndForAVideoOncePerTapAndKeepsItAllAfterARestart) {
    ::Testing::TemporaryFolder folder;
    // Declared outside the block because they are compared again after the first world has been
    // destroyed.
    int gems = 0, gold = 0, scrap = 0;
    {
        MenuWorld world(folder.Path());
        world.Give(CurrencyType::Gems, 100);
        world.OpenTab("shop");
        // Read after the gift, so the 100 gems are already part of the starting amount.
        gems = world.Held(CurrencyType::Gems);
        gold = world.Held(CurrencyType::Gold);

        // Gold for gems: a double tap buys once, and the gold comes with its shower.
        ShopItemView* pack = Cell(world, "gold_medium");
        ASSERT_NE(pack, nullptr);
        EXPECT_TRUE(Shows(*pack, "Price"));
        EXPECT_EQ(pack->GetObject().FindNamed("Price/Text")->Get<Label>().Text(), "×45");
        world.Tap(pack->GetObject());
        world.Tap(pack->GetObject());
        // The gift of 100 would cover two packs at 45 each, so the second tap is not refused for
        // want of gems. The price is gone at once, while the gold is checked after the shower.
        EXPECT_EQ(world.Held(CurrencyType::Gems), gems - 45);
        world.RunSeconds(3);
        EXPECT_EQ(world.Held(CurrencyType::Gold), gold + 1000);

        // A chest for its key: it opens before the player and pays what it holds.
        world.Give(CurrencyType::EpicChestKey, 1);
        // The new key is given while the shop is open; a frame passes before the cell's count and
        // badge are read.
        world.RunFrames(1);
        ShopItemView* chest = Cell(world, "epic_chest");
        ASSERT_NE(chest, nullptr);
        // One key held at a price of one key makes one purchase.
        EXPECT_EQ(chest->CanBuyCount(), 1);
        EXPECT_TRUE(Shows(*chest, "Badge"));
        // The strip under the heading holds the keys against each chest of the player's level.
        std::vector<std::string> strip;
        for (ChestShopView* held : world.Find<ShopScreen>()->Cells()) {
            strip.push_back(held->GetObject().FindNamed("Price/Amount")->Get<Label>().Text());
        }
        // One text for each chest, held against needed: the key just given shows in the middle
        // one, and the chests on either side have none.
        EXPECT_THAT(strip, testing::ElementsAre("0/1", "1/1", "0/1"));
        scrap = world.Held(CurrencyType::Scrap);
        world.Tap(chest->GetObject());
        // The view must be there before more time is run, and the key is already spent by then,
        // before the chest has paid anything.
        ASSERT_NE(world.Find<ChestOpenView>(), nullptr);
        EXPECT_EQ(world.Held(CurrencyType::EpicChestKey), 0);
        OpenThrough(world);
        EXPECT_EQ(world.Find<ChestOpenView>(), nullptr);
        EXPECT_EQ(world.Held(CurrencyType::Scrap), scrap + 45) << "the chest's sure scrap";
        // Kept for the comparison after the restart; nothing later in this test buys or spends
        // scrap.
        scrap = world.Held(CurrencyType::Scrap);
        EXPECT_FALSE(Shows(*chest, "Badge"));

        // Gems for a video: the second tap while it plays changes nothing; then the offer waits, and says so.
        gems = world.Held(CurrencyType::Gems);
        ShopItemView* free = Cell(world, "gems_small");
        ASSERT_NE(free, nullptr);
        EXPECT_TRUE(Shows(*free, "Video"));
        world.Tap(free->GetObject());
        // Long enough for the video to be running, too short for it to be over, so the next tap
        // falls in the middle of it.
        world.RunSeconds(0.7f);
        world.Tap(free->GetObject());
        world.RunSeconds(6);
        // One reward of 5; had the second tap counted as well, it would be 10.
        EXPECT_EQ(world.Held(CurrencyType::Gems), gems + 5);
        EXPECT_FALSE(Shows(*free, "Video"));
        EXPECT_TRUE(Shows(*free, "VideoLater"));
        EXPECT_TRUE(Shows(*free, "Timer"));
        // Compared by its beginning, since the rest of the countdown goes on changing.
        EXPECT_THAT(free->GetObject().FindNamed("Timer/Text")->Get<Label>().Text(),
                    testing::StartsWith("倒计时:  1h 0m"));
        world.Tap(free->GetObject());
        EXPECT_THAT(Toasts(world), testing::ElementsAre("Free again in 1h 0m"));
        EXPECT_EQ(world.Held(CurrencyType::Gems), gems + 5);

        // Too few gems: nothing is taken, and a toast says what is short.
        world.Give(CurrencyType::Gems, -world.Held(CurrencyType::Gems));
        // Lets the toast of the waiting offer leave first, because the next check accepts exactly
        // one toast on screen.
        world.RunSeconds(2.5f);
        gold = world.Held(CurrencyType::Gold);
        world.Tap(Cell(world, "gold_large")->GetObject());
        EXPECT_THAT(Toasts(world), testing::ElementsAre("Not enough Gems"));
        // As long as the bought gold took to arrive above, so gold paid by mistake would show by
        // now.
        world.RunSeconds(3);
        EXPECT_EQ(world.Held(CurrencyType::Gold), gold);
        world.Quit();
    }

    // Built on the same folder after the first world has quit and gone, so these balances come
    // from what that world saved.
    MenuWorld restarted(folder.Path());
    restarted.OpenTab("shop");
    EXPECT_EQ(restarted.Held(CurrencyType::Gems), 0);
    EXPECT_EQ(restarted.Held(CurrencyType::Gold), gold);
    EXPECT_EQ(restarted.Held(CurrencyType::Scrap), scrap);
    EXPECT_EQ(restarted.Held(CurrencyType::EpicChestKey), 0);
    // The cells of the first world went with it, so the offer has to be found anew.
    ShopItemView* free = Cell(restarted, "gems_small");
    ASSERT_NE(free, nullptr);
    EXPECT_TRUE(Shows(*free, "VideoLater")) << "the wait for the next video outlives the game";
}

TEST(Shop, BoughtScrapFliesToItsOwnHeadingForWantOfAPill) {
    ::Testing::TemporaryFolder folder;
    MenuWorld world(folder.Path());
    world.Give(CurrencyType::Gems, 100);
    world.OpenTab("shop");
    const int scrap = world.Held(CurrencyType::Scrap);
    ShopItemView* pack = Cell(world, "scrap_medium");
    ASSERT_NE(pack, nullptr);
    world.Tap(pack->GetObject());
    world.RunSeconds(3);
    // The scrap is checked after the same three seconds as the gold, when its flight is over.
    EXPECT_EQ(world.Held(CurrencyType::Scrap), scrap + 100);
    // Compares the objects themselves: the anchor must be the title in the scene, not merely
    // something at the same place.
    EXPECT_EQ(world.Get<UIFxService>().GetFxAnchor("Scrap"), world.SceneRoot().FindNamed("Scrap/Title"));
}

TEST(Shop, AMissionWithoutEnergyOpensTheEnergyPageWhichRefillsIt) {
    ::Testing::TemporaryFolder folder;
    // Adds a bare level scene to the assets, so that the mission has something to load once it may
    // start.
    MenuWorld world(folder.Path(),
                    {.Assets = {{"scenes/Level_Outskirts_01.json",
                                 R"({"name": "Level_Outskirts_01", "children": [{"extends": "ViewLayers"}]})"}}});
    // Once the first refill since the profile was made has come.
    world.RunSeconds(1.5f);
    // Emptied after that refill; done before it, the refill would put Energy back and the mission
    // could start.
    world.Give(CurrencyType::Energy, -world.Held(CurrencyType::Energy));
    // Enough for the refill, which costs 25.
    world.Give(CurrencyType::Gems, 30);
    const int gems = world.Held(CurrencyType::Gems);
    world.RunFrames(2);
    world.Tap("Interface/Screens/MapHolder/MapScreen/Start");
    world.RunSeconds(0.5f);
    auto* page = world.Find<MiniShopPopupView>();
    ASSERT_NE(page, nullptr);
    // The tap on Start opened the page instead of loading the level.
    EXPECT_EQ(world.SceneName(), "Menu");
    EXPECT_TRUE(page->GetObject().FindNamed("Panel/Officer")->IsActive());
    EXPECT_EQ(page->GetObject().FindNamed("Panel/Officer/Bubble/Text")->Get<Label>().Text(), "Not enough Energy..");
    EXPECT_THAT(page->GetObject().FindNamed("Panel/Body/Timer")->Get<Label>().Text(), testing::StartsWith("+5 在 "));
    EXPECT_FALSE(page->GetObject().FindNamed("Panel/Body/Full")->IsActive());
    ASSERT_EQ(page->Cells().size(), 3u);

    world.Tap(Cell(world, "energy_medium")->GetObject());
    world.RunSeconds(3);
    // An absolute amount, since the balance was brought to zero above.
    EXPECT_EQ(world.Held(CurrencyType::Energy), 60);
    EXPECT_EQ(world.Held(CurrencyType::Gems), gems - 25);
    // The page stays open after the purchase, so the pointer found earlier still holds; Full and
    // Timer have changed places.
    EXPECT_TRUE(page->GetObject().FindNamed("Panel/Body/Full")->IsActive());
    EXPECT_FALSE(page->GetObject().FindNamed("Panel/Body/Timer")->IsActive());

    // A tap beside the panel closes it; the mission starts now.
    ::Testing::TapAt(world, {540, 150});
    world.RunSeconds(0.5f);
    EXPECT_EQ(world.Find<MiniShopPopupView>(), nullptr);
    world.Tap("Interface/Screens/MapHolder/MapScreen/Start");
    // Loading takes a number of frames that the test does not fix, so it waits for the scene's
    // name.
    EXPECT_TRUE(world.RunUntil([&] { return world.SceneName() == "Level_Outskirts_01"; }));
}

TEST(Shop, ANewLevelsRewardIsCollectedWithItsButton) {
    ::Testing::TemporaryFolder folder;
    MenuWorld world(folder.Path());
    // Read before the XP is given, so that both the check before collecting and the one after it
    // count from the same number.
    const int keys = world.Held(CurrencyType::RareChestKey);
    world.Give(CurrencyType::XP, 100);
    ASSERT_TRUE(world.RunUntil([&] { return world.Find<CollectRewardsView>() != nullptr; }));
    world.RunSeconds(0.5f);
    EXPECT_EQ(world.Held(CurrencyType::RareChestKey), keys) << "paid when collected";
    world.Tap(world.Find<CollectRewardsView>()->GetObject().FindNamed("Panel/Get")->Get<Element>().GetObject());
    world.RunSeconds(1);
    EXPECT_EQ(world.Find<CollectRewardsView>(), nullptr);
    EXPECT_EQ(world.Held(CurrencyType::RareChestKey), keys + 1);
}

/// An advertising service that never has a video.
class NoVideos final : public IAdMediation {
public:
    void Start(const std::string&, const std::string&) override {}
    void ValidateIntegration() override {}
    void SetApplicationPaused(bool) override {}
    std::string AdvertiserId() const override { return "none"; }
    const Property<bool>& RewardedVideoAvailable() const override { return _available; }
    // Raises no event, so whoever asks for a video here gets neither a reward nor a failure.
    void ShowRewardedVideo(const std::string&) override {}
    const Stream<AdEvent, std::string>& Events() const override { return _events; }

private:
    // Nothing in this class sets it to true, so a video is unavailable from start to end.
    Property<bool> _available{false};
    Stream<AdEvent, std::string> _events;
};

TEST(Shop, WithoutAVideoAFreeOfferSaysSoAndAPricedOneSellsForItsPrice) {
    ::Testing::TemporaryFolder folder;
    MenuWorld world(folder.Path(),
                    {.BindSystems = [](Scope& systems) { systems.Keep<NoVideos>().As<IAdMediation>(); }});
    world.Give(CurrencyType::Gems, 50);
    world.OpenTab("shop");
    const int gems = world.Held(CurrencyType::Gems);
    ShopItemView* free = Cell(world, "gems_small");
    // Looks like a waiting offer but without the Timer, as there is no wait to count down.
    EXPECT_TRUE(Shows(*free, "VideoLater"));
    EXPECT_FALSE(Shows(*free, "Video"));
    EXPECT_FALSE(Shows(*free, "Timer"));
    world.Tap(free->GetObject());
    world.RunSeconds(0.3f);
    ASSERT_NE(world.Find<FullScreenTextMessageView>(), nullptr);
    EXPECT_EQ(world.Find<FullScreenTextMessageView>()->Data().Body, "暂无广告");
    // Gives a wrongly paid reward time to arrive before the gems are compared.
    world.RunSeconds(3);
    EXPECT_EQ(world.Held(CurrencyType::Gems), gems);

    // Its wait is over, but with no video to show the price stands in the video's place, and buys.
    ShopItemView* priced = Cell(world, "gold_small");
    EXPECT_TRUE(Shows(*priced, "Price"));
    EXPECT_FALSE(Shows(*priced, "Video"));
    const int gold = world.Held(CurrencyType::Gold);
    world.Tap(priced->GetObject());
    world.RunSeconds(3);
    EXPECT_EQ(world.Held(CurrencyType::Gems), gems - 15);
    EXPECT_EQ(world.Held(CurrencyType::Gold), gold + 300);
}

/// A tutorial that has not yet opened its chest, and tells when it has.
class TutorialToCome final : public ITutorialProgress {
public:
    // Gives the same answer for each tutorial id.
    bool IsTutorialPassed(const std::string&) const override { return Passed; }
    const Property<std::string>& TutorialRunning() const override { return Running; }
    const Stream<std::string>& OnTutorialFinished() const override { return Finished; }

    // Changing this tells nobody; listeners hear of it through Finished.
    bool Passed = false;
    Property<std::string> Running;
    Stream<std::string> Finished;
};

std::vector<std::string> ChestOffers(MenuWorld& world) {
    std::vector<std::string> ids;
    for (ShopItemsGroup* group : world.FindAll<ShopItemsGroup>()) {
        // Groups are told apart by the name of their object; without a group of that name the list
        // is empty.
        if (group->GetObject().Name() != "Chests") continue;
        for (ShopItemView* cell : group->Cells()) ids.push_back(cell->Id());
    }
    return ids;
}

TEST(Shop, TheTutorialsChestLeadsTheChestsUntilItIsOpenedAndOffersWithoutRecordsAreLeftOut) {
    ::Testing::TemporaryFolder folder;
    // Declared before the worlds that share it, so that it outlives both of them.
    TutorialToCome tutorial;
    {
        MenuWorld world(folder.Path(), {.Bind = [&](Scope& scope) { scope.Share(tutorial).As<ITutorialProgress>(); }});
        world.OpenTab("shop");
        // The tutorial's chest takes the place of rare_chest, so the list is still three long.
        EXPECT_THAT(ChestOffers(world), testing::ElementsAre("tutorial_chest", "epic_chest", "legendary_chest"));
        ShopItemView* first = Cell(world, "tutorial_chest");
        EXPECT_EQ(first->GetObject().FindNamed("Title/Main")->Get<Label>().Text(), "Rare");
        // Set before the event is raised, so that a listener asking during the event already gets
        // the new answer.
        tutorial.Passed = true;
        tutorial.Finished.Emit("TutorialOpenChest");
        EXPECT_THAT(ChestOffers(world), testing::ElementsAre("rare_chest", "epic_chest", "legendary_chest"));
    }

    // Back to the pending state, so the second world wants a tutorial chest whose offer the edit
    // below removes.
    tutorial.Passed = false;
    const auto edit = [](GameConfig& config) {
        std::erase_if(config.ShopItemSettings,
                      [](const ShopItemSettings& offer) { return offer.Id == "tutorial_chest"; });
        // This offer has a record, but the chest it sells has none.
        ShopItemSettings lost;
        lost.Id = "lost_chest";
        lost.Type = RewardType::Chest;
        lost.ItemId = "no_such_chest";
        lost.PurchaseCurrency = CurrencyType::RareChestKey;
        lost.PurchasePrice = 1;
        config.ShopItemSettings.push_back(lost);
        for (MiniShopConfig& page : config.MiniShopSettings) {
            if (page.Id == "ChestsShopGroup") page.ShopItemIds = {"rare_chest", "no_such_offer", "lost_chest"};
        }
    };
    MenuWorld world(folder.Path(),
                    {.EditConfig = edit, .Bind = [&](Scope& scope) { scope.Share(tutorial).As<ITutorialProgress>(); }});
    world.OpenTab("shop");
    // The page names three offers: no_such_offer has no record and drops out, lost_chest has one
    // and stays, and rare_chest keeps its place although the tutorial is pending.
    EXPECT_THAT(ChestOffers(world), testing::ElementsAre("rare_chest", "lost_chest"));
    EXPECT_EQ(Cell(world, "lost_chest")->GetObject().FindNamed("Icon")->Get<Image>().Sprite(), "")
        << "a chest the configuration lacks has no art";
    world.Logs.Take("no ShopItemSettings with id: no_such_offer");
    world.Logs.Take("no ChestSettings with id: no_such_chest");
}

}  // namespace
}  // namespace Game
