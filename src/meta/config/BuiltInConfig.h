#pragma once

#include "records/GameConfig.h"

namespace Platform {
class Assets;
}

namespace Game::Config {

/// Joins the files under `assets/config` into one record, as docs/configuration.md describes.
/// Whatever is wrong in one of them is a `DataError`.
GameConfig LoadBuiltInConfig(Assets& assets);

}  // namespace Game::Config
