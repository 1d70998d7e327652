#pragma once

#include "frame/lifecycle/Lifecycle.h"
#include "frame/messages/Messengers.h"
#include "platform/reactive/Property.h"

namespace Game::Services {

/// Counts every enemy ever destroyed, for the profile and a display.
class TestGamePlayService : public IPlayerDataInitializer {
public:
    explicit TestGamePlayService(GameMessenger& bus);

    /// -1 until the first load.
    const Property<int>& TotalKilled() const { return _totalKilled; }

    void SavePlayerData(PlayerData& playerData) override;
    void LoadPlayerData(const PlayerData& playerData) override;

private:
    Property<int> _totalKilled{-1};
    Subscriptions _subscriptions;
};

}  // namespace Game::Services
