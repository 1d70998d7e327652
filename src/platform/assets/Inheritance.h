#pragma once

#include <functional>

#include "platform/assets/Reader.h"

namespace Platform {

/// Works "extends", "parameters", "with" and "overrides" into a document; docs/assets.md describes them.
class Inheritance {
public:
    /// A file as it was written.
    struct Source {
        const std::string& File;
        const Json& Tree;
    };
    using Open = std::function<Source(std::string_view folder, std::string_view address)>;

    Inheritance(const Assets& assets, Open open) : _assets(assets), _open(std::move(open)) {}

    Json Expand(std::string_view folder, std::string_view address) { return Expand(folder, address, nullptr); }

private:
    Json Expand(std::string_view folder, std::string_view address, const Reader* user);
    void Apply(Json& target, const Reader& node, std::string_view folder);
    void ApplyChildren(Json& target, const Reader& children);
    void ApplyOverride(Json& target, const Reader& change);

    const Assets& _assets;
    Open _open;
    std::vector<const Json*> _expanding;
};

}  // namespace Platform
