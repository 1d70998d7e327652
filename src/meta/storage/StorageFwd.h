#pragma once

#include "records/Namespaces.h"

// The places that a record can come from, for headers that only refer to them.

namespace Game::PlayerProfileData {
struct PlayerData;
}

namespace Game::Config {

struct GameConfig;
class LocaleConfig;

template <class Record>
class AssetStorageHandler;
template <class Record>
class PrefsStorageHandler;
class RemoteStorageHandler;
template <class Record>
class SheetStorageHandler;

using GoogleImporterStorageHandler = SheetStorageHandler<GameConfig>;
using LocalizationGoogleImporterStorageHandler = SheetStorageHandler<LocaleConfig>;

}  // namespace Game::Config
