#pragma once

#include <memory>

#include "frame/lifecycle/Lifecycle.h"
#include "platform/core/OrderedMap.h"
#include "platform/reactive/Property.h"
#include "records/Enums.h"

namespace Game::PlayerProfileData {
struct PlayerData;
}

namespace Game::Services::Common {

/// Holds every amount the player owns, and is the only place where one changes. No amount goes below 0, and a sum
/// stops at the largest int.
class CurrencyService : public IPlayerDataInitializer, public IReset {
public:
    /// 0 for a currency never held; asking creates nothing.
    int GetCurrency(CurrencyType type) const;
    /// The same property on every call. It tells of every set, an unchanged amount too. Creates the entry at 0.
    const Property<int>& GetCurrencyAsObservable(CurrencyType type);

    /// A negative amount is ignored.
    void AddCurrency(CurrencyType type, int amount);
    /// A negative amount is ignored.
    void SetCurrency(CurrencyType type, int amount);
    /// False, with nothing changed, for a negative amount, a currency never held or one that does not cover it.
    bool TakeCurrency(CurrencyType type, int amount);
    bool HasEntry(CurrencyType type) const { return _currencies.Contains(type); }

    void SavePlayerData(PlayerData& playerData) override;
    void LoadPlayerData(const PlayerData& playerData) override;
    /// Every amount back to 0; the entries stay.
    void Reset() override;

private:
    EverySetProperty<int>& Entry(CurrencyType type);

    // Pointers, so that a property keeps its place while others are added.
    OrderedMap<CurrencyType, std::unique_ptr<EverySetProperty<int>>> _currencies;
};

/// `a + b` for amounts that are not negative, stopping at the largest int.
int SaturatingAdd(int a, int b);

}  // namespace Game::Services::Common
