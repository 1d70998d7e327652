/*
 * Opens chests and mini-shop pages on request from the bus. For a chest, the rewards are drawn
 * once, shown in a view and sent on as a grant request, after any grant still waiting on an
 * earlier view has been made. The mini-shop rule looks up the page's config, fills the popup's
 * data and shows it; nothing is sold or granted here.
 */
#include "meta/rules/OpenChestRule.h"

#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/ChestService.h"
#include "meta/rules/ApplyRewardsRule.h"
#include "meta/rules/RuleViews.h"
#include "platform/core/Log.h"

namespace Game::Services::CommonRules {

OpenChestRule::OpenChestRule(GameMessenger& bus, const GameConfigService& configs, ViewService& views,
                             ChestService& chests, Common::CurrencyService&, ApplyRewardsRule& rewards)
    : _bus(bus), _configs(configs), _views(views), _chests(chests), _rewards(rewards) {
    _subscriptions += bus.Subscribe<OpenChestRequest>(this, &OpenChestRule::OnOpenChest);
}

void OpenChestRule::OnOpenChest(const OpenChestRequest& request) {
    const ChestSettings* chest = _configs.Config().GetElement<ChestSettings>(request.Param1);
    if (!chest) {
        Log::Warning("OpenChestRule missing config ChestSettings  id: {}", request.Param1);
        return;
    }
    ChestOpenViewData data;
    // Asked before the view opens, using the chest's own currency and price, to tell the view
    // whether another can be opened.
    data.CanGetMore = _chests.CanOpenMoreChestsOfType(chest->CurrencyType, chest->Price);
    data.Rewards = _chests.GetChestRewards(*chest, true);
    data.Settings = chest;
    data.ShopItemId = request.Param2;
    // Copied before the data is moved into the view, so the grant below pays exactly what the view
    // shows, from the same draw.
    const std::vector<ItemRewardData> rewards = data.Rewards;

    // The chest view about to be dropped may be one whose contents are granted when it closes.
    _rewards.GrantWaiting(true);
    _views.HideView<ChestOpenView>(true);
    _views.ShowView<ChestOpenView>(std::move(data));
    _bus.RaiseEvent(ApplyRewardsRequest(rewards, RewardSource::Chest, {}));
}

ShowMiniShopRule::ShowMiniShopRule(GameMessenger& bus, ViewService& views, const GameConfigService& configs)
    : _views(views), _configs(configs) {
    _subscriptions += bus.Subscribe<ShowMiniShopRequest>(
        [this](const ShowMiniShopRequest& request) { HandleRequest(request.Param1, request.Param2); });
}

void ShowMiniShopRule::HandleRequest(const std::string& requestParam, bool isNotEnough) {
    // The configuration in use now: one loaded after start-up replaces the built-in one.
    const MiniShopConfig* page = _configs.Config().GetElement<MiniShopConfig>(requestParam);
    // An unknown page or one without items opens nothing.
    if (!page || page->ShopItemIds.empty()) return;
    MiniShopPopupViewData data;
    data.TitleName = page->Title;
    // A substring match, so any page whose id contains the energy currency's name shows the timer.
    data.ShowEnergyTimer = requestParam.find(EnumName(CurrencyType::Energy)) != std::string::npos;
    data.IsNotEnough = isNotEnough;
    // Built from the page's id, so "Energy" reads "Not enough Energy..". It is filled in every
    // time; IsNotEnough tells the popup whether it applies.
    data.IsNotEnoughText = "Not enough " + requestParam + "..";
    data.ShopItemIds = page->ShopItemIds;
    _views.ShowView<MiniShopPopupView>(std::move(data));
}

}  // namespace Game::Services::CommonRules
