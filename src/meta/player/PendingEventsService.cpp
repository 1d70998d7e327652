/*
 * Keeps pending events in one list, which is copied whole to and from the profile, and reads an
 * event's data as a number.
 */
#include "meta/player/PendingEventsService.h"

#include <algorithm>
#include <charconv>

namespace Game::Services {

void PendingEventsService::RegisterEvent(PendingEventType type, std::string target, std::string data) {
    const bool known = std::ranges::any_of(PendingEvents, [&](const PendingEvent& event) {
        return event.Type == type && event.Target == target && event.Data == data;
    });
    if (!known) PendingEvents.push_back({std::move(data), true, std::move(target), type});
}

void PendingEventsService::RemoveInactive() {
    std::erase_if(PendingEvents, [](const PendingEvent& event) { return !event.IsActive; });
}

void PendingEventsService::SavePlayerData(PlayerData& playerData) {
    // Events marked inactive leave the list here, so after a save the same event can be registered
    // again.
    RemoveInactive();
    playerData.PendingEvents = PendingEvents;
}

void PendingEventsService::LoadPlayerData(const PlayerData& playerData) {
    PendingEvents = playerData.PendingEvents;
}

std::optional<int> PendingEventNumber(const PendingEvent& event) {
    int number = 0;
    const char* end = event.Data.data() + event.Data.size();
    const auto [last, error] = std::from_chars(event.Data.data(), end, number);
    // `from_chars` stops at the first character that does not fit, so `last` must reach the end:
    // "12" gives 12, "12a" gives none.
    if (error != std::errc() || last != end || event.Data.empty()) return std::nullopt;
    return number;
}

}  // namespace Game::Services
