#include "meta/sheets/SheetImporter.h"

#include "meta/config/LocaleConfig.h"
#include "meta/sheets/Parser.h"
#include "meta/sheets/SheetType.h"
#include "meta/storage/JsonService.h"
#include "platform/assets/Json.h"
#include "platform/core/Log.h"
#include "platform/reactive/Scheduler.h"
#include "platform/web/WebClient.h"
#include "records/GameConfig.h"

namespace Game::GoogleImporter {
namespace {

constexpr float SecondsBetweenRequests = 0.1f;
constexpr float TimeoutSeconds = 20;
constexpr int HandOverFrames = 2;

Subscription Download(WebClient& web, const Sheet& sheet, std::optional<WebReply>& reply) {
    const auto url = CleanUpUrl(sheet.Url);
    if (url) return web.Send({.Url = *url, .Timeout = TimeoutSeconds}, [&reply](const WebReply& got) { reply = got; });
    reply = WebReply{.Text = "the address has no \"/edit\" followed by \"#gid=\""};
    return {};
}

bool Convert(Parser& parser, const SheetType& record, const Sheet& sheet, const WebReply& reply) {
    if (reply.Succeeded) return parser.ParseField(sheet.GameConfigFieldName, record, reply.Text);
    parser.AddWarning(fmt::format("error getting table {} ({})", reply.Text, sheet.GameConfigFieldName));
    return false;
}

template <class Record>
std::shared_ptr<Record> ReadRecord(Parser& parser) {
    try {
        return JsonService::FromJson<Record>(parser.JsonResults());
    } catch (const DataError& error) {
        parser.AddWarning(error.what());
        return nullptr;
    }
}

}  // namespace

std::optional<std::string> CleanUpUrl(std::string_view url) {
    const auto edit = url.find("/edit");
    const auto sheet = url.find("#gid=");
    if (sheet == std::string_view::npos || edit > sheet) return std::nullopt;
    return fmt::format("{}/export?format=csv&{}", url.substr(0, edit), url.substr(sheet + 1));
}

}  // namespace Game::GoogleImporter

namespace Game::Config {

template <class Record>
void SheetStorageHandler<Record>::GetData(Callback onGetData) {
    _imports += _scheduler.Run(Import(std::move(onGetData)));
}

template <class Record>
Routine SheetStorageHandler<Record>::Import(Callback onGetData) {
    std::vector<std::optional<WebReply>> replies(_sheets.size());
    Subscriptions downloads;
    for (std::size_t index = 0; index < _sheets.size(); ++index) {
        downloads += Download(_web, _sheets[index], replies[index]);
        co_await RealSeconds(SecondsBetweenRequests);
    }

    // In the order of the list, so that the result never depends on which sheet came first.
    Parser parser;
    bool isComplete = !_sheets.empty();
    if (_sheets.empty()) parser.AddWarning("no sheets are configured");
    for (std::size_t index = 0; index < _sheets.size(); ++index) {
        while (!replies[index]) co_await NextFrame();
        co_await Frames(HandOverFrames);
        isComplete &= Convert(parser, SheetType::Of<Record>(), _sheets[index], *replies[index]);
    }

    const std::shared_ptr<Record> record = isComplete ? ReadRecord<Record>(parser) : nullptr;
    Log::Info("Imported {} of {} files", parser.Successes().size(), _sheets.size());
    parser.PrintWarnings();
    onGetData(record, {record != nullptr, parser.Warnings(), parser.Successes()});
}

template class SheetStorageHandler<GameConfig>;
template class SheetStorageHandler<LocaleConfig>;

}  // namespace Game::Config
