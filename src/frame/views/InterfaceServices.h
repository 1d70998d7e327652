#pragma once

#include <string>

#include "frame/lifecycle/Lifecycle.h"
#include "platform/reactive/Property.h"
#include "records/Namespaces.h"

namespace Game::Services {

/// Whether the player may steer, and whether touches on the interface are held back.
class UserControlService : public IReset {
public:
    const Property<bool>& ControlEnabled() const { return _controlEnabled; }
    const Property<bool>& RayCastBlocked() const { return _rayCastBlocked; }
    void SetControlEnabled(bool isEnabled) { _controlEnabled.Set(isEnabled); }
    void SetRayCastBlocked(bool blocked) { _rayCastBlocked.Set(blocked); }
    /// A new game: touches come through and the player steers.
    void Reset() override {
        SetRayCastBlocked(false);
        SetControlEnabled(true);
    }

private:
    Property<bool> _controlEnabled{false};
    Property<bool> _rayCastBlocked{false};
};

/// Which screen of the menu is up: "map", "hero" or "shop".
class MenuScreensService {
public:
    const Property<std::string>& Selected() const { return _selected; }
    void SelectScreen(std::string id) { _selected.Set(std::move(id)); }

private:
    Property<std::string> _selected;
};

}  // namespace Game::Services
