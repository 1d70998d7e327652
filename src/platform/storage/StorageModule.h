#pragma once

namespace Platform {

class Scope;

/// Binds `KeyValueStore`, `DeviceId` and, when the world's settings name one, the `DataFolder`, which it locks at once.
void AddStorage(Scope& systems);

}  // namespace Platform
