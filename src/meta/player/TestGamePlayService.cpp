/*
 * Keeps a running total of destroyed enemies, restored from the profile and stored back to it,
 * never below 0 in either direction.
 */
#include "meta/player/TestGamePlayService.h"

#include <algorithm>

#include "frame/messages/GameMessages.h"
#include "meta/player/CurrencyService.h"
#include "records/PlayerData.h"

namespace Game::Services {

TestGamePlayService::TestGamePlayService(GameMessenger& bus) {
    _subscriptions += bus.Subscribe<EnemyDestroyedGameEvent>(
        [this] { _totalKilled.Set(Common::SaturatingAdd(std::max(_totalKilled.Value(), 0), 1)); });
}

void TestGamePlayService::SavePlayerData(PlayerData& playerData) {
    playerData.EnemyKilledTotal = std::max(_totalKilled.Value(), 0);
}

void TestGamePlayService::LoadPlayerData(const PlayerData& playerData) {
    _totalKilled.Set(std::max(playerData.EnemyKilledTotal, 0));
}

}  // namespace Game::Services
