#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/lifecycle/Lifecycle.h"
#include "records/PlayerData.h"

namespace Game::Services {

/// Events recorded at one moment and acted on when the player reaches the right screen: a mission's first pass or
/// new stars, a level whose reward is due. The acting rules walk the list and mark what they did inactive.
class PendingEventsService : public IPlayerDataInitializer, public IReset {
public:
    std::vector<PendingEvent> PendingEvents;

    /// Nothing when an event of the same type, target and data is in the list, active or not.
    void RegisterEvent(PendingEventType type, std::string target, std::string data);
    void RemoveInactive();

    void SavePlayerData(PlayerData& playerData) override;
    void LoadPlayerData(const PlayerData& playerData) override;
    void Reset() override { PendingEvents.clear(); }
};

/// The event's data as a whole number; none when it is not one.
std::optional<int> PendingEventNumber(const PendingEvent& event);

}  // namespace Game::Services
