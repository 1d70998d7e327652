/*
 * Grants reward lines at once, or parks them until an effect or view has ended. OnApplyRewards and
 * ApplyChestReward park them with Defer, which returns a ticket for the entry in _waiting. The
 * effect, a timer, the view's callback and GrantWaiting all end in Release, where the first to
 * come takes the entry out and the later ones find nothing. Grant sorts the lines by type and can
 * come back to itself through a chest opened without a view. Goods come first, then the caller's
 * callback, then the save request if one is wanted.
 */
#include "meta/rules/ApplyRewardsRule.h"

#include "frame/state/SceneLoadService.h"
#include "frame/views/UIFxService.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CalculationHelpers.h"
#include "meta/player/ChestService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemsService.h"
#include "meta/rules/RuleViews.h"
#include "platform/core/Log.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Application.h"

namespace Game::Services::CommonRules {
namespace {

/// Longer than the shop's currency effect plays. Should it never report its end, the goods come all the same.
constexpr float LongestCurrencyEffect = 3;

}  // namespace

ApplyRewardsRule::ApplyRewardsRule(GameMessenger& bus, ChestService& chests, ViewService& views, UIFxService& fx,
                                   HeroService& heroes, ItemsService& items, const GameConfigService& configs,
                                   Common::CurrencyService& currencies, Common::SceneLoadService& scenes,
                                   Scheduler& scheduler, Application& application)
    : _bus(bus),
      _chests(chests),
      _views(views),
      _fx(fx),
      _heroes(heroes),
      _items(items),
      _configs(configs),
      _currencies(currencies),
      _scheduler(scheduler) {
    _subscriptions += bus.Subscribe<ApplyRewardsRequest>(this, &ApplyRewardsRule::OnApplyRewards);
    // A new scene drops the views and effects that were to hand the goods over.
    _subscriptions += scenes.OnSceneStartLoading().Subscribe([this] { GrantWaiting(true); });
    // Ahead of the save that quitting or going to the background makes, so that the save holds what was waiting.
    _subscriptions += application.Quitting().Subscribe([this] { GrantWaiting(false); }, true);
    _subscriptions += application.PauseChanged().Subscribe(
        [this](bool paused) {
            // Coming back from the background needs nothing: the list was emptied on the way out.
            if (paused) GrantWaiting(false);
        },
        true);
}

void ApplyRewardsRule::OnApplyRewards(const ApplyRewardsRequest& request) {
    const auto& lines = request.ItemRewardsData;
    // Only a shop purchase of exactly one currency line waits for the effect. A bundle of two
    // lines, or the same line from another source, is granted at once.
    if (request.RewardsSource == RewardSource::Shop && lines.size() == 1 &&
        lines[0].RewardType == RewardType::Currency) {
        // An id that is no currency falls through to ApplyRewards, where ApplyCurrencyReward logs
        // it; the callback and the save request still follow.
        if (const auto currency = ParseEnum<CurrencyType>(lines[0].RewardId)) {
            // Parked before the effect starts, so the entry is there however early the effect
            // reports its end.
            const int ticket = Defer(lines, request.OnRewardsApply);
            _fx.PlayManyCurrencyShopFx(*currency, lines[0].Count, [this, ticket] { Release(ticket, true, true); });
            _subscriptions += _scheduler.After(
                LongestCurrencyEffect, [this, ticket] { Release(ticket, true, true); }, TimeKind::Real);
            return;
        }
    }
    ApplyRewards(lines, request.OnRewardsApply, request.RewardsSource);
}

void ApplyRewardsRule::ApplyRewards(const std::vector<ItemRewardData>& rewardsData,
                                    const std::function<void()>& onApplyCallback, RewardSource) {
    // A chest among the lines only opens its view here. The callback and the save below do not
    // wait for its contents, which ask for a save of their own when they are released.
    Grant(rewardsData, true);
    if (onApplyCallback) onApplyCallback();
    _bus.RaiseEvent(ForceSavePlayerDataRequest(false));
}

void ApplyRewardsRule::Grant(const std::vector<ItemRewardData>& lines, bool showViews) {
    for (const ItemRewardData& line : CalculationHelpers::ExpandStashes(_configs.Config(), lines)) {
        switch (line.RewardType) {
            case RewardType::Currency: ApplyCurrencyReward(line); break;
            case RewardType::HeroCard: ApplyHeroCardReward(line); break;
            case RewardType::Chest: ApplyChestReward(line, showViews); break;
            case RewardType::Item: ApplyItemReward(line); break;
            // Stashes were replaced by their contents above; a line that still has either type
            // gives nothing.
            case RewardType::Stash:
            case RewardType::None: break;
        }
    }
}

void ApplyRewardsRule::ApplyCurrencyReward(const ItemRewardData& line) {
    const auto currency = ParseEnum<CurrencyType>(line.RewardId);
    // None parses as a currency but cannot be held, so it is refused as well. Only this line is
    // lost; Grant goes on with the next.
    if (!currency || *currency == CurrencyType::None) {
        Log::Error("Invalid reward type:{} to cast into CurrencyType. Check config", line.RewardId);
        return;
    }
    _currencies.AddCurrency(*currency, line.Count);
}

void ApplyRewardsRule::ApplyHeroCardReward(const ItemRewardData& line) {
    // SetCards takes the new total, not the gain: 3 cards and a line of 4 give 7. The sum stops at
    // the highest value instead of wrapping round to a negative one.
    if (const auto hero = _heroes.GetHeroById(line.RewardId); hero && line.Count > 0)
        hero->SetCards(Common::SaturatingAdd(hero->CardsTotal, line.Count));
}

void ApplyRewardsRule::ApplyChestReward(const ItemRewardData& line, bool showView) {
    const ChestSettings* chest = _configs.Config().GetElement<ChestSettings>(line.RewardId);
    if (!chest) return;
    // Drawn once, before the view opens, so that the player gets exactly what the view shows.
    std::vector<ItemRewardData> drawn = _chests.GetChestRewards(*chest, false);
    if (!showView) {
        // Chests inside this one open without a view too, so nothing is parked on this path and
        // the loop in GrantWaiting can come to its end.
        Grant(drawn, false);
        return;
    }
    ChestOpenViewData data;
    // A copy, which must be made before Defer takes the list away.
    data.Rewards = drawn;
    data.Settings = chest;
    const int ticket = Defer(std::move(drawn), {});
    _views.ShowView<ChestOpenView>(std::move(data), [this, ticket] { Release(ticket, true, true); });
}

void ApplyRewardsRule::ApplyItemReward(const ItemRewardData& line) {
    // One line is one item, whatever its count.
    _items.AddNew(_configs.Config().GetElement<ItemConfig>(line.RewardId), false);
}

int ApplyRewardsRule::Defer(std::vector<ItemRewardData> lines, std::function<void()> onApply) {
    // The count goes up before use, so the first ticket is 1 and 0 is never handed out.
    _waiting.push_back({++_lastTicket, std::move(lines), std::move(onApply)});
    return _lastTicket;
}

void ApplyRewardsRule::Release(int ticket, bool showViews, bool requestSave) {
    const auto found = std::ranges::find(_waiting, ticket, &Waiting::Ticket);
    if (found == _waiting.end()) return;
    // Out of the list before granting: granting may open views and wait again.
    Waiting waiting = std::move(*found);
    _waiting.erase(found);
    Grant(waiting.Lines, showViews);
    if (waiting.OnApply) waiting.OnApply();
    if (requestSave) _bus.RaiseEvent(ForceSavePlayerDataRequest(false));
}

// Starts again from the front each time, since Release erases entries and a callback may add some;
// an iterator would not survive that.
void ApplyRewardsRule::GrantWaiting(bool requestSave) {
    while (!_waiting.empty()) Release(_waiting.front().Ticket, false, requestSave);
}

}  // namespace Game::Services::CommonRules
