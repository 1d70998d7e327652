#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Fields.h"
#include "records/Namespaces.h"

namespace Game::Config {

struct LocaleEntry {
    std::string Key;
    std::string Value;

    FIELDS(LocaleEntry, (), Key, Value);
};

/// The table of localised texts.
class LocaleConfig {
public:
    static constexpr std::string_view English = "en";

    int Version = 0;
    std::vector<LocaleEntry> En;

    /// Makes `En` ready for look-ups. Of two entries with one key the first counts.
    void InitCache();
    /// The key itself when there is no such text or locale.
    std::string GetById(std::string_view id, std::string_view locale) const;

    FIELDS(LocaleConfig, (), Version, En);

private:
    std::map<std::string, std::string, std::less<>> _cache;
};

}  // namespace Game::Config
