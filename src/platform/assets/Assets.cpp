/*
 * Indexes the files of the asset folders by path and by short name, and turns them into text, JSON
 * trees and lookup tables on demand. The constructor and Provide enter files through Register, and
 * Locate resolves an address for the reading methods. ReadDocument parses a file, lets Inheritance
 * work in what it extends, and keeps the result in the file's record. Files stay registered for
 * the life of the object, so references to their documents remain valid and can serve as keys for
 * loaded assets.
 */
#include "platform/assets/Assets.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/assets/Inheritance.h"

namespace Platform {

// One record per path without extension. Parsed is the tree as written, which other assets may
// extend; Expanded is the tree with its own bases worked in.
struct Assets::File {
    std::string Path;
    std::filesystem::path OnDisk;
    std::optional<std::string> InMemory;
    std::optional<Json> Parsed;
    std::optional<Document> Expanded;
};

namespace {

std::string Joined(std::string_view folder, std::string_view address) {
    return folder.empty() ? std::string(address) : fmt::format("{}/{}", folder, address);
}

}  // namespace

Assets::Assets(const std::vector<std::filesystem::path>& folders, const TypeTable& types) : _types(types) {
    for (const std::filesystem::path& folder : folders) {
        if (!is_directory(folder)) throw DataError(fmt::format("{}: no such asset folder", folder.string()));
        // The length of the folder with its closing separator, so that "data/templates/Lamp.json"
        // under "data" is registered as "templates/Lamp.json".
        const size_t prefix = (folder / "").string().size();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) Register(entry.path().generic_string().substr(prefix)).OnDisk = entry.path();
        }
    }
}

Assets::~Assets() = default;

Assets::File& Assets::Register(const std::string& path) {
    const std::string stem = path.substr(0, path.rfind('.'));
    // A path already known gives back its record, which is how a later folder replaces OnDisk of
    // an earlier one.
    std::unique_ptr<File>& file = _byPath[stem];
    if (!file) {
        file.reset(new File{path});
        if (const size_t slash = stem.find('/'); slash != std::string::npos) {
            // The short name is the top folder and the file name: "templates/ui/Lamp" is also
            // found as "templates/Lamp". A multimap keeps namesakes side by side, so that Locate
            // can report them.
            _byName.emplace(stem.substr(0, slash) + stem.substr(stem.rfind('/')), file.get());
        }
    }
    return *file;
}

void Assets::Provide(const std::string& path, std::string text) {
    File& file = Register(path);
    // Once parsed, a tree may already be part of other expanded documents, which new text would
    // not reach.
    if (file.Parsed) throw std::logic_error(fmt::format("{} is already in use", path));
    file.InMemory = std::move(text);
}

bool Assets::Has(std::string_view folder, std::string_view address) const {
    const std::string key = Joined(folder, address);
    return _byPath.contains(key) || _byName.contains(key);
}

std::vector<std::string> Assets::List(std::string_view folder) const {
    const std::string prefix = Joined(folder, "");
    std::vector<std::string> addresses;
    // The map is sorted, so the paths that share the prefix stand together from its lower bound
    // on.
    for (auto file = _byPath.lower_bound(prefix); file != _byPath.end() && file->first.starts_with(prefix); ++file) {
        // Only the top folder is cut off: listing "templates/ui" gives "ui/Lamp", an address that
        // works within "templates".
        addresses.push_back(file->first.substr(prefix.find('/') + 1));
    }
    return addresses;
}

Assets::File& Assets::Locate(std::string_view folder, std::string_view address) const {
    const std::string key = Joined(folder, address);
    // A full path comes before short names, so a file directly in the top folder is found even if
    // a subfolder holds a namesake.
    if (const auto exact = _byPath.find(key); exact != _byPath.end()) return *exact->second;
    const auto [first, end] = _byName.equal_range(key);
    if (first == end) throw DataError(fmt::format("no asset \"{}\" in {}", address, folder));
    if (const auto second = std::next(first); second != end) {
        throw DataError(fmt::format("\"{}\" is both {} and {}", address, first->second->Path, second->second->Path));
    }
    return *first->second;
}

std::string Assets::TextOf(const File& file) {
    // Text from memory hides the file on disk.
    if (file.InMemory) return *file.InMemory;
    const std::ifstream stream(file.OnDisk, std::ios::binary);
    if (!stream) throw DataError(fmt::format("{}: cannot be read", file.Path));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::string Assets::ReadText(std::string_view folder, std::string_view address) const {
    return TextOf(Locate(folder, address));
}

const Document& Assets::ReadDocument(std::string_view folder, std::string_view address) {
    File& file = Locate(folder, address);
    if (!file.Expanded) {
        const auto written = [this](std::string_view baseFolder, std::string_view baseAddress) {
            File& base = Locate(baseFolder, baseAddress);
            if (!base.Parsed) base.Parsed = Json::Parse(TextOf(base), base.Path);
            return Inheritance::Source{base.Path, *base.Parsed};
        };
        // Stored only when the expansion has succeeded; after an error the next request tries
        // again.
        file.Expanded = Document{file.Path, Inheritance(*this, written).Expand(folder, address)};
    }
    return *file.Expanded;
}

std::optional<Color> Assets::PaletteColor(std::string_view name) {
    if (!_palette) {
        // Filled as it is read, so that a colour can name an earlier one.
        _palette.emplace();
        std::vector<const Document*> documents;
        // The order matters for colours that name others: palette.json comes first, then the files
        // of the palettes folder alphabetically.
        if (Has("", "palette")) documents.push_back(&ReadDocument("", "palette"));
        for (const std::string& address : List("palettes")) documents.push_back(&ReadDocument("palettes", address));
        for (const Document* document : documents) {
            const ReadContext context{.Source = document->File, .Library = this};
            const Reader colors(document->Tree, context);
            for (size_t index = 0; index < colors.ObjectSize(); ++index) {
                const Reader color = colors.At(index);
                // Names are shared by all palettes, so a second entry of the same name is an error
                // even in another file.
                if (!_palette->emplace(color.Key(), color.ReadColor()).second) color.Fail("already in a palette");
            }
        }
    }
    const auto found = _palette->find(name);
    return found == _palette->end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> Assets::Layer(std::string_view name) {
    const auto layers = Load<std::vector<std::string>>("Layers");
    const auto found = std::ranges::find(*layers, name);
    // The number is the position in the list, so the third name gives 2, and reordering the file
    // renumbers the layers.
    return found == layers->end() ? std::nullopt : std::optional(static_cast<int>(found - layers->begin()));
}

void Codec<TemplateRef>::Read(const Reader& in, TemplateRef& value) {
    value.Address = in.Text();
    // An empty address means no template and passes; without a library, as in FromJson, there is
    // nothing to check against.
    if (value && in.Context().Library && !in.Library().Has(TemplateFolder, value.Address)) {
        in.Fail(fmt::format("no template \"{}\"", value.Address));
    }
}

}  // namespace Platform
