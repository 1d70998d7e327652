#include "meta/storage/JsonService.h"

#include "meta/config/LocaleConfig.h"
#include "platform/assets/Codec.h"
#include "records/GameConfig.h"
#include "records/PlayerData.h"

namespace Game::Services::JsonService {

template <class Record>
std::string ToJson(const Record& record) {
    return Platform::ToJson(record).ToText();
}

template <class Record>
std::shared_ptr<Record> FromJson(std::string_view text) {
    const Json json = Json::Parse(text, TypeName<Record>());
    bool hasAnyField = false;
    ForEachField<Record>([&](std::string_view key, auto) { hasAnyField |= json.Find(key) != nullptr; });
    if (!hasAnyField) throw DataError(std::string(TypeName<Record>()) + ": none of its fields is there");
    return std::make_shared<Record>(Platform::FromJson<Record>(json));
}

template std::string ToJson(const GameConfig&);
template std::string ToJson(const PlayerData&);
template std::shared_ptr<GameConfig> FromJson(std::string_view);
template std::shared_ptr<PlayerData> FromJson(std::string_view);
template std::shared_ptr<LocaleConfig> FromJson(std::string_view);

}  // namespace Game::Services::JsonService
