#pragma once

#include "frame/lifecycle/Lifecycle.h"
#include "frame/messages/Messengers.h"
#include "platform/container/Dependencies.h"

namespace Platform {
class Application;
class Scheduler;
}  // namespace Platform

namespace Game::GameMessages {

struct LoadPlayerData;
struct PlayerProfileLoaded;
struct SavePlayerData;

/// Turns the profile's messages, a one-second tick of game time and the application's pauses into calls on every
/// service of the project that takes part, in binding order. Bind it after them all, and before the load rule.
class GameMessengerEventsBinder {
public:
    GameMessengerEventsBinder(GameMessenger& gameMessenger, Scheduler& scheduler, Application& application,
                              All<IPlayerDataInitializer> playerDataInitializers,
                              All<IPlayerDataLoadCompleteHandler> playerDataLoadCompleteHandlers, All<IReset> resets,
                              All<IApplicationPause> applicationPauses, All<IEverySecond> everySeconds);

private:
    void OnReset();
    void OnSave(const SavePlayerData& message);
    void OnLoad(const LoadPlayerData& message);
    void OnLoaded();

    All<IPlayerDataInitializer> _playerDataInitializers;
    All<IPlayerDataLoadCompleteHandler> _playerDataLoadCompleteHandlers;
    All<IReset> _resets;
    All<IApplicationPause> _applicationPauses;
    All<IEverySecond> _everySeconds;
    Subscriptions _subscriptions;
};

}  // namespace Game::GameMessages
