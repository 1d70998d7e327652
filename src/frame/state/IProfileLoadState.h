#pragma once

#include "platform/reactive/Property.h"
#include "records/Namespaces.h"

namespace Game::Services {

/// Whether the profile in use has been loaded and read by every service. False again while a new load is under way.
class IProfileLoadState {
public:
    virtual ~IProfileLoadState() = default;
    virtual const Property<bool>& IsPlayerDataLoaded() const = 0;
};

}  // namespace Game::Services
