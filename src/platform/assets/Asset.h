#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// A field for an asset that its users share. JSON gives its address, or the asset itself in place.
template <class T>
class Asset : public std::shared_ptr<const T> {
public:
    Asset() = default;
    Asset(std::shared_ptr<const T> loaded) : std::shared_ptr<const T>(std::move(loaded)) {}
};

/// A field for a template. JSON gives its address; one that does not exist is an error.
struct TemplateRef {
    std::string Address;

    explicit operator bool() const { return !Address.empty(); }
    operator std::string_view() const { return Address; }
    bool operator==(const TemplateRef&) const = default;
};

}  // namespace Platform
