#pragma once

#include <string>

#include "records/Namespaces.h"

namespace Platform {
class Scope;
class World;
}  // namespace Platform

namespace Game::Installers {

/// What the command line decides about the whole run.
struct ProjectOptions {
    /// The backend's base address; empty when the profile stays on this device.
    std::string BackendUrl;
    /// Also writes every analytics event to the log.
    bool LogAnalyticsEventsToConsole = false;
};

/// Binds the services of the whole run. The order of binding is the order in which every list of participants is
/// called, so it is kept with care: services, then rules, then the lifecycle's fan-out, then loading and saving.
class ProjectInstaller {
public:
    ProjectInstaller(World& world, ProjectOptions options);

    void InstallBindings(Scope& scope);

private:
    World& _world;
    ProjectOptions _options;
};

/// Composes the project in the world's project scope and starts it.
void ComposeProject(World& world, ProjectOptions options);

}  // namespace Game::Installers
