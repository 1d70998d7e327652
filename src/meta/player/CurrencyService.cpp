/*
 * Keeps one observable amount per currency, created at 0 on first need. Changes go through the
 * same entries that observers subscribe to, so adding, taking, loading and resetting all reach
 * them. Loading overwrites only the currencies it finds in the record, so a different profile
 * needs Reset first.
 */
#include "meta/player/CurrencyService.h"

#include <algorithm>
#include <limits>

#include "records/PlayerData.h"

namespace Game::Services::Common {

int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    // Also clamped at 0 from below, so a negative argument cannot bring the result under it.
    // 2000000000 plus 500000000 gives 2147483647.
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

int CurrencyService::GetCurrency(CurrencyType type) const {
    const auto* entry = _currencies.Find(type);
    return entry ? (*entry)->Value() : 0;
}

const Property<int>& CurrencyService::GetCurrencyAsObservable(CurrencyType type) {
    return Entry(type);
}

EverySetProperty<int>& CurrencyService::Entry(CurrencyType type) {
    auto& entry = _currencies[type];
    if (!entry) entry = std::make_unique<EverySetProperty<int>>(0);
    return *entry;
}

void CurrencyService::AddCurrency(CurrencyType type, int amount) {
    if (amount < 0) return;
    auto& entry = Entry(type);
    // An amount of 0 still sets the value, so observers are told.
    entry.Set(SaturatingAdd(entry.Value(), amount));
}

void CurrencyService::SetCurrency(CurrencyType type, int amount) {
    if (amount < 0) return;
    Entry(type).Set(amount);
}

bool CurrencyService::TakeCurrency(CurrencyType type, int amount) {
    auto* entry = _currencies.Find(type);
    // A missing entry fails even for an amount of 0. The check comes before the subtraction, so
    // the amount cannot drop below 0.
    if (amount < 0 || !entry || (*entry)->Value() < amount) return false;
    (*entry)->Set((*entry)->Value() - amount);
    return true;
}

void CurrencyService::SavePlayerData(PlayerData& playerData) {
    // Cleared first, or saving twice into the same record would list each currency twice.
    playerData.CurrencyEntries.clear();
    for (const auto& [type, amount] : _currencies) playerData.CurrencyEntries.push_back({type, amount->Value()});
}

void CurrencyService::LoadPlayerData(const PlayerData& playerData) {
    // A stored amount below 0 is an old fault or an edit; no amount the game gives is negative.
    for (const CurrencyEntry& entry : playerData.CurrencyEntries)
        Entry(entry.CurrencyType).Set(std::max(entry.Value, 0));
}

void CurrencyService::Reset() {
    // Set to 0 rather than erased, so existing references and subscriptions stay valid and hear of
    // the change.
    for (auto& [type, amount] : _currencies) amount->Set(0);
}

}  // namespace Game::Services::Common
