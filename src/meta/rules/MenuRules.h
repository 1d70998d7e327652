#pragma once

#include "frame/messages/GameMessages.h"
#include "platform/container/Participants.h"

namespace Platform {
class Input;
}

namespace Game::Services {
class GameConfigService;
class GameStateService;
class HeroService;
class ItemsService;
class MenuScreensService;
class TimeScaleService;
class UserControlService;
class ViewService;
}  // namespace Game::Services

namespace Game::Services::Common {
class CurrencyService;
class MissionService;
class SceneLoadService;
}  // namespace Game::Services::Common

// Small rules that carry the interface's requests to the services: screens, popups, pausing, control, and the
// developer's shortcuts. None keeps player state.
namespace Game::Services::CommonRules {

class MenuScreensRule {
public:
    MenuScreensRule(MenuScreensService& screens, GameMessenger& bus, GameStateService& state);

private:
    Subscriptions _subscriptions;
};

class HeroViewHandlingRule {
public:
    HeroViewHandlingRule(GameMessenger& bus, ViewService& views, HeroService& heroes);

private:
    Subscriptions _subscriptions;
};

class ItemsViewHandlingRule {
public:
    ItemsViewHandlingRule(GameMessenger& bus, ViewService& views, HeroService& heroes, ItemsService& items);

private:
    Subscriptions _subscriptions;
};

/// A mission's details; a passed mission lists what a replay pays.
class MissionInfoShowRule {
public:
    MissionInfoShowRule(GameMessenger& bus, ViewService& views, Common::MissionService& missions);

private:
    Subscriptions _subscriptions;
};

class RequestPauseRule {
public:
    RequestPauseRule(TimeScaleService& timeScale, GameMessenger& bus);

private:
    Subscriptions _subscriptions;
};

/// Every scene starts with control on and touches free, whatever a tutorial step or a battle's end left behind.
class EnablingUserControlRule {
public:
    EnablingUserControlRule(UserControlService& control, GameMessenger& bus, Common::SceneLoadService& scenes);

private:
    Subscriptions _subscriptions;
};

/// Marks every mission passed, for developers.
class DebugOpenMissionsRule {
public:
    DebugOpenMissionsRule(GameMessenger& bus, Common::MissionService& missions, const GameConfigService& configs);

private:
    Subscriptions _subscriptions;
};

class DebugCurrencyRule {
public:
    DebugCurrencyRule(GameMessenger& bus, Common::CurrencyService& currencies);

private:
    Subscriptions _subscriptions;
};

class DebugHeroCardsRule {
public:
    DebugHeroCardsRule(GameMessenger& bus, HeroService& heroes);

private:
    Subscriptions _subscriptions;
};

/// Shows a sample victory (left Control, left Shift and V) or defeat (with D) result, for developers. Nothing is
/// granted.
class DevelopShowViewsRule : public Ticker {
public:
    DevelopShowViewsRule(ViewService& views, const Input& input);

    void Tick() override;

private:
    ViewService& _views;
    const Input& _input;
};

class DebugItemsRule {
public:
    DebugItemsRule(GameMessenger& bus, const GameConfigService& configs, ItemsService& items);

private:
    Subscriptions _subscriptions;
};

}  // namespace Game::Services::CommonRules
