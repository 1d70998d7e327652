/*
 * Converts the configuration and the save game to and from JSON by walking their fields. The
 * bodies are visible only here, so another record type needs its own instantiation at the end.
 */
#include "records/RecordCodec.h"

#include "platform/assets/Codec.h"
#include "records/GameConfig.h"
#include "records/PlayerData.h"

namespace Game::Config {

template <class Record>
void RecordCodec<Record>::Read(const Reader& in, Record& record) {
    ReadFields(in, record);
}

template <class Record>
Json RecordCodec<Record>::Write(const Record& record) {
    Json json = Json::Object();
    ForEachField<Record>([&](std::string_view key, auto field) { json.Set(key, ToJson(record.*field)); });
    return json;
}

template struct RecordCodec<GameConfig>;
template struct RecordCodec<PlayerData>;

}  // namespace Game::Config
