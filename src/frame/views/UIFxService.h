#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "frame/views/ViewContracts.h"
#include "platform/core/Handle.h"
#include "platform/scene/Object.h"
#include "records/Enums.h"

namespace Game::UI::Views {
class RewardFxContainerView;

/// Currency icons that fly to where the interface shows that currency.
struct RewardFxContainerViewData : IViewData {
    int Count = 0;
    /// The currency's name, which is also the id of the anchor that the icons fly to.
    std::string ItemId;
    std::function<void()> OnFinishPlay;
    bool Skippable = false;
};
}  // namespace Game::UI::Views

namespace Game::Services {

class ViewService;

/// The points that interface effects fly to, and the shower of currency that a reward makes.
class UIFxService {
public:
    static constexpr int MaxFxItems = 15;

    explicit UIFxService(ViewService& viewService) : _viewService(viewService) {}

    /// False for an empty id; a later anchor of an id takes the place of the earlier one.
    bool RegisterFxAnchor(const std::string& id, Object& anchor);
    void UnregisterFxAnchor(const std::string& id);
    /// None, with a warning, for an id that is not registered or whose anchor has gone.
    Object* GetFxAnchor(std::string_view id) const;

    void PlayManyCurrencyShopFx(CurrencyType currencyType, int count, std::function<void()> onFinishPlay = {});

private:
    ViewService& _viewService;
    std::unordered_map<std::string, Handle<Object>> _fxAnchors;
};

}  // namespace Game::Services
