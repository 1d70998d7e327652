#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

/// Makes the running components' per-frame calls, in the order in which they began to run.
class FrameCalls {
public:
    /// The component has begun to run. It drops out by itself when it stops.
    void Add(Component& component);

    void FirstFrame();
    void FixedStep() { Call(Component::FixedStep, &Component::OnFixedStep); }
    void Frame() { Call(Component::Frame, &Component::OnFrame); }
    void LateFrame() { Call(Component::LateFrame, &Component::OnLateFrame); }

    /// Forgets the components that are about to be freed.
    void DropDismissed();

private:
    void Call(Component::Call call, void (Component::*method)());

    std::vector<Component*> _newcomers;
    std::array<std::vector<Component*>, Component::CallCount> _lists;
};

}  // namespace Platform
