#pragma once

#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/core/Fields.h"
#include "records/Namespaces.h"

namespace Game::Settings {

/// The templates of enemies, drops, projectiles, markers and effects, by the ids that the configuration names.
struct AssetReferenceRegistry {
    struct ReferenceEntry {
        std::string Id;
        TemplateRef AssetReference;
        FIELDS(ReferenceEntry, (), Id, AssetReference);
    };

    /// The first entry of the list with that id, or none.
    static const ReferenceEntry* Find(const std::vector<ReferenceEntry>& entries, std::string_view id) {
        for (const ReferenceEntry& entry : entries) {
            if (entry.Id == id) return &entry;
        }
        return nullptr;
    }

    std::vector<ReferenceEntry> Enemies;
    std::vector<ReferenceEntry> Drops;
    std::vector<ReferenceEntry> Projectiles;
    std::vector<ReferenceEntry> Markers;
    std::vector<ReferenceEntry> Vfx;

    FIELDS(AssetReferenceRegistry, (), Enemies, Drops, Projectiles, Markers, Vfx);
};

}  // namespace Game::Settings
