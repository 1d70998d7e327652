#pragma once

#include "units/contracts/UnitContracts.h"
#include "units/movers/UnitMovers.h"

// The values of an enemy's scope that change with every spawn. The scope binds each of them once; between spawns
// each is empty.

namespace Game::Enemies {

/// The current spawn's facade. The scope's `Property<Handle<IBattleUnit>>` holds the same facade as a unit.
using EnemyFacadeValue = Property<Handle<IEnemy>>;

}  // namespace Game::Enemies
