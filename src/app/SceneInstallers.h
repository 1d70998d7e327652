#pragma once

#include "platform/scene/Installer.h"
#include "records/Namespaces.h"

namespace Platform {
class TypeTable;
}

namespace Game::Installers {

/// The menu scene's own services: its sound.
class MetaSceneInstaller : public Installer {
public:
    void InstallBindings(Scope& scope) override;

    FIELDS(MetaSceneInstaller, (Installer));
};

/// Lets assets name every component of the game.
void AddGameTypes(TypeTable& types);

}  // namespace Game::Installers
