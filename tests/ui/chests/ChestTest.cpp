/*
 * Opens reward chests in a menu world, from the shop, from a reward request or straight through
 * the view service, and taps them through to the end. The popup moves through its states from
 * IdleClosed over Opening, the big reward cards and the small rewards to IdleOpened, and the tests
 * wait for a state before tapping where the moment matters. Around this they check that keys are
 * spent and rewards paid exactly once, however fast or doubled the taps are. Balances are compared
 * with values read beforehand, so the tests do not depend on what a profile starts with.
 */
#include <gmock/gmock.h>

#include "frame/time/TimeScaleService.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemModel.h"
#include "meta/player/ItemsService.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "records/GameConfig.h"
#include "support/game/MenuWorld.h"
#include "support/platform/TemporaryFolder.h"
#include "ui/chests/ChestViews.h"
#include "ui/rewards/RewardViews.h"
#include "ui/shop/ShopViews.h"

namespace Game {
namespace {

using ::Testing::MenuWorld;
using State = ChestOpenView::States;

/// Taps anywhere on an open chest, at a spot where nothing of the shop lies beneath.
void TapChest(MenuWorld& world) {
    ::Testing::TapAt(world, {540, 1950});
}

// Depending on the state this is the prompt to start, the card counter such as "1/4", or the
// prompt to continue.
std::string LabelOf(ChestOpenView& chest) {
    return chest.LabelText()->Text();
}

/// The shop's cell of that offer, scrolled into sight.
ShopItemView& Offer(MenuWorld& world, std::string_view id) {
    // A cell counts once it has the right id and could also be scrolled into view. As a reference
    // is returned, there is no null to hand back, so a missing offer ends the test with an
    // exception that names it.
    for (ShopItemView* cell : world.FindAll<ShopItemView>()) {
        if (cell->Id() == id && world.Reveal(cell->GetObject())) return *cell;
    }
    throw std::logic_error(fmt::format("no offer {} on the screen", id));
}

// Counts the close notices that carry this view's name; other views report on the same message.
int ClosedNotices(const std::vector<std::string>& closed) {
    return static_cast<int>(std::ranges::count(closed, std::string("ChestOpenView")));
}

TEST(Chests, EachOpensWithATapAndShowsItsRewardsCardByCardThenAllTogether) {
    struct Case {
        const char* Offer;
        CurrencyType Key;
        ChestType Model;
    };
    for (const Case& kind : {Case{"rare_chest", CurrencyType::RareChestKey, ChestType::RareChest},
                             Case{"epic_chest", CurrencyType::EpicChestKey, ChestType::EpicChest},
                             Case{"legendary_chest", CurrencyType::LegendaryChestKey, ChestType::LegendaryChest}}) {
        SCOPED_TRACE(kind.Offer);
        ::Testing::TemporaryFolder folder;
        // Each kind gets a new world on its own folder, so keys and openings do not carry over.
        // The folder is declared first and so outlives the world that uses it.
        MenuWorld world(folder.Path());
        std::vector<std::string> closed;
        Subscription listening = world.Get<GameMessenger>().Subscribe<ViewClosed>(
            [&](const ViewClosed& notice) { closed.push_back(notice.Param); });
        // Keys for two: the first chest offers the second at its end. The rare one's first is free, for a video.
        world.Give(kind.Key, 2);
        world.OpenTab("shop");
        world.Tap(Offer(world, kind.Offer).GetObject());
        ASSERT_TRUE(world.RunUntil([&] { return world.Find<ChestOpenView>() != nullptr; }, 5));
        ChestOpenView* chest = world.Find<ChestOpenView>();
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->Data().Settings->Type, kind.Model);
        const int count = static_cast<int>(chest->BigRewards().size());
        // With fewer than two cards the loop from card 2 below would not run and would prove
        // nothing.
        ASSERT_GE(count, 2);

        // The model drops in and waits for the tap.
        ASSERT_TRUE(world.RunUntil([&] { return chest->State() == State::IdleClosed; }, 3));
        EXPECT_EQ(LabelOf(*chest), "点击开始");
        TapChest(world);
        world.RunFrames(2);
        EXPECT_EQ(chest->State(), State::Opening);
        world.RunSeconds(0.8f);
        TapChest(world);
        EXPECT_EQ(chest->ShownBigRewards(), 0) << "a tap while it opens does nothing";
        // Each card's entrance takes 0.65 s; the taps wait for it, as one during it only brings the card in at once.
        ASSERT_TRUE(world.RunUntil([&] { return chest->State() == State::ShowBigRewards; }, 2));
        world.RunSeconds(0.8f);
        EXPECT_EQ(LabelOf(*chest), fmt::format("1/{}", count));
        for (int card = 2; card <= count; ++card) {
            TapChest(world);
            world.RunSeconds(0.8f);
            EXPECT_EQ(LabelOf(*chest), fmt::format("{}/{}", card, count));
        }
        // The tap after the last card has no further card to bring in, so it moves on to the small
        // rewards.
        TapChest(world);
        EXPECT_EQ(chest->State(), State::ShowSmallRewards);
        world.RunSeconds(3);
        EXPECT_EQ(chest->State(), State::IdleOpened);
        EXPECT_EQ(LabelOf(*chest), "Continue");
        // At the end there is one row for each big reward, all grown to full size.
        EXPECT_EQ(chest->Rows().size(), static_cast<size_t>(count));
        for (RewardView* row : chest->Rows()) EXPECT_EQ(row->GetObject().LocalScale(), Vec3(1));
        EXPECT_TRUE(chest->GetObject().FindNamed("Content/GetMore")->IsActive()) << "a second key is held";

        // One more, twice tapped: one key, one new chest.
        const int keys = world.Held(kind.Key);
        world.Tap(chest->GetObject().FindNamed("Content/GetMore")->Get<Element>().GetObject());
        world.Tap(chest->GetObject().FindNamed("Content/GetMore")->Get<Element>().GetObject());
        // The second tap must not buy again: from 2 keys this leaves 1, not 0.
        EXPECT_EQ(world.Held(kind.Key), keys - 1);
        // The second chest is looked up anew, since the pointer from before belongs to the first
        // one.
        chest = world.Find<ChestOpenView>();
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->State(), State::None) << "a new chest, from the start";
        // Derived from the keys left because the kinds differ. Where the first opening cost a key,
        // 2 has gone to 1 and then 0, so no further chest is offered; where it was free, one key
        // remains.
        EXPECT_EQ(chest->Data().CanGetMore, world.Held(kind.Key) > 0);
        const int left = world.Held(kind.Key);
        // Drops what was heard so far, so the count below is for the second chest alone.
        closed.clear();

        // Tapped through at once, it still ends closed, and says so once.
        for (int tap = 0; tap < 30 && world.Find<ChestOpenView>(); ++tap) {
            TapChest(world);
            world.RunSeconds(0.3f);
        }
        world.RunSeconds(0.5f);
        EXPECT_EQ(world.Find<ChestOpenView>(), nullptr);
        EXPECT_EQ(ClosedNotices(closed), 1);
        EXPECT_EQ(world.Held(kind.Key), left) << "taps on the chest never buy";
    }
}

TEST(Chests, AChestWonWhileGameTimeStandsStillOpensAndPaysOnceWhenClosed) {
    ::Testing::TemporaryFolder folder;
    MenuWorld world(folder.Path());
    const int scrap = world.Held(CurrencyType::Scrap);
    // With the game's time scale at 0 the popup must still animate, or it would not get as far as
    // IdleClosed below.
    world.Get<TimeScaleService>().SetCurrentScale(0);
    world.Get<GameMessenger>().RaiseEvent(
        ApplyRewardsRequest({{RewardType::Chest, "tutorial_chest", 1}}, RewardSource::EndMission, {}));
    world.RunFrames(1);
    ChestOpenView* chest = world.Find<ChestOpenView>();
    ASSERT_NE(chest, nullptr);
    // This chest came as a reward and not from a purchase, so there is no second one to offer.
    EXPECT_FALSE(chest->GetObject().FindNamed("Content/GetMore")->IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return chest->State() == State::IdleClosed; }, 3));
    for (int tap = 0; tap < 12 && world.Find<ChestOpenView>(); ++tap) {
        TapChest(world);
        // The first tap starts the opening, which needs the longer wait; later ones just step
        // through the cards.
        world.RunSeconds(tap == 0 ? 2.2f : 0.6f);
    }
    world.RunSeconds(3.5f);
    EXPECT_EQ(world.Find<ChestOpenView>(), nullptr);
    // An exact sum: paying twice would give 40, and paying nothing would leave the old balance.
    EXPECT_EQ(world.Held(CurrencyType::Scrap), scrap + 20);
}

TEST(Chests, ADoubleTapDuringTheRevealShowsEveryCardAndPaysEachRewardOnce) {
    // Two fingers: the second lands in the frame after the first lifts, or with it in the same frame.
    for (const bool oneFrame : {false, true}) {
        SCOPED_TRACE(oneFrame ? "in one frame" : "in successive frames");
        ::Testing::TemporaryFolder folder;
        MenuWorld world(folder.Path());
        auto& input = world.Get<Input>();
        const Vec2 at{540, 1950};
        // A pointer separate from the mouse, so that both can be down at the same time.
        constexpr Input::Device other = 7;
        // Both variants take three frames. In one, both fingers go down together and lift a frame
        // apart. In the other, the second finger goes down in the very frame in which the first
        // lifts.
        const auto doubleTap = [&] {
            input.Press(Input::Mouse, at);
            if (oneFrame) input.Press(other, at);
            world.RunFrames(1);
            input.Release(Input::Mouse, at);
            if (!oneFrame) input.Press(other, at);
            world.RunFrames(1);
            input.Release(other, at);
            world.RunFrames(1);
        };
        const int gold = world.Held(CurrencyType::Gold), scrap = world.Held(CurrencyType::Scrap);
        const auto launchers = [&] {
            // Items are counted by class and compared before and after, so launchers already owned
            // do not matter.
            return std::ranges::count_if(world.Get<ItemsService>().ItemsList(),
                                         [](const auto& item) { return item->ClassId() == "GrenadeLauncher"; });
        };
        const auto launchersBefore = launchers();
        world.Get<GameMessenger>().RaiseEvent(
            ApplyRewardsRequest({{RewardType::Chest, "tutorial_chest", 1}}, RewardSource::EndMission, {}));
        world.RunFrames(1);
        ChestOpenView* chest = world.Find<ChestOpenView>();
        ASSERT_NE(chest, nullptr);
        // Held in its own list so that every card can be watched under a fixed index during the
        // reveal.
        const std::vector<BigRewardView*> cards = chest->BigRewards();
        ASSERT_EQ(cards.size(), 4u);
        ASSERT_TRUE(world.RunUntil([&] { return chest->State() == State::IdleClosed; }, 3));
        TapChest(world);
        ASSERT_TRUE(world.RunUntil([&] { return chest->State() == State::ShowBigRewards; }, 3));

        // Each card counts as seen once it has stood fully there; the player double-taps whenever one stands.
        std::vector<bool> seen(cards.size(), false);
        const auto look = [&] {
            for (size_t card = 0; card < cards.size(); ++card) {
                // Exact comparison is meant: a card still fading or growing has not been seen yet.
                if (cards[card]->GetObject().Get<Group>().Alpha() == 1 &&
                    cards[card]->GetObject().LocalScale() == Vec3(1))
                    seen[card] = true;
            }
        };
        // The cap of 600 frames ends the loop if the reveal gets stuck.
        for (int frame = 0; frame < 600 && chest->State() == State::ShowBigRewards; ++frame) {
            world.RunFrames(1);
            look();
            // Taps begin after a first card has stood, and then on frames divisible by 40. The
            // second look is needed because the double tap itself runs three frames, in which a
            // card may reach its full size.
            if (std::ranges::count(seen, true) > 0 && frame % 40 == 0) {
                doubleTap();
                look();
            }
        }
        EXPECT_THAT(seen, testing::Each(true)) << "a card went by unseen";
        EXPECT_EQ(chest->Rows().size(), cards.size());

        for (int tap = 0; tap < 10 && world.Find<ChestOpenView>(); ++tap) {
            doubleTap();
            world.RunSeconds(0.6f);
        }
        world.RunSeconds(1);
        EXPECT_EQ(world.Find<ChestOpenView>(), nullptr);
        // Exact amounts show a double payment at once: gold would rise by 200, scrap by 40, and
        // there would be two launchers or two hero cards.
        EXPECT_EQ(world.Held(CurrencyType::Gold), gold + 100);
        EXPECT_EQ(world.Held(CurrencyType::Scrap), scrap + 20);
        EXPECT_EQ(launchers(), launchersBefore + 1);
        EXPECT_EQ(world.Get<HeroService>().GetHeroById("Bulwark")->CardsTotal, 1);
    }
}

TEST(Chests, APopupWithNothingToOpenClosesAtOnceAndAReplacedOneStillTellsItsCaller) {
    ::Testing::TemporaryFolder folder;
    MenuWorld world(folder.Path());
    const GameConfig& config = world.Get<GameConfigService>().Config();
    // A copy, so setting the type to None leaves the shared configuration untouched for the other
    // cases.
    ChestSettings unknown = *config.GetElement<ChestSettings>("rare_chest");
    unknown.Type = ChestType::None;
    const std::vector<ItemRewardData> rewards = {{RewardType::Currency, "Gold", 10}};
    struct Case {
        const char* Name;
        const ChestSettings* Settings;
        std::vector<ItemRewardData> Rewards;
    };
    for (const Case& broken :
         {Case{"no settings", nullptr, rewards}, Case{"no rewards", config.GetElement<ChestSettings>("rare_chest"), {}},
          Case{"a type without a model", &unknown, rewards}}) {
        // Starts again at 0 for each case, so exactly one call is required of each: the caller is
        // neither forgotten nor told twice.
        int calls = 0;
        ChestOpenViewData data;
        data.Settings = broken.Settings;
        data.Rewards = broken.Rewards;
        world.Get<ViewService>().ShowView<ChestOpenView>(std::move(data), [&] { ++calls; });
        world.RunSeconds(0.5f);
        EXPECT_EQ(world.Find<ChestOpenView>(), nullptr) << broken.Name;
        EXPECT_EQ(calls, 1) << broken.Name;
    }
    world.Logs.Take("ChestOpenView:");

    int calls = 0;
    ChestOpenViewData won;
    won.Settings = config.GetElement<ChestSettings>("rare_chest");
    won.Rewards = rewards;
    world.Get<ViewService>().ShowView<ChestOpenView>(std::move(won), [&] { ++calls; });
    // Long enough for the popup to be up, and without a tap it cannot have finished by itself.
    world.RunSeconds(1);
    world.Get<ViewService>().HideView<ChestOpenView>(true);
    world.RunSeconds(0.5f);
    EXPECT_EQ(calls, 1) << "taken back at once, it still runs what waited for it";
}

TEST(Chests, ARowOfAChestTheConfigurationLacksShowsNoIcon) {
    ::Testing::TemporaryFolder folder;
    MenuWorld world(folder.Path());
    RewardView* row = world.Get<ViewService>().GetPooledView<RewardView>();
    ASSERT_NE(row, nullptr);
    Image& icon = row->GetObject().FindNamed("Icon")->Get<Image>();
    row->SetReward({RewardType::Chest, "rare_chest", 1});
    EXPECT_EQ(icon.Sprite(), "RareChest");
    // The same row is used again on purpose. It must clear the sprite of the chest before, or
    // "RareChest" would stay on show for an unknown id.
    row->SetReward({RewardType::Chest, "no_such_chest", 1});
    EXPECT_EQ(icon.Sprite(), "");
    // The row was borrowed from the view service's pool and goes back there.
    row->ReturnToPool();
}

}  // namespace
}  // namespace Game
