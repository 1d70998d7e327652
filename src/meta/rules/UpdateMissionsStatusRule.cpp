#include "meta/rules/UpdateMissionsStatusRule.h"

#include "frame/messages/GameMessages.h"
#include "meta/player/MissionService.h"
#include "meta/player/PendingEventsService.h"

namespace Game::Services::CommonRules {

UpdateMissionsStatusRule::UpdateMissionsStatusRule(GameMessenger& bus, PendingEventsService& pending,
                                                   Common::MissionService& missions)
    : _bus(bus), _pending(pending), _missions(missions) {
    _subscriptions += bus.Subscribe<MissionsViewShownEvent>(this, &UpdateMissionsStatusRule::OnMissionsViewShown);
}

void UpdateMissionsStatusRule::OnMissionsViewShown() {
    // Each save drops the events already done from the list, so walk a list of our own and find each event anew.
    const std::vector<PendingEvent> shown = _pending.PendingEvents;
    for (const PendingEvent& event : shown) {
        const auto stars = PendingEventNumber(event);
        if (!event.IsActive || !stars) continue;
        if (event.Type == PendingEventType::MissionFirstPassed) {
            _missions.SetMissionPassed(event.Target, *stars, true);
        } else if (event.Type == PendingEventType::ChangeStarCount) {
            _missions.SetMissionStars(event.Target, *stars, true);
        } else {
            continue;
        }
        // Done before the save, so that the save drops it.
        for (PendingEvent& held : _pending.PendingEvents) {
            if (held == event) held.IsActive = false;
        }
        _bus.RaiseEvent(ForceSavePlayerDataRequest(false));
    }
}

}  // namespace Game::Services::CommonRules
