#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "frame/lifecycle/Lifecycle.h"
#include "meta/player/DataModelsContainer.h"
#include "meta/player/ItemModel.h"

namespace Platform {
class IdSource;
}

namespace Game::Services {

/// The player's inventory of weapon items.
class ItemsService : public IPlayerDataInitializer, public IReset {
public:
    /// Which items the inventory lets the player pick while a hero chooses one.
    struct ItemsFilter {
        std::set<std::string> EnabledClasses;
        ItemType Type = ItemType::Weapon;

        bool IsSuitableFor(ItemType itemType, const std::string& classId) const;
    };
    using Item = std::shared_ptr<ItemModel>;

    ItemsService(const GameConfigService& configs, Common::CurrencyService& currencies, IdSource& ids);

    const std::vector<Item>& ItemsList() const { return _itemsContainer.List(); }
    const Stream<Item>& OnModelAdd() const { return _itemsContainer.OnAdd(); }
    const Stream<Item>& OnModelRemoved() const { return _itemsContainer.OnRemove(); }
    Item GetItemById(std::string_view itemId) const { return _itemsContainer.GetById(itemId); }
    bool HasModel(std::string_view id) const { return GetItemById(id) != nullptr; }

    /// A new item with an id of its own; none for no record or one that is not a weapon.
    Item AddNew(const ItemConfig* itemConfig, bool isDefault);
    Item CreateModel(const ItemConfig* itemConfig, bool isDefault, const std::string& guid, bool isNew);
    void RemoveItem(const Item& item);

    const ItemsFilter& GetInteractionFilter() const { return _currentFilter; }
    /// Each change, and none after a reset.
    const Stream<std::optional<ItemsFilter>>& OnFilterChanged() const { return _onFilterChanged; }
    void SetInteractionFilter(std::set<std::string> classIds, ItemType itemType);
    void ResetFilter();

    void SavePlayerData(PlayerData& playerData) override;
    void LoadPlayerData(const PlayerData& playerData) override;
    void Reset() override {
        _itemsContainer.Reset();
        _unknownItems.clear();
    }

private:
    DataModelsContainer<ItemModel> _itemsContainer;
    const GameConfigService& _configs;
    Common::CurrencyService& _currencies;
    IdSource& _ids;
    ItemsFilter _currentFilter;
    Stream<std::optional<ItemsFilter>> _onFilterChanged;
    /// Saved items whose level the configuration no longer has. They are written back as they came, so that a
    /// configuration that has them again finds them.
    std::vector<ItemsPlayerDataEntry> _unknownItems;
};

}  // namespace Game::Services
