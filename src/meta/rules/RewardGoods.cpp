/*
 * Looks an id up in the place its reward type belongs to and changes nothing; a type without a
 * case of its own ends as undeliverable.
 */
#include "meta/rules/RewardGoods.h"

#include "meta/player/HeroService.h"
#include "records/GameConfig.h"

namespace Game::Services::CommonRules {

bool CanDeliver(const GameConfig& config, const HeroService& heroes, RewardType type, const std::string& id) {
    switch (type) {
        case RewardType::Currency:
            // An id that fails to parse is folded into `None`, so one comparison refuses both.
            return ParseEnum<CurrencyType>(id).value_or(CurrencyType::None) != CurrencyType::None;
        case RewardType::HeroCard: return heroes.GetHeroById(id) != nullptr;
        case RewardType::Chest: return config.GetElement<ChestSettings>(id) != nullptr;
        case RewardType::Stash: return config.GetElement<StashSettings>(id) != nullptr;
        case RewardType::Item: {
            const ItemConfig* item = config.GetElement<ItemConfig>(id);
            return item && item->ItemType == ItemType::Weapon;
        }
        case RewardType::None: break;
    }
    return false;
}

}  // namespace Game::Services::CommonRules
