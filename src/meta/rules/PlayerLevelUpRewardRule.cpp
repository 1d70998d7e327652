/*
 * Pays the reward for each level the player reaches, in two stages. While the game is playing,
 * every reached level not yet rewarded is registered as a pending event and a save is requested.
 * In the menu those events are read back, and each opens a reward view whose callback retires the
 * event, marks the level rewarded and asks for the grant. The levels on show are remembered, so
 * that a second pass doesn't open the same view again.
 */
#include "meta/rules/PlayerLevelUpRewardRule.h"

#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CalculationHelpers.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/PendingEventsService.h"
#include "meta/player/PlayerLevelService.h"
#include "meta/rules/RuleViews.h"
#include "platform/reactive/Scheduler.h"

namespace Game::Services::CommonRules {

PlayerLevelUpRewardRule::PlayerLevelUpRewardRule(GameMessenger& bus, GameStateService& state,
                                                 const GameConfigService& configs, PendingEventsService& pending,
                                                 ViewService& views, Common::CurrencyService& currencies,
                                                 Common::PlayerLevelService& levels, Common::SceneLoadService& scenes,
                                                 Scheduler& scheduler)
    : _bus(bus),
      _state(state),
      _configs(configs),
      _pending(pending),
      _views(views),
      _currencies(currencies),
      _levels(levels),
      _scenes(scenes),
      _scheduler(scheduler) {}

// Nothing is watched until this is called; the constructor only stores the services.
void PlayerLevelUpRewardRule::Initialize() {
    const auto playing = [this] {
        return _state.CurrentGameLoadingState().Value() == GameStateService::GameLoadingState::Playing;
    };
    // A level that changes outside play is not lost: the loading state's subscription below runs
    // the same check when play begins.
    _subscriptions += _levels.CurrentPlayerLevel().Subscribe([this, playing] {
        if (playing()) CheckPlayerLevelForRewards();
    });
    _subscriptions += _state.OnMenuLoaded().Subscribe([this] {
        // Waits one frame after the menu loads, then looks again, since the menu may have been
        // left in between.
        _nextFrame = _scheduler.AfterFrames(1, [this] {
            if (_state.IsMenuLoaded()) HandOutDue();
        });
    });
    // XP can change while the menu is already open, with no menu load to follow, so the events due
    // are handed out here too.
    _subscriptions += _currencies.GetCurrencyAsObservable(CurrencyType::XP).Subscribe([this] {
        if (_state.IsMenuLoaded()) HandOutDue();
    });
    _subscriptions += _state.CurrentGameLoadingState().Subscribe([this, playing] {
        if (playing()) CheckPlayerLevelForRewards();
    });
    // The scene's change takes the views with it; their levels may be shown again.
    _subscriptions += _scenes.OnSceneStartLoading().Subscribe([this] { _showing.clear(); });
}

void PlayerLevelUpRewardRule::CheckPlayerLevelForRewards() {
    for (const PlayerLevelSettings& level : _configs.Config().PlayerLevelSettings) {
        // Stopping at the first higher level relies on the settings being in ascending order of
        // Id. At level 4 with 1 to 3 rewarded, only 4 is registered.
        if (level.Id > _levels.CurrentPlayerLevel().Value()) break;
        if (!_levels.IsLevelRewarded(level.Id))
            _pending.RegisterEvent(PendingEventType::PlayerLevelUpCheck, "", std::to_string(level.Id));
    }
    _bus.RaiseEvent(ForceSavePlayerDataRequest(true));
}

void PlayerLevelUpRewardRule::HandOutDue() {
    const GameConfig& config = _configs.Config();
    // Works on a copy, because showing views and their callbacks can change the service's list
    // during the loop.
    const std::vector<PendingEvent> due = _pending.PendingEvents;
    for (const PendingEvent& event : due) {
        const auto number = PendingEventNumber(event);
        if (!event.IsActive || !number || event.Type != PendingEventType::PlayerLevelUpCheck) continue;
        const auto& levels = config.PlayerLevelSettings;
        // Searched from the back, so if an Id appears twice the later settings are used.
        const auto found = std::ranges::find(levels.rbegin(), levels.rend(), *number, &PlayerLevelSettings::Id);
        if (found == levels.rend() || _showing.contains(*number)) continue;
        const PendingEvent key = event;
        // Finds the event again by value when it runs, since the list may have changed while the
        // view was open. Every equal entry is switched off, so a duplicate doesn't bring the view
        // back.
        const auto done = [this, key] {
            for (PendingEvent& held : _pending.PendingEvents) {
                if (held == key) held.IsActive = false;
            }
        };
        // Paid already, from a view that was closed twice or a profile written by hand.
        if (_levels.IsLevelRewarded(*number)) {
            done();
            continue;
        }
        RewardPlayerLevelReach(*found, done);
    }
}

void PlayerLevelUpRewardRule::RewardPlayerLevelReach(const PlayerLevelSettings& settings,
                                                     std::function<void()> onReward) {
    const auto line = CalculationHelpers::RewardDataFromConfig(_configs.Config().RewardSettings, settings.RewardId);
    // Without a reward line no view opens, and the level is not put among those on show.
    if (!line) return;
    const int level = settings.Id;
    _showing.insert(level);
    CollectRewardViewData data;
    data.Rewards = {*line};
    data.Title = "升级!";
    _views.ShowView<CollectRewardsView>(std::move(data), [this, level, line, onReward] {
        _showing.erase(level);
        onReward();
        // A level pays once, however many of its views were opened.
        if (_levels.IsLevelRewarded(level)) return;
        // Marked before the grant is raised: a reward that changes XP can lead back into
        // HandOutDue, which must already find this level rewarded.
        _levels.SetPlayerLevelRewarded(level);
        _bus.RaiseEvent(ApplyRewardsRequest({*line}, RewardSource::PlayerLevelUp, {}));
    });
}

}  // namespace Game::Services::CommonRules
