#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/assets/Assets.h"
#include "platform/container/Injectable.h"

namespace Platform {

/// The classes that assets may name: components, state behaviours and other `Injectable`s.
class TypeTable {
public:
    struct Entry {
        std::unique_ptr<Injectable> (*Make)();
        void (*Read)(const Reader&, Injectable&);
    };

    /// Adds classes under their own names.
    template <class... Types>
    void Add() {
        (AddAs<Types>(TypeName<Types>()), ...);
    }

    /// For an alias or a template's instance, which has no name of its own. The name must be a literal.
    template <class T>
    void AddAs(std::string_view name) {
        Insert(name, {[]() -> std::unique_ptr<Injectable> { return Injectable::Make<T>(); },
                      [](const Reader& in, Injectable& target) { in.Read(static_cast<T&>(target)); }});
    }

    /// An unknown name is an error at that place.
    const Entry& Get(std::string_view name, const Reader& place) const;

private:
    void Insert(std::string_view name, Entry entry);

    std::unordered_map<std::string_view, Entry> _entries;
};

}  // namespace Platform
