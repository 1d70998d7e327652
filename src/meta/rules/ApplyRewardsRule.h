#pragma once

#include <functional>
#include <vector>

#include "frame/messages/GameMessages.h"

namespace Platform {
class Application;
class Scheduler;
}  // namespace Platform

namespace Game::Services {
class ChestService;
class GameConfigService;
class HeroService;
class ItemsService;
class UIFxService;
class ViewService;
}  // namespace Game::Services

namespace Game::Services::Common {
class CurrencyService;
class SceneLoadService;
}  // namespace Game::Services::Common

namespace Game::Services::CommonRules {

/// Grants every reward of the game: currencies, hero cards, items and chests, which open in a view. Rewards that
/// wait for an effect or a view to finish are granted exactly once: when it finishes, or when the scene changes or
/// the game quits or goes to the background before that, so that nothing paid for is lost.
class ApplyRewardsRule {
public:
    ApplyRewardsRule(GameMessenger& bus, ChestService& chests, ViewService& views, UIFxService& fx, HeroService& heroes,
                     ItemsService& items, const GameConfigService& configs, Common::CurrencyService& currencies,
                     Common::SceneLoadService& scenes, Scheduler& scheduler, Application& application);

    /// Grants the lines, stashes expanded, then calls back and asks for a save.
    void ApplyRewards(const std::vector<ItemRewardData>& rewardsData, const std::function<void()>& onApplyCallback,
                      RewardSource rewardSource);
    /// Grants at once whatever still waits for an effect or a view.
    void GrantWaiting(bool requestSave);

private:
    struct Waiting {
        int Ticket = 0;
        std::vector<ItemRewardData> Lines;
        std::function<void()> OnApply;
    };

    void OnApplyRewards(const ApplyRewardsRequest& request);
    void Grant(const std::vector<ItemRewardData>& lines, bool showViews);
    void ApplyCurrencyReward(const ItemRewardData& line);
    void ApplyHeroCardReward(const ItemRewardData& line);
    void ApplyChestReward(const ItemRewardData& line, bool showView);
    void ApplyItemReward(const ItemRewardData& line);
    int Defer(std::vector<ItemRewardData> lines, std::function<void()> onApply);
    void Release(int ticket, bool showViews, bool requestSave);

    GameMessenger& _bus;
    ChestService& _chests;
    ViewService& _views;
    UIFxService& _fx;
    HeroService& _heroes;
    ItemsService& _items;
    const GameConfigService& _configs;
    Common::CurrencyService& _currencies;
    Scheduler& _scheduler;
    std::vector<Waiting> _waiting;
    int _lastTicket = 0;
    Subscriptions _subscriptions;
};

}  // namespace Game::Services::CommonRules
