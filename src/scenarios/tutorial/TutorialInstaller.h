#pragma once

namespace Platform {
class Scope;
}

namespace Game::Installers {

/// Composes the tutorial into the project: its ten stages in their order of priority, its service and the rules that
/// run, re-arm and route them.
class TutorialInstaller {
public:
    void InstallBindings(::Platform::Scope& scope);

private:
    template <class TTutorialScenario>
    void InstallTutorial(::Platform::Scope& scope);
};

}  // namespace Game::Installers
