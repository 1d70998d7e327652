#pragma once

#include <string>

#include "platform/core/Fields.h"
#include "records/Namespaces.h"

namespace Game::Config {

/// A record that others refer to by its id, which is unique within its array.
struct ConfigElementBase {
    std::string Id{};

    FIELDS(ConfigElementBase, (), Id);
};

}  // namespace Game::Config
