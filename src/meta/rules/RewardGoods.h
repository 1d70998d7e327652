#pragma once

#include <string>

#include "records/Rewards.h"

namespace Game::Config {
struct GameConfig;
}

namespace Game::Services {
class HeroService;
}

namespace Game::Services::CommonRules {

/// Whether a reward line names something that exists to be given: a currency, a hero, a chest, a stash or a weapon
/// item. The price of goods that cannot be given is never taken.
bool CanDeliver(const GameConfig& config, const HeroService& heroes, RewardType type, const std::string& id);

}  // namespace Game::Services::CommonRules
