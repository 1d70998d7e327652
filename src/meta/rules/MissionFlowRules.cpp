/*
 * Takes a mission from the player's request to its result and back to the menu. A start request is
 * checked, paid for and turned into a scene load; the loaded event then names the session's
 * mission, opens the intro and lets a finish be counted again. When the level finishes, the
 * outcome is worked out at once and kept while a short run-on plays. Either the run-on's timer or
 * the start of another scene load then settles it, whichever comes first. The rules don't call one
 * another: they meet through the bus, the battle session and the loading state.
 */
#include "meta/rules/MissionFlowRules.h"

#include "frame/GameConstants.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "frame/time/TimeScaleService.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/HeroService.h"
#include "meta/player/MissionService.h"
#include "meta/player/PendingEventsService.h"
#include "meta/rules/RuleViews.h"
#include "platform/core/Log.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/World.h"

namespace Game::Services::CommonRules {

using LoadingState = GameStateService::GameLoadingState;

StartMissionRule::StartMissionRule(GameMessenger& bus, Common::MissionService& missions, ViewService& views,
                                   GameStateService& state, Common::CurrencyService& currencies,
                                   const HeroService& heroes, World& world)
    : _bus(bus),
      _missions(missions),
      _views(views),
      _state(state),
      _currencies(currencies),
      _heroes(heroes),
      _world(world) {
    _subscriptions += bus.Subscribe<StartMissionRequest>(this, &StartMissionRule::OnStartMission);
}

void StartMissionRule::OnStartMission(const StartMissionRequest& request) {
    // A second request while the first one's scene loads would otherwise take the energy twice.
    if (_state.CurrentGameLoadingState().Value() == LoadingState::Loading) return;
    const MissionsSettings* mission = _missions.GetMissionSettings(request.Param);
    if (!mission) {
        Log::Info("no mission settings for {}", request.Param);
        return;
    }
    // Refused before anything is paid: the battle needs its scene and a hero with a weapon.
    if (!_world.HasScene(mission->SceneName)) {
        Log::Error("mission {} has no scene {}", mission->Id, mission->SceneName);
        return;
    }
    const auto hero = _heroes.GetSelectedHero();
    if (!hero || !hero->CurrentWeaponConfig) {
        Log::Error("mission {} cannot start: the selected hero is missing or has no weapon", mission->Id);
        return;
    }
    // Checked apart from the payment so that a shortage can open the energy page: with a cost of
    // 6, holding 5 opens the shop and holding 6 goes on to pay.
    if (_currencies.GetCurrency(CurrencyType::Energy) < mission->EnergyCost) {
        _bus.RaiseEvent(ShowMiniShopRequest(EnumName(CurrencyType::Energy), true));
        return;
    }
    // The payment has the last word. If it is refused, the views stay open and no scene is loaded.
    if (!_currencies.TakeCurrency(CurrencyType::Energy, mission->EnergyCost)) return;
    _views.HideAllViews();
    _missions.LoadMissionBySettings(mission);
}

MissionLoadCompleteRule::MissionLoadCompleteRule(GameMessenger& bus, ViewService& views,
                                                 Common::BattleSessionService& session,
                                                 const GameConfigService& configs)
    : _bus(bus), _views(views), _session(session), _configs(configs) {
    _subscriptions += bus.Subscribe<MissionLoadedEvent>(this, &MissionLoadCompleteRule::OnMissionLoaded);
}

// The mission is set before the early return, so a training mission that brings its own start view
// still gets its session set.
void MissionLoadCompleteRule::OnMissionLoaded(const MissionLoadedEvent& event) {
    _bus.RaiseEvent(ShowUIRequest(false));
    _session.SetCurrentMission(event.Id);
    // A training mission's scene opens its own start view as soon as it plays, which is before this.
    if (_views.ViewActive<MissionStartView>()) return;
    MissionStartViewData data;
    data.MissionsSettings = _configs.Config().GetElement<MissionsSettings>(event.Id);
    // The battle interface hidden at the top comes back through this callback, when the intro view
    // is done.
    _views.ShowView<MissionStartView>(std::move(data), [this] { _bus.RaiseEvent(ShowUIRequest(true)); });
}

EndMissionRule::EndMissionRule(GameMessenger& bus, Common::SceneLoadService& scenes, Common::MissionService& missions,
                               ViewService& views, TimeScaleService& timeScale, PendingEventsService& pending,
                               GameStateService& state, Common::BattleSessionService& session, Scheduler& scheduler)
    : _bus(bus),
      _scenes(scenes),
      _missions(missions),
      _views(views),
      _timeScale(timeScale),
      _pending(pending),
      _state(state),
      _session(session),
      _scheduler(scheduler) {
    _subscriptions += bus.Subscribe<LevelFinishedEvent>(this, &EndMissionRule::OnLevelFinished);
    _subscriptions += bus.Subscribe<ShowMenuSceneRequest>(this, &EndMissionRule::OnShowMenuScene);
    // A new session may finish again.
    _subscriptions += bus.Subscribe<MissionLoadedEvent>([this] { _finished = false; });
    // A scene that goes during the run-on settles the result at once, with neither pause nor view.
    _subscriptions += scenes.OnSceneStartLoading().Subscribe([this] {
        // The subscription doubles as the sign that a run-on is under way. Once its timer has
        // fired it is ended, so a later scene load finds nothing to settle and the rewards are not
        // granted twice.
        if (!_defeatSequence) return;
        _defeatSequence.End();
        _bus.RaiseEvent(EnableRayCastBlockRequest(false));
        Finish(_running, false);
    });
}

// Works out the whole result at the moment of the finish and stores it in _running, because the
// scene and the session may have moved on by the time Finish reads it.
void EndMissionRule::OnLevelFinished(const LevelFinishedEvent& event) {
    // While a scene loads, pausing would hold the load's own wait on game time.
    if (_state.IsMenuLoaded() || _state.CurrentGameLoadingState().Value() == LoadingState::Loading) return;
    // A session begun since, as the training's for a new player sent back into it, may finish again.
    if (_finished && _finishedSession == _session.SessionsBegun()) return;
    // The flag and the session number work together: a repeated finish in the same session is
    // dropped, while a higher session count lets the next one through even if no loaded event has
    // cleared the flag.
    _finished = true;
    _finishedSession = _session.SessionsBegun();

    const MissionsSettings* mission = _session.CurrentMissionSettings();
    Result result;
    result.IsDefeat = event.IsDefeat;
    result.HasMission = mission != nullptr;
    result.MissionId = _session.CurrentMissionId();
    result.Land = mission ? mission->MissionLand : "";
    result.Name = mission ? mission->MissionName : "";

    // What was collected in battle goes into the stash first, then the mission's own result, and
    // only then is the stash aggregated, so that both parts are included.
    _session.CurrencyBufferToRewardsStash();
    result.WasPassed = _missions.IsMissionPassed(result.MissionId);
    if (mission) {
        _session.AddMissionResultToStash(mission, event.IsDefeat || result.WasPassed);
    }
    const int earned = event.IsDefeat || !mission ? 0 : std::max(_session.GetCurrentMissionStarsCount(), 0);
    result.SavedStars = _missions.GetMissionStars(result.MissionId);
    // Stars never go down. With 2 saved, earning 3 gives 3, earning 1 gives 2, and a defeat keeps
    // 2. A negative count from the session is taken as 0, and without a mission the result is 0.
    result.Stars = event.IsDefeat ? result.SavedStars : std::max(earned, result.SavedStars);
    if (!mission) result.Stars = 0;
    _session.AggregateRewardsStash();

    _running = result;
    _defeatSequence.End();
    // Taps stay blocked for the length of the run-on; both ways out of it, the timer and the scene
    // load, must lift the block.
    _bus.RaiseEvent(EnableRayCastBlockRequest(true));
    // Game time runs during the run-on so the last moments play out. The wait itself is in real
    // time: 2 seconds after a defeat, half a second otherwise.
    _timeScale.Unpause();
    const float runOn = event.IsDefeat ? 2.0f : 0.5f;
    _defeatSequence = _scheduler.After(
        runOn,
        [this] {
            // Ended before Finish, so a scene load set off from there doesn't settle the same
            // result again.
            _defeatSequence.End();
            _bus.RaiseEvent(EnableRayCastBlockRequest(false));
            _timeScale.Pause(0, 0);
            Finish(_running, true);
        },
        TimeKind::Real);
}

// The view and the map's events depend on the outcome, but the grant at the end is asked for in
// every case, a defeat included.
void EndMissionRule::Finish(const Result& result, bool showView) {
    if (showView) {
        MissionFinishedData data;
        data.IsSuccess = !result.IsDefeat;
        data.ItemRewardDataList = _session.StashedRewards();
        data.MissionLand = result.Land;
        data.MissionName = result.Name;
        data.StarsCount = result.Stars;
        _views.ShowView<MissionFinishView>(std::move(data));
    }
    if (!result.IsDefeat && result.HasMission && !result.MissionId.empty()) {
        const std::string stars = std::to_string(result.Stars);
        // A replay is noted only if it gained stars: from 1 saved to 3 registers a star change
        // with "3", from 3 to 3 registers nothing. A first pass is noted whatever its stars, and a
        // defeat not at all.
        if (result.WasPassed && result.Stars > result.SavedStars) {
            _pending.RegisterEvent(PendingEventType::ChangeStarCount, result.MissionId, stars);
        } else if (!result.WasPassed) {
            _pending.RegisterEvent(PendingEventType::MissionFirstPassed, result.MissionId, stars);
        }
    }
    // The stash is cleared by the callback and not here, so it holds its rewards until the
    // request's handler calls back.
    _bus.RaiseEvent(ApplyRewardsRequest(_session.StashedRewards(), RewardSource::EndMission,
                                        [this] { _session.ClearRewardsStash(); }));
}

// Views close in either case. Leaving a battle during the run-on is covered as well, since the
// load started below makes the constructor's scene handler settle the result.
void EndMissionRule::OnShowMenuScene() {
    _views.HideAllViews();
    // A result shown in the menu itself, as the developer's sample is, only closes.
    if (_scenes.SceneLoaded().Value() == GameConstants::MenuSceneName) return;
    _scenes.LoadScene(std::string(GameConstants::MenuSceneName));
}

}  // namespace Game::Services::CommonRules
