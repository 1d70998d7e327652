#pragma once

#include "units/sight/VisibilityChecker.h"

namespace Game::AiResearch {

/// What an enemy's sensors look through: the world's solid scenery and its walkable ground, as the hero does.
using SightLines = VisibilityChecker;

}  // namespace Game::AiResearch
