#pragma once

#include <functional>
#include <set>

#include "frame/messages/GameMessages.h"

namespace Platform {
class Scheduler;
class World;
}  // namespace Platform
#include "platform/container/Participants.h"

namespace Game::Services {
class GameConfigService;
class GameStateService;
class PendingEventsService;
class ViewService;
}  // namespace Game::Services

namespace Game::Services::Common {
class CurrencyService;
class PlayerLevelService;
class SceneLoadService;
}  // namespace Game::Services::Common

namespace Game::Services::CommonRules {

/// Notes every level reached and not yet rewarded, and in the menu shows each one's reward and grants it. A level
/// is shown once at a time and paid once.
class PlayerLevelUpRewardRule : public Initializable {
public:
    PlayerLevelUpRewardRule(GameMessenger& bus, GameStateService& state, const GameConfigService& configs,
                            PendingEventsService& pending, ViewService& views, Common::CurrencyService& currencies,
                            Common::PlayerLevelService& levels, Common::SceneLoadService& scenes, Scheduler& scheduler);

    void Initialize() override;
    void CheckPlayerLevelForRewards();
    void RewardPlayerLevelReach(const PlayerLevelSettings& settings, std::function<void()> onReward);

private:
    void HandOutDue();

    GameMessenger& _bus;
    GameStateService& _state;
    const GameConfigService& _configs;
    PendingEventsService& _pending;
    ViewService& _views;
    Common::CurrencyService& _currencies;
    Common::PlayerLevelService& _levels;
    Common::SceneLoadService& _scenes;
    Scheduler& _scheduler;
    /// Levels whose reward view is open.
    std::set<int> _showing;
    Subscription _nextFrame;
    Subscriptions _subscriptions;
};

}  // namespace Game::Services::CommonRules
