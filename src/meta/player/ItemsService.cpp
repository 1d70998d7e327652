/*
 * Keeps the player's inventory: it creates weapon items, restores and saves them, and holds the
 * filter used while a hero chooses an item. New rewards enter through AddNew and saved ones
 * through LoadPlayerData; both end in CreateModel, which adds the item to the container. Saved
 * entries that can't be built are set aside and written back on saving.
 */
#include "meta/player/ItemsService.h"

#include "meta/config/GameConfigService.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "records/GameConfig.h"

namespace Game::Services {

bool ItemsService::ItemsFilter::IsSuitableFor(ItemType itemType, const std::string& classId) const {
    // An empty class set allows all classes, but the type must match in any case.
    return itemType == Type && (EnabledClasses.empty() || EnabledClasses.contains(classId));
}

ItemsService::ItemsService(const GameConfigService& configs, Common::CurrencyService& currencies, IdSource& ids)
    : _configs(configs), _currencies(currencies), _ids(ids) {}

ItemsService::Item ItemsService::AddNew(const ItemConfig* itemConfig, bool isDefault) {
    if (!itemConfig) return nullptr;
    // An id already taken would make the new item the old one: the reward would be lost.
    std::string guid = _ids.NewGuid();
    while (HasModel(guid)) guid = _ids.NewGuid();
    return CreateModel(itemConfig, isDefault, guid, true);
}

ItemsService::Item ItemsService::CreateModel(const ItemConfig* itemConfig, bool isDefault, const std::string& guid,
                                             bool isNew) {
    if (!itemConfig || itemConfig->ItemType != ItemType::Weapon) return nullptr;
    // A taken id returns the item already there and ignores the given record, so callers that need
    // a new item have to check the id first.
    if (Item present = GetItemById(guid)) return present;
    // A hero's default weapon is never marked as new, even when AddNew asks for it.
    auto item = std::make_shared<WeaponItemModel>(guid, _configs, _currencies, isNew && !isDefault, isDefault);
    // Configured before it is added, so listeners to OnModelAdd receive an item with its level and
    // parameters in place.
    item->SetCurrentConfig(itemConfig);
    _itemsContainer.Add(guid, item);
    return item;
}

void ItemsService::RemoveItem(const Item& item) {
    if (item) _itemsContainer.Remove(item->Id());
}

void ItemsService::SetInteractionFilter(std::set<std::string> classIds, ItemType itemType) {
    _currentFilter = {std::move(classIds), itemType};
    _onFilterChanged.Emit(_currentFilter);
}

void ItemsService::ResetFilter() {
    // Type None matches no weapon, while listeners are told of the reset by an empty optional.
    _currentFilter = {{}, ItemType::None};
    _onFilterChanged.Emit(std::nullopt);
}

void ItemsService::SavePlayerData(PlayerData& playerData) {
    // An empty inventory is written too, or the last item broken up would come back with the next load.
    playerData.ItemsData.clear();
    for (const Item& item : ItemsList()) playerData.ItemsData.push_back(item->ToPlayerData());
    for (const ItemsPlayerDataEntry& entry : _unknownItems) playerData.ItemsData.push_back(entry);
}

// Adds to the items already present instead of replacing them; a full reload needs Reset first.
void ItemsService::LoadPlayerData(const PlayerData& playerData) {
    _unknownItems.clear();
    for (const ItemsPlayerDataEntry& entry : playerData.ItemsData) {
        // Entries without an id are dropped, and for a repeated id the item built first is kept.
        if (entry.Id.empty() || HasModel(entry.Id)) continue;
        const ItemConfig* record = _configs.Config().GetElement<ItemConfig>(entry.ConfigId);
        // The id was found free above, so null here means that the record is missing or isn't a
        // weapon. Either way the entry is kept for the next save.
        if (!CreateModel(record, false, entry.Id, entry.IsNew)) {
            Log::Warning("No config for id:{} of saved item. skipping add", entry.ConfigId);
            _unknownItems.push_back(entry);
        }
    }
}

}  // namespace Game::Services
