#pragma once

#include "frame/messages/Messengers.h"

namespace Platform {
class Application;
class Scheduler;
}  // namespace Platform

namespace Game::Services {

class PlayerProfileService;

/// Saves the profile at intervals, on request, and when the game is quit or sent to the background.
class GameSaveRule {
public:
    GameSaveRule(GameMessenger& bus, PlayerProfileService& profile, Scheduler& scheduler, Application& application);

    void SaveGame(bool isLocalOnly);

private:
    PlayerProfileService& _profile;
    Subscriptions _subscriptions;
};

}  // namespace Game::Services
