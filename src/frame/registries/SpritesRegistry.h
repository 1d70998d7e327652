#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "records/Namespaces.h"

namespace Platform {
class Image;
class Reader;
}  // namespace Platform

namespace Game::Settings {

/// The interface art that code picks at run time: sprites and colours by id. Sprites are the addresses of SVG files
/// under `sprites/`, which images take as they are.
class SpritesRegistry {
public:
    static constexpr std::string_view Name = "SpritesRegistry";
    static constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};

    struct IconEntry {
        std::string Id;
        std::string Icon;
        FIELDS(IconEntry, (), Id, Icon);
    };
    struct ColorEntry {
        std::string Id;
        ::Platform::Color Color;
        FIELDS(ColorEntry, (), Id, Color);
    };

    /// Rebuilds both maps from the lists; a repeated id keeps its first entry, with a warning.
    void UpdateDictionary();

    /// The sprite's address, or none with a warning.
    const std::string* GetById(std::string_view id) const;
    /// The colour, or grey with a warning.
    Color GetColorById(std::string_view id) const;
    /// Shows the sprite of that id on the image, or nothing where there is none; no image, nothing done.
    void ShowOn(Image* image, std::string_view id) const;

    std::vector<IconEntry> IconEntries;
    std::vector<ColorEntry> ColorEntries;

    void AfterRead(const Reader&) { UpdateDictionary(); }

private:
    std::unordered_map<std::string, std::string> _spritesById;
    std::unordered_map<std::string, Color> _colorsById;

public:
    FIELDS(SpritesRegistry, (), IconEntries, ColorEntries);
};

}  // namespace Game::Settings
