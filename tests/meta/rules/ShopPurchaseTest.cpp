/*
 * Sends purchases to the shop as messages and compares the price taken with the goods asked for.
 * ShopOutcome listens on the same bus and records the grants, chests and videos requested, so it
 * has to exist before the first purchase. The tests stop at those requests: whether a reward is
 * then applied is not their concern. An offer can be paid for by a video, once its timer has run
 * out, or by currency.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/messages/GameMessages.h"
#include "frame/time/TimeService.h"
#include "meta/player/PlayerWorld.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

/// What the shop asked for.
struct ShopOutcome {
    // The callbacks capture this, so the object must stay where it was built. The subscriptions
    // are declared last and therefore destroyed first, before the fields the callbacks write to.
    explicit ShopOutcome(GameMessenger& bus) {
        _subscriptions += bus.Subscribe<ApplyRewardsRequest>([this](const ApplyRewardsRequest& request) {
            Granted.insert(Granted.end(), request.ItemRewardsData.begin(), request.ItemRewardsData.end());
        });
        _subscriptions += bus.Subscribe<OpenChestRequest>(
            [this](const OpenChestRequest& request) { Chests.push_back(request.Param1 + "/" + request.Param2); });
        // Only keeps the callback. A test plays the part of a finished video by calling it.
        _subscriptions += bus.Subscribe<ShowAdsRequest>([this](const ShowAdsRequest& request) {
            EXPECT_EQ(request.Placement, "shopPurchase");
            Video = request.OnSuccess;
        });
    }

    std::vector<ItemRewardData> Granted;
    std::vector<std::string> Chests;
    std::function<void()> Video;

private:
    Subscriptions _subscriptions;
};

class ShopPurchase : public testing::Test {
protected:
    ShopPurchase() {
        _player.Load(PlayerData{});
        _currencies.SetCurrency(CurrencyType::Gems, 100);
    }

    void Buy(const std::string& offer) { _player.Bus().RaiseEvent(ShopPurchaseRequest(offer)); }
    // The timer bears the offer's id, the name under which the shop looks up the wait. The hour is
    // not waited for: after this call the offer's wait counts as over.
    void RunOutTimer(const std::string& offer) {
        _player.Get<TimeService>().GetOrCreateTimer(offer, TimeSpan(1h), true);
    }

    ::Testing::TestWorld _world;
    PlayerWorld _player{ShippedConfig(_world), &_world};
    CurrencyService& _currencies = _player.Get<CurrencyService>();
    ShopOutcome _outcome{_player.Bus()};
};

TEST_F(ShopPurchase, TakesThePriceThenDelivers) {
    Buy("gold_small");
    // 100 - 15.
    EXPECT_EQ(_currencies.GetCurrency(CurrencyType::Gems), 85);
    EXPECT_THAT(_outcome.Granted, testing::ElementsAre(ItemRewardData{RewardType::Currency, "Gold", 300}));

    // Below the price of 15, so the purchase must change neither the balance nor the list of
    // grants.
    _currencies.SetCurrency(CurrencyType::Gems, 10);
    Buy("gold_small");
    EXPECT_EQ(_outcome.Granted.size(), 1u) << "a price not held buys nothing";
    EXPECT_EQ(_currencies.GetCurrency(CurrencyType::Gems), 10);
}

TEST_F(ShopPurchase, SpendsAVideoOnlyOnceTheWaitIsOver) {
    Buy("gems_small");
    EXPECT_TRUE(_outcome.Granted.empty()) << "an offer without a price is never given away";
    EXPECT_FALSE(_outcome.Video);

    RunOutTimer("gems_small");
    Buy("gems_small");
    // ASSERT, because calling an empty std::function below would throw.
    ASSERT_TRUE(_outcome.Video);
    EXPECT_TRUE(_outcome.Granted.empty());
    _outcome.Video();
    EXPECT_THAT(_outcome.Granted, testing::ElementsAre(ItemRewardData{RewardType::Currency, "Gems", 5}));
    EXPECT_FALSE(_player.Get<TimeService>().IsTimerFinished("gems_small")) << "the wait starts again";
    // Still 100 although 5 gems were granted: the shop has only raised the request, and no price
    // was taken beside the video.
    EXPECT_EQ(_currencies.GetCurrency(CurrencyType::Gems), 100);
}

TEST_F(ShopPurchase, PaysWithCurrencyWhenNoVideoIsReady) {
    // With the wait over, the missing video is the only thing that sends this purchase to the
    // currency price.
    RunOutTimer("gold_small");
    _player.Ads().VideoReady.Set(false);
    Buy("gold_small");
    EXPECT_FALSE(_outcome.Video);
    EXPECT_EQ(_currencies.GetCurrency(CurrencyType::Gems), 85);
    EXPECT_EQ(_outcome.Granted.size(), 1u);
}

TEST_F(ShopPurchase, OpensTheChestOfThePlayersLevel) {
    _currencies.SetCurrency(CurrencyType::RareChestKey, 3);
    Buy("rare_chest");
    Buy("tutorial_chest");
    // Raises the player's level between two purchases of the same offer. The chest opened changes
    // to rare_chest_veteran, while the offer's id, the part after the slash, stays the same.
    _currencies.SetCurrency(CurrencyType::XP, 2100);
    Buy("rare_chest");
    EXPECT_THAT(_outcome.Chests, testing::ElementsAre("rare_chest/rare_chest", "tutorial_chest/tutorial_chest",
                                                      "rare_chest_veteran/rare_chest"));
    // Three chests at one key each use up the 3 keys.
    EXPECT_EQ(_currencies.GetCurrency(CurrencyType::RareChestKey), 0);
}

// Not a fixture test: the extra offers must be in the configuration before PlayerWorld is built
// from it.
TEST(ShopPurchaseOfNothing, ChargesNothingForGoodsThatDoNotExist) {
    ::Testing::TestWorld world;
    auto config = ShippedConfig(world);
    for (auto [type, item] :
         {std::pair(RewardType::Item, "Laser_1"), std::pair(RewardType::Chest, "NoChest"),
          std::pair(RewardType::Currency, "Doubloons"), std::pair(RewardType::HeroCard, "Nobody")}) {
        ShopItemSettings offer;
        offer.Id = item;
        offer.Type = type;
        offer.ItemId = item;
        offer.Count = 1;
        offer.PurchaseCurrency = CurrencyType::Gems;
        offer.PurchasePrice = 10;
        config->ShopItemSettings.push_back(offer);
    }
    PlayerWorld player(config, &world);
    player.Load(PlayerData{});
    player.Get<CurrencyService>().SetCurrency(CurrencyType::Gems, 100);
    ShopOutcome outcome(player.Bus());
    // The last id has no offer at all; the other four have an offer and a price, but goods that
    // are unknown.
    for (const char* offer : {"Laser_1", "NoChest", "Doubloons", "Nobody", "NoSuchOffer"})
        player.Bus().RaiseEvent(ShopPurchaseRequest(offer));
    EXPECT_EQ(player.Get<CurrencyService>().GetCurrency(CurrencyType::Gems), 100);
    EXPECT_TRUE(outcome.Granted.empty() && outcome.Chests.empty());
    // Five requests but four such lines, matching the four offers added above.
    EXPECT_EQ(world.Logs.Take("nothing is charged"), 4);
    world.Logs.TakeProblems();
}

}  // namespace
}  // namespace Game::Testing
