#pragma once

#include <vector>

#include "frame/messages/GameMessages.h"

namespace Platform {
class Scheduler;
class World;
}  // namespace Platform

namespace Game::Services {
class GameConfigService;
class GameStateService;
class HeroService;
class PendingEventsService;
class TimeScaleService;
class ViewService;
}  // namespace Game::Services

namespace Game::Services::Common {
class BattleSessionService;
class CurrencyService;
class MissionService;
class SceneLoadService;
}  // namespace Game::Services::Common

namespace Game::Services::CommonRules {

/// Takes a mission's energy and loads its scene, or offers more energy. Nothing is taken for a mission that could
/// not be played.
class StartMissionRule {
public:
    StartMissionRule(GameMessenger& bus, Common::MissionService& missions, ViewService& views, GameStateService& state,
                     Common::CurrencyService& currencies, const HeroService& heroes, World& world);

private:
    void OnStartMission(const StartMissionRequest& request);

    GameMessenger& _bus;
    Common::MissionService& _missions;
    ViewService& _views;
    GameStateService& _state;
    Common::CurrencyService& _currencies;
    const HeroService& _heroes;
    World& _world;
    Subscriptions _subscriptions;
};

/// Opens the battle once its scene is in: the intro view over a hidden battle interface, and the session's clock.
class MissionLoadCompleteRule {
public:
    MissionLoadCompleteRule(GameMessenger& bus, ViewService& views, Common::BattleSessionService& session,
                            const GameConfigService& configs);

private:
    void OnMissionLoaded(const MissionLoadedEvent& event);

    GameMessenger& _bus;
    ViewService& _views;
    Common::BattleSessionService& _session;
    const GameConfigService& _configs;
    Subscriptions _subscriptions;
};

/// Closes a battle: its rewards and stars, a short run-on with taps blocked, the result, what the map is to show,
/// and the grant. Only a session's first finish counts. Also takes the player back to the menu.
class EndMissionRule {
public:
    EndMissionRule(GameMessenger& bus, Common::SceneLoadService& scenes, Common::MissionService& missions,
                   ViewService& views, TimeScaleService& timeScale, PendingEventsService& pending,
                   GameStateService& state, Common::BattleSessionService& session, Scheduler& scheduler);

private:
    struct Result {
        bool IsDefeat = false;
        bool HasMission = false;
        std::string MissionId;
        std::string Land;
        std::string Name;
        int Stars = 0;
        bool WasPassed = false;
        int SavedStars = 0;
    };

    void OnLevelFinished(const LevelFinishedEvent& event);
    void OnShowMenuScene();
    /// Shows the result unless the scene is going, notes what the map is to show, and grants the rewards.
    void Finish(const Result& result, bool showView);

    GameMessenger& _bus;
    Common::SceneLoadService& _scenes;
    Common::MissionService& _missions;
    ViewService& _views;
    TimeScaleService& _timeScale;
    PendingEventsService& _pending;
    GameStateService& _state;
    Common::BattleSessionService& _session;
    Scheduler& _scheduler;
    /// The run-on between the finish and the result.
    Subscription _defeatSequence;
    Result _running;
    /// The session whose finish has been counted.
    bool _finished = false;
    int _finishedSession = 0;
    Subscriptions _subscriptions;
};

}  // namespace Game::Services::CommonRules
