#pragma once

#include "records/Namespaces.h"

namespace Platform {
class Assets;
class Scope;
}  // namespace Platform

namespace Game::Installers {

/// Binds the built-in settings: the default configuration, profile and texts, the spreadsheets they can be imported
/// from, the advertisement placements, the outside services' settings and, when the build has them, the developer's
/// switches.
void InstallConfig(Scope& scope, Assets& assets);

}  // namespace Game::Installers
