#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "platform/assets/Asset.h"
#include "platform/assets/Codec.h"

namespace Platform {

class TypeTable;

inline constexpr std::string_view TemplateFolder = "templates";
inline constexpr std::string_view SceneFolder = "scenes";
inline constexpr std::string_view ModelFolder = "models";

/// The top folder of a kind of asset: its class's `static constexpr std::string_view AssetFolder`, else "settings".
template <class T>
constexpr std::string_view AssetFolderOf() {
    if constexpr (requires { T::AssetFolder; }) {
        return T::AssetFolder;
    } else {
        return "settings";
    }
}

/// A JSON asset with everything it extends worked in.
struct Document {
    std::string File;
    Json Tree;
};

/// The files under the asset folders, read at first need and kept. Within its top folder an asset is addressed by
/// its file name without the extension ("PauseView"), or by its path ("ui/PauseView") when that name is not unique.
/// What is missing or malformed is a `DataError`.
class Assets {
public:
    /// A file of a later folder hides the same path of an earlier one.
    Assets(const std::vector<std::filesystem::path>& folders, const TypeTable& types);
    ~Assets();

    /// Adds or hides a file from memory: `Provide("templates/Lamp.json", text)`.
    void Provide(const std::string& path, std::string text);

    bool Has(std::string_view folder, std::string_view address) const;
    /// The addresses of all assets in a folder, such as "config" or "templates/ui", in alphabetical order.
    std::vector<std::string> List(std::string_view folder) const;

    std::string ReadText(std::string_view folder, std::string_view address) const;
    const Document& ReadDocument(std::string_view folder, std::string_view address);

    /// The asset as a `T`, shared with everyone who asks for it.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view address, std::string_view folder = AssetFolderOf<T>()) {
        const Document& document = ReadDocument(folder, address);
        std::shared_ptr<const void>& loaded = _loaded[{&document, TypeIdOf<T>()}];
        if (!loaded) {
            const ReadContext context{.Source = document.File, .Library = this};
            loaded = Reader(document.Tree, context).As<std::shared_ptr<T>>();
        }
        return std::static_pointer_cast<const T>(loaded);
    }

    /// The same, but none when there is no such file.
    template <class T>
    std::shared_ptr<const T> LoadIfPresent(std::string_view address, std::string_view folder = AssetFolderOf<T>()) {
        return Has(folder, address) ? Load<T>(address, folder) : nullptr;
    }

    /// A colour of `palette.json`, or of a file in `palettes/`.
    std::optional<Color> PaletteColor(std::string_view name);
    /// A layer's number, from `settings/Layers.json`.
    std::optional<int> Layer(std::string_view name);
    const TypeTable& Types() const { return _types; }

private:
    struct File;

    File& Register(const std::string& path);
    File& Locate(std::string_view folder, std::string_view address) const;
    static std::string TextOf(const File& file);

    const TypeTable& _types;
    std::map<std::string, std::unique_ptr<File>, std::less<>> _byPath;
    std::multimap<std::string, File*, std::less<>> _byName;
    std::map<std::pair<const Document*, TypeId>, std::shared_ptr<const void>> _loaded;
    std::optional<std::map<std::string, Color, std::less<>>> _palette;
};

template <class T>
struct Codec<Asset<T>> {
    static void Read(const Reader& in, Asset<T>& value) {
        if (!in.Value().IsText()) {
            value = Asset<T>(in.As<std::shared_ptr<T>>());
        } else if (!(value = in.Library().LoadIfPresent<T>(in.Text()))) {
            in.Fail("no asset \"" + in.Text() + "\" in " + std::string(AssetFolderOf<T>()));
        }
    }
};

template <>
struct Codec<TemplateRef> {
    static void Read(const Reader& in, TemplateRef& value);
    static Json Write(const TemplateRef& value) { return value.Address; }
};

}  // namespace Platform
