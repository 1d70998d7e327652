#pragma once

#include <string>

namespace Platform {

class IdSource;
class KeyValueStore;

/// Names this installation. It is made once, says nothing about the machine and is kept in the store.
class DeviceId {
public:
    DeviceId(KeyValueStore& store, IdSource& ids);

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

}  // namespace Platform
