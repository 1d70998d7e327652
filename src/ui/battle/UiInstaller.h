#pragma once

#include "platform/scene/Installer.h"
#include "records/Namespaces.h"

namespace Game {

/// The battle interface's installer, on a mission scene's root: the reader of the finger that the overlay's touch
/// targets (the move stick) listen to.
class UiInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

    FIELDS(UiInstaller, (Installer));
};

}  // namespace Game
