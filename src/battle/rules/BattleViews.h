#pragma once

#include <functional>
#include <vector>

#include "frame/views/ViewContracts.h"
#include "records/Rewards.h"

namespace Game::Config {
struct MissionsSettings;
}

// The views that the battle's rules open, named by their classes, and the records that fill them.
namespace Game::UI::Views {

class AdsPromoView;
class ArrowDirectionHintView;
class PauseView;
class ReviveView;

struct PauseViewData : IViewData {
    std::vector<ItemRewardData> CurrentLoot;
    const ::Game::Config::MissionsSettings* MissionsSettings = nullptr;
};

struct AdsPromoViewData : IViewData {
    AdsPromoViewData() = default;
    AdsPromoViewData(std::function<void()> success, std::function<void()> failure, float healNormalizedValue)
        : Success(std::move(success)), Failure(std::move(failure)), HealNormalizedValue(healNormalizedValue) {}
    std::function<void()> Success;
    std::function<void()> Failure;
    /// The heal as a share of the hero's maximum health.
    float HealNormalizedValue = 0;
};

}  // namespace Game::UI::Views
