#pragma once

#include "frame/messages/Messengers.h"

namespace Platform {
class Application;
class Scheduler;
}  // namespace Platform

namespace Game::Services {

class PlayerProfileService;
class ViewService;

/// Saves the profile at intervals, on request, and when the game is quit or sent to the background. When the device
/// stops taking saves (a full disk), it tells the player once, as soon as the scene has room for the message, and
/// again only after saves have worked in between.
class GameSaveRule {
public:
    static constexpr const char* SaveFailedText = "Cannot save your progress";

    GameSaveRule(GameMessenger& bus, PlayerProfileService& profile, Scheduler& scheduler, Application& application,
                 ViewService* views = nullptr);

    void SaveGame(bool isLocalOnly);

private:
    PlayerProfileService& _profile;
    ViewService* _views;
    bool _hasTold = false;
    Subscriptions _subscriptions;
};

}  // namespace Game::Services
