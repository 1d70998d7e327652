/*
 * Answers purchase requests from the bus: it resolves the offer and its goods, then goes down the
 * video path or the currency path. Both paths end in the same delivery step, which only raises a
 * further request for other code to carry out. The video path finishes later, in a callback, so
 * what it needs is copied into it.
 */
#include "meta/rules/ShopPurchaseRule.h"

#include "frame/messages/GameMessages.h"
#include "frame/time/TimeService.h"
#include "meta/ads/AdsService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/ChestService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/PlayerLevelService.h"
#include "meta/rules/RewardGoods.h"
#include "platform/core/Log.h"

namespace Game::Services::CommonRules {

ShopPurchaseRule::ShopPurchaseRule(GameMessenger& bus, const GameConfigService& configs, TimeService& time,
                                   Common::PlayerLevelService& levels, ChestService& chests,
                                   Common::CurrencyService& currencies, const HeroService& heroes,
                                   const Ads::IAdsHandler* ads)
    : _bus(bus),
      _configs(configs),
      _time(time),
      _levels(levels),
      _chests(chests),
      _currencies(currencies),
      _heroes(heroes),
      _ads(ads) {
    _subscriptions += bus.Subscribe<ShopPurchaseRequest>(this, &ShopPurchaseRule::OnPurchase);
}

// For a level-dependent offer whose item id parses as a chest type, the chest is looked up by that
// type and the player's current level. Otherwise the item id must itself name a configured chest.
std::string ShopPurchaseRule::ChestFor(const ShopItemSettings& settings) const {
    const auto type = ParseEnum<ChestType>(settings.ItemId);
    if (!settings.LevelDepended || !type) {
        return _configs.Config().GetElement<ChestSettings>(settings.ItemId) ? settings.ItemId : "";
    }
    const int level = _levels.CurrentPlayerLevel().Value();
    const ChestSettings* chest = _chests.GetChestByLevelAndRarity(level, *type);
    if (!chest) {
        Log::Warning("ShopPurchaseRule: missing config GetChestByLevelAndRarity request {},{}", level, settings.ItemId);
        return "";
    }
    return chest->Id;
}

void ShopPurchaseRule::OnPurchase(const ShopPurchaseRequest& request) {
    const GameConfig& config = _configs.Config();
    const ShopItemSettings* found = config.GetElement<ShopItemSettings>(request.Param);
    if (!found) {
        Log::Warning("ShopPurchaseRule: missing config ShopItemSettings request id:+{}", request.Param);
        return;
    }
    // A copy, so that a configuration loaded while a video plays cannot pull the offer away under the callback.
    const ShopItemSettings settings = *found;
    const bool isChest = settings.Type == RewardType::Chest;
    const std::string chestId = isChest ? ChestFor(settings) : "";
    // Chest offers are judged by the resolved id, because their item id may be a chest type rather
    // than the id of a chest.
    if (isChest ? chestId.empty() : !CanDeliver(config, _heroes, settings.Type, settings.ItemId)) {
        Log::Warning("ShopPurchaseRule: offer {} names nothing that can be given; nothing is charged", settings.Id);
        return;
    }

    // `Gold` is the unset currency: such an offer has no price.
    const bool priced = settings.PurchaseCurrency > CurrencyType::Gold && settings.PurchasePrice > 0;
    // Without an ads handler a video counts as ready, so the request is still raised.
    const bool videoReady = !_ads || _ads->RewardedVideoAvailable().Value();
    // An offer without a price goes this way even when no video is ready, as it cannot be bought
    // otherwise. A priced one then falls through to the currency.
    if (_time.IsTimerFinished(settings.Id) && (videoReady || !priced)) {
        _bus.RaiseEvent(ShowAdsRequest(
            [this, settings, chestId] {
                // The timer restarts only here, so a request that never calls back leaves the
                // offer available. The chest stays the one found at the time of the request, even
                // if the player's level has changed since.
                _time.TryRestartTimer(settings.Id);
                Deliver(settings, chestId);
            },
            {}, AdType::RewardVideo, "shopPurchase"));
        return;
    }
    // Reached without a price only while the timer still runs, so the request ends with nothing
    // given.
    if (!priced) return;
    if (!_currencies.TakeCurrency(settings.PurchaseCurrency, settings.PurchasePrice)) return;
    Deliver(settings, chestId);
}

void ShopPurchaseRule::Deliver(const ShopItemSettings& settings, const std::string& chestId) {
    if (settings.Type == RewardType::Chest) {
        _bus.RaiseEvent(OpenChestRequest(chestId, settings.Id));
        return;
    }
    _bus.RaiseEvent(ApplyRewardsRequest({{settings.Type, settings.ItemId, settings.Count}}, RewardSource::Shop, {}));
}

}  // namespace Game::Services::CommonRules
