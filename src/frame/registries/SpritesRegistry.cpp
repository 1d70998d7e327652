/*
 * Answers lookups of sprites and colours from two maps that UpdateDictionary builds out of the
 * entry lists. The lookups never read the lists, so a change to those shows only after another
 * UpdateDictionary. A miss is logged and answered with a fallback.
 */
#include "frame/registries/SpritesRegistry.h"

#include "platform/canvas/Graphic.h"
#include "platform/core/Log.h"

namespace Game::Settings {

namespace {

// Emplace leaves an existing key alone: of two entries with the same id, the second only causes
// the warning.
template <class Map, class Entries, class Value>
void Fill(Map& map, const Entries& entries, Value value) {
    for (const auto& entry : entries) {
        if (!map.emplace(entry.Id, value(entry)).second) {
            Log::Warning("duplicating entry {} in {}. check local config: {}", entry.Id, SpritesRegistry::Name,
                         SpritesRegistry::Name);
        }
    }
}

}  // namespace

void SpritesRegistry::UpdateDictionary() {
    // Without clearing, a second run would keep the old values and report their ids as duplicates.
    _spritesById.clear();
    _colorsById.clear();
    Fill(_spritesById, IconEntries, [](const IconEntry& entry) { return entry.Icon; });
    Fill(_colorsById, ColorEntries, [](const ColorEntry& entry) { return entry.Color; });
}

const std::string* SpritesRegistry::GetById(std::string_view id) const {
    if (id.empty()) {
        Log::Warning("Sprite GetById empty id request");
        return nullptr;
    }
    const auto found = _spritesById.find(std::string(id));
    if (found == _spritesById.end()) {
        Log::Warning("{} does not contain id {}", Name, id);
        return nullptr;
    }
    // Points into the map, so it holds only until the next UpdateDictionary.
    return &found->second;
}

Color SpritesRegistry::GetColorById(std::string_view id) const {
    if (id.empty()) {
        Log::Warning("Color GetById empty id request");
        return Grey;
    }
    const auto found = _colorsById.find(std::string(id));
    if (found == _colorsById.end()) {
        Log::Warning("{} does not contain COLOR id {}", Name, id);
        return Grey;
    }
    return found->second;
}

void SpritesRegistry::ShowOn(Image* image, std::string_view id) const {
    if (!image) return;
    const std::string* sprite = GetById(id);
    // A miss passes an empty address, which replaces the image's former sprite.
    image->SetSprite(sprite ? *sprite : std::string());
}

}  // namespace Game::Settings
