/*
 * Checks at which moment a reward reaches the player's balance, and that it does so once however
 * the view or effect before it ends. Most tests raise ApplyRewardsRequest through Grant, find the
 * resulting view in the probe, end it by its callback, a scene change, a pause or plain waiting,
 * and then read the balance. The probe keeps views the game has dropped, so their callbacks can
 * still be fired late to look for a double payment. GoogleTest builds the fixture anew for each
 * test, so no balance carries over between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ViewProbe.h"
#include "frame/GameConstants.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "meta/player/PlayerWorld.h"

namespace Game::Testing {
namespace {

using ::Game::UI::Views::ChestOpenView;
using ::Game::UI::Views::ChestOpenViewData;
using ::Game::UI::Views::CollectRewardsView;
using ::Game::UI::Views::CollectRewardViewData;
using ::Game::UI::Views::RewardFxContainerView;
using ::Game::UI::Views::RewardFxContainerViewData;
using LoadingState = GameStateService::GameLoadingState;

/// The composed game with the shipped data and a new player's profile, in the menu.
class RewardRules : public testing::Test {
public:
    RewardRules() {
        EXPECT_TRUE(_world.RunUntil([&] { return _player.Get<GameStateService>().OnGameLoaded().Value(); }));
        _world.GetAssets().Provide("scenes/Level_Outskirts_01.json", R"({"name": "Level_Outskirts_01"})");
        LoadScene(GameConstants::MenuSceneName);
    }

    // Loading the menu while in the menu still counts as a change of scene; the level test below
    // relies on that to have its views dropped.
    void LoadScene(std::string_view name) {
        _player.Get<SceneLoadService>().LoadScene(std::string(name));
        EXPECT_TRUE(_world.RunUntil([&] {
            return _world.SceneName() == name &&
                   _player.Get<GameStateService>().CurrentGameLoadingState().Value() == LoadingState::Playing;
        }));
    }

    // Tests look for the view straight after this call, without running a frame, so the request
    // has to be handled inside RaiseEvent.
    void Grant(std::vector<ItemRewardData> lines, RewardSource source) {
        _player.Bus().RaiseEvent(ApplyRewardsRequest(std::move(lines), source, {}));
    }
    int Held(CurrencyType type) { return _currencies.GetCurrency(type); }

    ::Testing::TestWorld _world;
    PlayerWorld _player{nullptr, &_world};
    ViewProbe _views{_player.Bus()};
    // Bound to a service inside _player, so it must stay declared after it.
    CurrencyService& _currencies = _player.Get<CurrencyService>();
};

TEST_F(RewardRules, BoughtCurrencyComesOnceWhateverEndsItsEffect) {
    const ItemRewardData gold{RewardType::Currency, "Gold", 300};
    struct Case {
        const char* Name;
        // The ending gets the fixture as a RewardRules&. Protected members could not be reached
        // through that base reference from a test's derived class, so the fixture's members have
        // to be public.
        std::function<void(RewardRules&)> Ending;
    };
    const std::vector<Case> endings = {
        {"the effect finishes",
         [](RewardRules& test) {
             // Takes the newest effect, since those of earlier turns are still in the probe's
             // list.
             test._views.All<RewardFxContainerView, RewardFxContainerViewData>().back().OnFinishPlay();
         }},
        {"a mission starts", [](RewardRules& test) { test.LoadScene("Level_Outskirts_01"); }},
        {"the game goes to the background",
         [](RewardRules& test) {
             test._world.App().SetPaused(true);
             test._world.App().SetPaused(false);
         }},
        {"the effect never reports", [](RewardRules& test) { test._world.RunSeconds(3.1f); }},
    };
    // Grows by 300 a turn instead of being read back, so a grant paid twice or lost in one turn
    // shows up as a wrong total.
    int expected = Held(CurrencyType::Gold);
    for (const Case& ending : endings) {
        Grant({gold}, RewardSource::Shop);
        EXPECT_EQ(Held(CurrencyType::Gold), expected) << ending.Name << ": not before the effect";
        ending.Ending(*this);
        expected += 300;
        EXPECT_EQ(Held(CurrencyType::Gold), expected) << ending.Name;
        // Whatever else might still end it changes nothing.
        for (const auto& fx : _views.All<RewardFxContainerView, RewardFxContainerViewData>()) fx.OnFinishPlay();
        // Lets the time limit pass once more, after the late callbacks, so that a timeout still
        // pending would have its chance to pay again.
        _world.RunSeconds(3.1f);
        _player.Save();
        EXPECT_EQ(Held(CurrencyType::Gold), expected) << ending.Name << ": granted twice";
        // The mission ending leaves the game in a level; the next turn has to begin in the menu.
        LoadScene(GameConstants::MenuSceneName);
    }
    const auto fx = _views.All<RewardFxContainerView, RewardFxContainerViewData>();
    ASSERT_FALSE(fx.empty());
    // The effect's Count is 15 although 300 gold is granted, so it must not be taken for the
    // amount.
    EXPECT_EQ(std::tuple(fx[0].ItemId, fx[0].Count), std::tuple("Gold", 15));
}

TEST_F(RewardRules, AWonChestIsGrantedWhenItsViewClosesOrIsDropped) {
    const int scrap = Held(CurrencyType::Scrap);
    Grant({{RewardType::Chest, "tutorial_chest", 1}}, RewardSource::PlayerLevelUp);
    const auto shown = _views.All<ChestOpenView, ChestOpenViewData>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Rewards.size(), 4u);
    EXPECT_FALSE(shown[0].CanGetMore);
    EXPECT_EQ(Held(CurrencyType::Scrap), scrap);
    _views.Close<ChestOpenView>();
    // One tutorial chest holds 20 scrap, the unit for the sums below.
    EXPECT_EQ(Held(CurrencyType::Scrap), scrap + 20);
    EXPECT_EQ(_player.Get<HeroService>().GetHeroById("Bulwark")->CardsTotal, 1);

    // Another, dropped by a chest bought in the shop: the first is granted, the bought one at once.
    Grant({{RewardType::Chest, "tutorial_chest", 1}}, RewardSource::EndMission);
    // The key is the price of the chest bought next.
    _currencies.AddCurrency(CurrencyType::RareChestKey, 1);
    _player.Bus().RaiseEvent(ShopPurchaseRequest("tutorial_chest"));
    // 20 from the chest closed above, 20 from the one now dropped and 20 from the bought one,
    // whose view is still open.
    EXPECT_EQ(Held(CurrencyType::Scrap), scrap + 60);
    const auto bought = _views.All<ChestOpenView, ChestOpenViewData>().back();
    EXPECT_EQ(bought.ShopItemId, "tutorial_chest");

    // And one dropped by the scene's change.
    Grant({{RewardType::Chest, "tutorial_chest", 1}}, RewardSource::EndMission);
    LoadScene("Level_Outskirts_01");
    EXPECT_EQ(Held(CurrencyType::Scrap), scrap + 80);
    // Three views are still listed here: the dropped chest, the bought one and the one lost to the
    // scene change. Close removes an entry before calling back, so the loop ends.
    while (_views.Close<ChestOpenView>()) {
    }
    EXPECT_EQ(Held(CurrencyType::Scrap), scrap + 80) << "closing late grants nothing more";
}

TEST_F(RewardRules, StashesInsideRewardsAreOpenedAndItemsAreNeverMerged) {
    auto& items = _player.Get<ItemsService>();
    const std::size_t before = items.ItemsList().size();
    // The counts act differently: a stash count of 2 opens it twice, for 300 gold and one gun
    // each, while an item count of 3 adds a single list entry.
    Grant({{RewardType::Stash, "Outskirts_02_win", 2}, {RewardType::Item, "Pistol_Common_1", 3}},
          RewardSource::EndMission);
    EXPECT_EQ(Held(CurrencyType::Gold), 600);
    EXPECT_EQ(items.ItemsList().size(), before + 3) << "two stashed spiral guns and one pistol";
}

TEST_F(RewardRules, EachLevelShowsOneViewAtATimeAndPaysOnce) {
    auto& pending = _player.Get<PendingEventsService>();
    // Enough to pass two levels in one step, so both rewards are queued together.
    _currencies.AddCurrency(CurrencyType::XP, 450);
    _world.RunFrames(2);
    EXPECT_EQ(pending.PendingEvents.size(), 2u) << "levels 2 and 3";
    ASSERT_EQ(_views.Count<CollectRewardsView>(), 2);
    _currencies.AddCurrency(CurrencyType::XP, 10);
    EXPECT_EQ(_views.Count<CollectRewardsView>(), 2) << "more experience opens no second view";

    const auto rewards = _views.All<CollectRewardsView, CollectRewardViewData>();
    EXPECT_EQ(rewards[0].Title, "升级!");
    EXPECT_THAT(rewards[0].Rewards, testing::ElementsAre(ItemRewardData{RewardType::Currency, "RareChestKey", 1}));

    // A change of scene drops the views, so they show again; a late close of the old ones pays nothing more.
    LoadScene(GameConstants::MenuSceneName);
    _world.RunFrames(2);
    // The two dropped views stay in the probe's list beside the two shown again, hence 4.
    EXPECT_EQ(_views.Count<CollectRewardsView>(), 4);
    // Close takes the oldest first, so the dropped views report before the live ones. The key is
    // still paid once.
    while (_views.Close<CollectRewardsView>()) {
    }
    EXPECT_EQ(Held(CurrencyType::RareChestKey), 1);
    EXPECT_EQ(Held(CurrencyType::Gems), 40 + 20);
    EXPECT_TRUE(_player.Get<PlayerLevelService>().IsLevelRewarded(3));
    _player.Save();
    EXPECT_TRUE(pending.PendingEvents.empty());
}

}  // namespace
}  // namespace Game::Testing
