#pragma once

#include <string>

#include "frame/messages/GameMessages.h"
#include "records/ShopRecords.h"

namespace Game::Ads {
class IAdsHandler;
}

namespace Game::Services {
class ChestService;
class GameConfigService;
class HeroService;
class TimeService;
}  // namespace Game::Services

namespace Game::Services::Common {
class CurrencyService;
class PlayerLevelService;
}  // namespace Game::Services::Common

namespace Game::Services::CommonRules {

/// Buys a shop offer for its price, or for a video once its waiting time has run out. What the offer gives is
/// found before anything is paid; goods that cannot be given cost nothing.
class ShopPurchaseRule {
public:
    ShopPurchaseRule(GameMessenger& bus, const GameConfigService& configs, TimeService& time,
                     Common::PlayerLevelService& levels, ChestService& chests, Common::CurrencyService& currencies,
                     const HeroService& heroes, const Ads::IAdsHandler* ads);

    /// The chest an offer opens; empty, with a warning, when there is none.
    std::string ChestFor(const ShopItemSettings& settings) const;

private:
    void OnPurchase(const ShopPurchaseRequest& request);
    /// `chestId` is set for chest offers.
    void Deliver(const ShopItemSettings& settings, const std::string& chestId);

    GameMessenger& _bus;
    const GameConfigService& _configs;
    TimeService& _time;
    Common::PlayerLevelService& _levels;
    ChestService& _chests;
    Common::CurrencyService& _currencies;
    const HeroService& _heroes;
    const Ads::IAdsHandler* _ads;
    Subscriptions _subscriptions;
};

}  // namespace Game::Services::CommonRules
