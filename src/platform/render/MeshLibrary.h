#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "platform/render/shapes/MeshBuilder.h"

namespace Platform {

class Assets;
class Object;

/// Builds meshes from the palette and the ready-made shapes in `assets/shapes/`, each once for as long as it is used.
class MeshLibrary : private ShapeVocabulary {
public:
    explicit MeshLibrary(Assets& assets) : _assets(assets) {}

    /// The lines in the colours of `user`'s nearest `Dye`. Faulty ones are logged and give an empty mesh.
    std::shared_ptr<const Mesh> Get(const std::vector<std::string>& lines, const Object& user);

private:
    using NamedShapes = std::map<std::string, std::vector<std::string>>;

    std::optional<Color> FindColor(std::string_view name) const override;
    const std::vector<std::string>* FindShape(const std::string& name) const override;

    Assets& _assets;
    mutable std::optional<NamedShapes> _named;
    std::unordered_map<std::string, std::weak_ptr<const Mesh>> _built;
};

}  // namespace Platform
