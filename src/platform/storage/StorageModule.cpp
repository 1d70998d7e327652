/*
 * Chooses between a store in memory and one on disk, by the `WorldSettings` that the scope must
 * already hold. The folder comes before the store, so its lock guards the database.
 */
#include "platform/storage/StorageModule.h"

#include "platform/scene/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DeviceId.h"
#include "platform/storage/KeyValueStore.h"

namespace Platform {

void AddStorage(Scope& systems) {
    if (const auto& folder = systems.Get<WorldSettings>().DataFolder; folder.empty()) {
        systems.Keep<KeyValueStore>();
    } else {
        systems.Keep<DataFolder>(folder);
        systems.Keep<KeyValueStore>(folder / "store.sqlite");
    }
    systems.Add<DeviceId>();
}

}  // namespace Platform
