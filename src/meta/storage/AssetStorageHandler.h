#pragma once

#include <memory>

#include "meta/storage/StorageFwd.h"

namespace Game::Settings {

/// A record that is built into the game.
template <class Record>
struct ConfigBase {
    std::shared_ptr<Record> Data;
};

using GameConfigData = ConfigBase<GameConfig>;
using PlayerDataBase = ConfigBase<PlayerData>;
using LocaleData = ConfigBase<LocaleConfig>;

}  // namespace Game::Settings

namespace Game::Config {

/// Serves a built-in record.
template <class Record>
class AssetStorageHandler {
public:
    explicit AssetStorageHandler(ConfigBase<Record>& asset) : _asset(asset) {}

    const std::shared_ptr<Record>& GetData() const { return _asset.Data; }
    /// Replaces the record for this run only.
    void SetData(std::shared_ptr<Record> data) { _asset.Data = std::move(data); }

private:
    ConfigBase<Record>& _asset;
};

}  // namespace Game::Config
