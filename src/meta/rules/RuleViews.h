#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/views/ViewContracts.h"
#include "records/Enums.h"
#include "records/Rewards.h"

namespace Game::Config {
struct ChestSettings;
struct MissionsSettings;
}  // namespace Game::Config

namespace Game::Services {
class HeroDataModel;
class ItemModel;
}  // namespace Game::Services

// The views that the meta-game's rules open, named by their classes, and the records that fill them.
namespace Game::UI::Views {

class ChestOpenView;
class CollectRewardsView;
class MiniShopPopupView;
class MissionStartView;
class MissionFinishView;
class MissionInfoView;
class HeroInfoPopupView;
class ItemInfoPopupView;
class RarityUpgradeView;
class TextMessageView;

struct ChestOpenViewData : IViewData {
    std::vector<ItemRewardData> Rewards;
    const ChestSettings* Settings = nullptr;
    bool CanGetMore = false;  ///< The player can pay for another at once.
    std::string ShopItemId;   ///< The offer it was bought from; empty for a chest that was won.
};

struct CollectRewardViewData : IViewData {
    std::vector<ItemRewardData> Rewards;
    std::string Title;
};

struct MiniShopPopupViewData : IViewData {
    std::string TitleName;
    bool ShowEnergyTimer = false;
    bool IsNotEnough = false;
    std::string IsNotEnoughText;
    std::vector<std::string> ShopItemIds;
};

struct MissionStartViewData : IViewData {
    const ::Game::Config::MissionsSettings* MissionsSettings = nullptr;
};

struct MissionFinishedData : IViewData {
    bool IsSuccess = false;
    std::vector<ItemRewardData> ItemRewardDataList;
    std::string MissionLand;
    std::string MissionName;
    int StarsCount = 0;
};

struct MissionInfoViewData : IViewData {
    bool IsEnabled = false;
    std::vector<ItemRewardData> ItemRewardDataList;
    std::string Land;
    std::string MissionId;
    std::string Name;
    int Stars = 0;
};

struct HeroInfoPopupViewData : IViewData {
    std::shared_ptr<Services::HeroDataModel> HeroDataModel;
};

struct ItemInfoPopupViewData : IViewData {
    std::shared_ptr<Services::ItemModel> ItemModel;
};

struct RarityUpgradeViewData : IViewData {
    std::string IconId;
    std::string Id;
    Rarity From = Rarity::Common;
    Rarity To = Rarity::Common;
};

/// A short refusal shown inside the open popup.
struct TextMessageViewData : IViewData {
    std::string Text;
};

}  // namespace Game::UI::Views
