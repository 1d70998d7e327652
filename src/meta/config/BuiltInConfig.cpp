/*
 * Reads every file of the config folder twice to build one GameConfig. The first pass indexes the
 * records by array and id; the second resolves each file's "Extends" links through that index,
 * parses the result and joins it to the whole. The files are joined in the order in which the
 * assets list them.
 */
#include "meta/config/BuiltInConfig.h"

#include <fmt/format.h>

#include "platform/assets/Assets.h"

namespace Game::Config {
namespace {

constexpr std::string_view Folder = "config";
constexpr std::string_view ExtendsKey = "Extends";

/// The records of all files as they were written, so that any may extend any other of its array.
class WrittenRecords {
public:
    // Ids have to be unique within an array across all files, but two arrays may share one. A
    // record without an id can extend others, yet none can extend it. Only pointers are kept, so
    // the documents must outlive this object.
    void Add(const Document& document) {
        for (std::size_t index = 0; index < document.Tree.Keys().size(); ++index) {
            const std::string& array = document.Tree.Keys()[index];
            for (const Json& record : document.Tree.Items()[index].Items()) {
                const Json* id = record.Find("Id");
                if (id && !_records.try_emplace({array, id->ToText()}, &record).second) {
                    throw DataError(fmt::format("{}: {} already has the id {}", document.File, array, id->ToText()));
                }
            }
        }
    }

    /// The file with every record's base worked in.
    Json Expand(const Document& document) const {
        Json tree = document.Tree;
        for (std::size_t index = 0; index < tree.Keys().size(); ++index) {
            for (Json& record : tree.Items()[index].Items()) Expand(record, tree.Keys()[index], document.File);
        }
        return tree;
    }

private:
    void Expand(Json& record, const std::string& array, const std::string& file) const {
        // Follows the chain one base per pass. If A extends B and B extends C, the first pass lays
        // A over a copy of B, whose own "Extends" leads the second pass to C.
        for (std::size_t depth = 0; record.Find(ExtendsKey); ++depth) {
            const std::string baseId = record.Get(ExtendsKey).ToText();
            const auto base = _records.find({array, baseId});
            if (base == _records.end()) throw DataError(fmt::format("{}: {} has no {} to extend", file, array, baseId));
            // A chain without a loop cannot need more passes than there are records. A lone record
            // that extends itself gets through depths 0 and 1 and throws at 2.
            if (depth > _records.size()) throw DataError(fmt::format("{}: {} extends itself", file, baseId));

            // Removed first, or the record's own link would overwrite the base's in the merge and
            // the chain would stop moving on.
            record.Remove(ExtendsKey);
            Json joined = *base->second;
            joined.Merge(record);
            record = std::move(joined);
        }
    }

    std::map<std::pair<std::string, std::string>, const Json*> _records;
};

/// Appends the part's arrays to the whole's, and takes over the other fields that its file sets.
void Join(GameConfig& whole, GameConfig part, const Json& file) {
    ForEachField<GameConfig>([&](std::string_view key, auto field) {
        if constexpr (requires { (whole.*field).begin(); }) {
            // Asks the file, not the part: a part holds defaults for fields its file leaves out,
            // and these must not overwrite what an earlier file set. When two files set one field,
            // the later wins.
            for (auto& record : part.*field) (whole.*field).push_back(std::move(record));
        } else if (file.Find(key)) {
            whole.*field = part.*field;
        }
    });
}

}  // namespace

GameConfig LoadBuiltInConfig(Assets& assets) {
    const std::vector<std::string> addresses = assets.List(Folder);
    WrittenRecords written;
    // All files go in before any is expanded, so a record may extend one from a later file.
    for (const std::string& address : addresses) written.Add(assets.ReadDocument(Folder, address));

    GameConfig config;
    for (const std::string& address : addresses) {
        const Document& document = assets.ReadDocument(Folder, address);
        const Json tree = written.Expand(document);
        const ReadContext context{.Source = document.File};
        Join(config, Reader(tree, context).As<GameConfig>(), tree);
    }
    return config;
}

}  // namespace Game::Config
