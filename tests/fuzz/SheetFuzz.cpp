// A downloaded spreadsheet on its way to a record. The first line names the field that the sheet fills, as the list of
// sheets does; the rest is the sheet's CSV.
#include <cstdio>
#include <cstdlib>

#include "meta/config/LocaleConfig.h"
#include "meta/sheets/Parser.h"
#include "meta/sheets/SheetType.h"
#include "meta/storage/JsonService.h"
#include "platform/assets/Json.h"
#include "platform/core/Log.h"
#include "platform/text/RichText.h"
#include "records/GameConfig.h"

namespace Game {
namespace {

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (NextCharacter(text, at) == 0xFFFD) return false;
    }
    return true;
}

template <class Record>
void Import(const std::string& field, std::string_view sheet) {
    GoogleImporter::Parser parser;
    if (!parser.ParseField(field, GoogleImporter::SheetType::Of<Record>(), sheet)) return;
    const std::string json = parser.JsonResults();
    // Whatever the cells hold, the importer's own JSON must be JSON.
    try {
        Json::Parse(json);
    } catch (const DataError& error) {
        if (!IsUtf8(sheet)) return;
        std::fprintf(stderr, "The sheet made text that is not JSON: %s\n%s\n", error.what(), json.c_str());
        std::abort();
    }
    try {
        Services::JsonService::FromJson<Record>(json);
    } catch (const DataError&) {
    }
}

}  // namespace
}  // namespace Game

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Game::Log::Redirect silence([](Game::Log::Level, std::string_view) {});
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = std::min(input.find('\n'), input.size());
    const std::string field(input.substr(0, end));
    const std::string_view sheet = input.substr(std::min(end + 1, input.size()));
    if (field.starts_with("Locale ")) {
        Game::Import<Game::LocaleConfig>(field.substr(7), sheet);
    } else {
        Game::Import<Game::GameConfig>(field, sheet);
    }
    return 0;
}
