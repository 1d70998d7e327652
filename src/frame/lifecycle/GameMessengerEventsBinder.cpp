/*
 * Subscribes to the messenger, the application and the scheduler in its constructor, and passes
 * each notice on to a list of participants. It keeps no state of the profile or the pause: each
 * handler is one plain loop over its list. Saving and loading share a list, so sections are read
 * in the same order as they are written.
 */
#include "frame/lifecycle/GameMessengerEventsBinder.h"

#include "frame/messages/GameMessages.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Application.h"

namespace Game::GameMessages {

// The lists are filled before the body subscribes, so a notice that comes at once finds them
// complete. The lambdas and handlers hold this object's address, so it must stay in place while
// subscribed. As the last member, _subscriptions is destroyed before the lists.
GameMessengerEventsBinder::GameMessengerEventsBinder(GameMessenger& gameMessenger, Scheduler& scheduler,
                                                     Application& application,
                                                     All<IPlayerDataInitializer> playerDataInitializers,
                                                     All<IPlayerDataLoadCompleteHandler> playerDataLoadCompleteHandlers,
                                                     All<IReset> resets, All<IApplicationPause> applicationPauses,
                                                     All<IEverySecond> everySeconds)
    : _playerDataInitializers(std::move(playerDataInitializers)),
      _playerDataLoadCompleteHandlers(std::move(playerDataLoadCompleteHandlers)),
      _resets(std::move(resets)),
      _applicationPauses(std::move(applicationPauses)),
      _everySeconds(std::move(everySeconds)) {
    _subscriptions += gameMessenger.Subscribe<ResetGameRequest>(this, &GameMessengerEventsBinder::OnReset);
    _subscriptions += application.PauseChanged().Subscribe([this](bool paused) {
        for (IApplicationPause* participant : _applicationPauses) participant->Paused(paused);
    });
    // On game time, so it stands still while the game is paused; participants measure real time themselves.
    _subscriptions += scheduler.Every(1, [this] {
        for (IEverySecond* participant : _everySeconds) participant->EverySecond();
    });
    _subscriptions += gameMessenger.Subscribe<SavePlayerData>(this, &GameMessengerEventsBinder::OnSave);
    _subscriptions += gameMessenger.Subscribe<LoadPlayerData>(this, &GameMessengerEventsBinder::OnLoad);
    _subscriptions += gameMessenger.Subscribe<PlayerProfileLoaded>(this, &GameMessengerEventsBinder::OnLoaded);
}

// A participant that relies on another having been reset must come after it in the list.
void GameMessengerEventsBinder::OnReset() {
    for (IReset* participant : _resets) participant->Reset();
}

// All sections write into the same record, which the sender has to supply: the pointer is followed
// without a check.
void GameMessengerEventsBinder::OnSave(const SavePlayerData& message) {
    for (IPlayerDataInitializer* participant : _playerDataInitializers)
        participant->SavePlayerData(*message.PlayerData);
}

void GameMessengerEventsBinder::OnLoad(const LoadPlayerData& message) {
    for (IPlayerDataInitializer* participant : _playerDataInitializers)
        participant->LoadPlayerData(*message.PlayerData);
}

// This waits for a message of its own and does not follow from OnLoad, so the sender must raise
// PlayerProfileLoaded after LoadPlayerData has been delivered.
void GameMessengerEventsBinder::OnLoaded() {
    for (IPlayerDataLoadCompleteHandler* participant : _playerDataLoadCompleteHandlers)
        participant->OnPlayerDataLoaded();
}

}  // namespace Game::GameMessages
