#pragma once

#include <any>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/TypeName.h"

namespace Game::Scenarios {

/// What the steps of one run hand on to each other. A value is kept under its type's simple name followed by an id.
class SavedParameters {
public:
    /// Replaces whatever the key held.
    template <class T>
    void Add(T parameter, std::string_view id = {}) {
        _parameters[KeyOf<T>(id)] = std::move(parameter);
    }

    /// The value under the key, or an empty `T` when there is none. A value of another type is a programming error.
    template <class T>
    T Get(std::string_view id = {}) const {
        const auto found = _parameters.find(KeyOf<T>(id));
        return found == _parameters.end() ? T{} : std::any_cast<T>(found->second);
    }

    void Reset() { _parameters.clear(); }
    bool Empty() const { return _parameters.empty(); }

private:
    template <class T>
    static std::string KeyOf(std::string_view id) {
        std::string key(::Platform::TypeName<T>());
        key += id;
        return key;
    }

    std::unordered_map<std::string, std::any> _parameters;
};

}  // namespace Game::Scenarios
