#pragma once

#include "records/Namespaces.h"

namespace Platform {
class Assets;
class Scope;
}  // namespace Platform

namespace Game::Installers {

/// Binds the settings and built-in records that the project's services start from: the outside services' settings,
/// the advertisement placements, the built-in configuration, profile and texts, the spreadsheets to import from, and
/// the developer's switches where the build has them. A malformed one stops the start with its file named.
class ConfigInstaller {
public:
    explicit ConfigInstaller(Assets& assets) : _assets(assets) {}

    void InstallTo(Scope& scope);

private:
    Assets& _assets;
};

}  // namespace Game::Installers
