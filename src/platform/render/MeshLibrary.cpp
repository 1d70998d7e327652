/*
 * Builds meshes from lines of text and shares them between users for as long as one of them holds
 * on. Named shapes are read from the assets when a shape is first looked up, and kept from then
 * on.
 */
#include "platform/render/MeshLibrary.h"

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/render/Shapes.h"
#include "platform/scene/Object.h"

namespace Platform {

std::shared_ptr<const Mesh> MeshLibrary::Get(const std::vector<std::string>& lines, const Object& user) {
    const Dye* dye = user.FindAbove<Dye>();
    const ColorSwaps swaps = dye ? dye->Swaps() : ColorSwaps();
    std::string key;
    for (const std::string& line : lines) key.append(line).append("\n");
    // The swaps belong to the key because the same lines under another dye give another mesh.
    for (const auto& [from, to] : swaps) key.append(from).append("=").append(to).append("\n");

    std::weak_ptr<const Mesh>& built = _built[key];
    // The map holds weak pointers, so a mesh that nobody uses is gone and is built again under the
    // same key.
    if (std::shared_ptr<const Mesh> mesh = built.lock()) return mesh;
    const auto mesh = std::make_shared<Mesh>();
    try {
        *mesh = BuildMesh(lines, *this, swaps);
    } catch (const std::runtime_error& error) {
        Log::Error("Shapes of {}: {}", user.Path(), error.what());
    }
    // A mesh left empty by an error is kept too, so the error is not logged again while someone
    // holds it.
    built = mesh;
    return mesh;
}

std::optional<Color> MeshLibrary::FindColor(std::string_view name) const {
    return _assets.PaletteColor(name);
}

const std::vector<std::string>* MeshLibrary::FindShape(const std::string& name) const {
    if (!_named) {
        // Filled aside and moved in when complete: if loading throws, `_named` stays unset and the
        // next lookup starts over.
        NamedShapes named;
        for (const std::string& address : _assets.List("shapes")) {
            for (const auto& entry : *_assets.Load<NamedShapes>(address, "shapes")) {
                if (!named.insert(entry).second) throw DataError(fmt::format("two shapes are named '{}'", entry.first));
            }
        }
        _named = std::move(named);
    }
    const auto found = _named->find(name);
    return found == _named->end() ? nullptr : &found->second;
}

}  // namespace Platform
