/*
 * Maps ids to the objects that interface effects fly to, and starts the reward shower by handing a
 * filled record to the view service. The map holds handles, so an anchor destroyed without being
 * unregistered is reported as missing.
 */
#include "frame/views/UIFxService.h"

#include "frame/views/ViewService.h"
#include "platform/core/Log.h"

namespace Game::Services {

bool UIFxService::RegisterFxAnchor(const std::string& id, Object& anchor) {
    if (id.empty()) return false;
    _fxAnchors[id] = &anchor;
    return true;
}

void UIFxService::UnregisterFxAnchor(const std::string& id) {
    _fxAnchors.erase(id);
}

Object* UIFxService::GetFxAnchor(std::string_view id) const {
    const auto found = _fxAnchors.find(std::string(id));
    Object* anchor = found == _fxAnchors.end() ? nullptr : found->second.Get();
    if (!anchor) Log::Warning("no registred holder for id:{}", id);
    return anchor;
}

void UIFxService::PlayManyCurrencyShopFx(CurrencyType currencyType, int count, std::function<void()> onFinishPlay) {
    ::Game::UI::Views::RewardFxContainerViewData data;
    // One icon stands for five units up to the cap: 12 gives 2, 79 gives 15, and 80 or more stays
    // at 15.
    data.Count = count < 80 ? count / 5 : MaxFxItems;
    data.ItemId = EnumName(currencyType);
    data.OnFinishPlay = std::move(onFinishPlay);
    data.Skippable = false;
    _viewService.ShowView<::Game::UI::Views::RewardFxContainerView>(std::move(data));
}

}  // namespace Game::Services
