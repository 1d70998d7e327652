/*
 * Queues components that begin to run and moves them into one list per kind of call before the
 * next pass. Add touches only the queue, so a list does not grow while it is walked.
 */
#include "platform/scene/FrameCalls.h"

namespace Platform {

void FrameCalls::Add(Component& component) {
    _newcomers.push_back(&component);
}

void FrameCalls::FirstFrame() {
    // By index, because a first frame may start more components.
    for (size_t index = 0; index < _newcomers.size(); ++index) {
        Component& component = *_newcomers[index];
        // One that has stopped keeps its first frame for the next time it runs.
        if (!component._running) continue;
        if (!std::exchange(component._hadFirstFrame, true)) component.OnFirstFrame();
        for (size_t call = 0; call < _lists.size(); ++call) {
            // One that stopped and restarted between passes is still listed, and this keeps it
            // from being called twice.
            if (component._declined[call] || std::exchange(component._listed[call], true)) continue;
            _lists[call].push_back(&component);
        }
    }
    _newcomers.clear();
}

void FrameCalls::Call(Component::Call call, void (Component::*method)()) {
    FirstFrame();
    std::vector<Component*>& list = _lists[call];
    for (Component* component : list) {
        if (component->_running) (component->*method)();
    }
    // Clearing the listed flag on removal lets a restarted component in again.
    std::erase_if(list, [call](Component* component) {
        component->_listed[call] = component->_running && !component->_declined[call];
        return !component->_listed[call];
    });
}

void FrameCalls::DropDismissed() {
    const auto dismissed = [](const Component* component) { return component->_dismissed; };
    std::erase_if(_newcomers, dismissed);
    for (std::vector<Component*>& list : _lists) std::erase_if(list, dismissed);
}

}  // namespace Platform
