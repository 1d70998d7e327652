/*
 * Turns the list of entries into a map for look-ups; after a change to `En`, InitCache has to run
 * again.
 */
#include "meta/config/LocaleConfig.h"

namespace Game::Config {

void LocaleConfig::InitCache() {
    _cache.clear();
    for (const LocaleEntry& entry : En) _cache.emplace(entry.Key, entry.Value);
}

std::string LocaleConfig::GetById(std::string_view id, std::string_view locale) const {
    const auto text = _cache.find(id);
    return id.empty() || locale != English || text == _cache.end() ? std::string(id) : text->second;
}

}  // namespace Game::Config
