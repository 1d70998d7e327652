#pragma once

#include "enemies/EnemyVisualData.h"
#include "platform/scene/Installer.h"

namespace Game::Installers {

/// Composes an enemy object's scope once, when the object is made: its bus, numbers, life, look, sounds, mover,
/// effects and weapons. What changes with every spawn is set by the enemy's initializer.
class EnemyInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

    FIELDS(EnemyInstaller, (Installer), _enemyVisualData, _staticEnemy, _navMeshDisablingCrutch);

private:
    void BindMover(Scope& scope);

    Enemies::EnemyVisualData _enemyVisualData;
    /// It never walks: it only turns.
    bool _staticEnemy = false;
    /// Its navigation agent is switched off whenever it stops.
    bool _navMeshDisablingCrutch = false;
};

}  // namespace Game::Installers
