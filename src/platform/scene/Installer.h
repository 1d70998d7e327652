#pragma once

#include "platform/container/Scope.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Gives its object a scope of its own, which serves the object and all below it and ends with them.
/// An installer itself is injected from the scope outside. Those on a scene's root make the scene's scope.
class Installer : public Component {
public:
    virtual void InstallBindings(Scope& scope) = 0;
};

}  // namespace Platform
