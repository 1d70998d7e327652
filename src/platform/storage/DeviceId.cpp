/*
 * Takes the id from the store, or makes one and flushes it at once, so that a later crash cannot
 * lose it.
 */
#include "platform/storage/DeviceId.h"

#include "platform/core/RandomSource.h"
#include "platform/storage/KeyValueStore.h"

namespace Platform {

constexpr std::string_view DeviceIdKey = "deviceId";

DeviceId::DeviceId(KeyValueStore& store, IdSource& ids) : _text(store.GetString(DeviceIdKey)) {
    if (!_text.empty()) return;
    _text = ids.NewGuid();
    store.Set(DeviceIdKey, _text);
    store.Flush();
}

}  // namespace Platform
