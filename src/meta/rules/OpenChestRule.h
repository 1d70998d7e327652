#pragma once

#include "frame/messages/GameMessages.h"

namespace Game::Services {
class ChestService;
class GameConfigService;
class ViewService;
}  // namespace Game::Services

namespace Game::Services::Common {
class CurrencyService;
}

namespace Game::Services::CommonRules {

class ApplyRewardsRule;

/// Opens a chest that was paid for: draws its rewards, shows them and grants them while the view plays.
class OpenChestRule {
public:
    OpenChestRule(GameMessenger& bus, const GameConfigService& configs, ViewService& views, ChestService& chests,
                  Common::CurrencyService& currencies, ApplyRewardsRule& rewards);

private:
    void OnOpenChest(const OpenChestRequest& request);

    GameMessenger& _bus;
    const GameConfigService& _configs;
    ViewService& _views;
    ChestService& _chests;
    ApplyRewardsRule& _rewards;
    Subscriptions _subscriptions;
};

/// Opens a page of the mini-shop, such as the energy page when a mission costs more than the player holds.
class ShowMiniShopRule {
public:
    ShowMiniShopRule(GameMessenger& bus, ViewService& views, const GameConfigService& configs);

    void HandleRequest(const std::string& requestParam, bool isNotEnough);

private:
    ViewService& _views;
    const GameConfigService& _configs;
    Subscriptions _subscriptions;
};

}  // namespace Game::Services::CommonRules
