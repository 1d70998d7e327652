#include "meta/storage/RemoteStorageHandler.h"

#include <charconv>

#include "meta/sheets/Csv.h"
#include "meta/storage/JsonService.h"
#include "meta/storage/NetworkService.h"
#include "meta/storage/PrefsStorageHandler.h"
#include "platform/assets/Json.h"
#include "platform/core/Log.h"
#include "platform/storage/DeviceId.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/web/WebClient.h"
#include "records/PlayerData.h"

namespace Game::Config {
namespace {

constexpr int NotFound = 404;
constexpr std::string_view BackupKey = "PlayerDataRemoteBackup";

std::optional<int> ReadVersion(const WebReply& reply) {
    // These and an empty reply are how a server may say that it does not know the device yet.
    if (reply.Status == NotFound) return NoVersion;
    if (!reply.Succeeded) return std::nullopt;

    const std::string_view text = Trim(reply.Text);
    int version = NoVersion;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
    if (error == std::errc() && end == text.data() + text.size()) return version;
    Log::Info("error parsing result version: {:.200}", reply.Text);
    return text.empty() ? std::optional(NoVersion) : std::nullopt;
}

}  // namespace

RemoteStorageHandler::RemoteStorageHandler(WebClient& web, NetworkService& network, DeviceId& device,
                                           KeyValueStore& store)
    : _web(web), _network(network), _device(device), _store(store) {}

void RemoteStorageHandler::Init(std::string downloadUrl, std::string uploadUrl, std::string getVersionUrl) {
    _downloadUrl = std::move(downloadUrl);
    _uploadUrl = std::move(uploadUrl);
    _getVersionUrl = std::move(getVersionUrl);
}

void RemoteStorageHandler::GetVersion(std::function<void(std::optional<int>)> onComplete) {
    if (_getVersionUrl.empty()) return onComplete(NoVersion);
    Get(_getVersionUrl, [onComplete](const WebReply& reply) { onComplete(ReadVersion(reply)); });
}

void RemoteStorageHandler::GetData(std::function<void(std::shared_ptr<PlayerData>)> onGetData) {
    if (_downloadUrl.empty() || !_network.IsInternetActive().Value()) return onGetData(nullptr);
    Get(_downloadUrl,
        [this, onGetData](const WebReply& reply) { onGetData(reply.Succeeded ? Read(reply.Text) : nullptr); });
}

void RemoteStorageHandler::SaveData(const PlayerData& data, std::function<void(bool)> onComplete) {
    if (_uploadUrl.empty()) {
        Log::Info("empty post url ");
        return onComplete(false);
    }
    const FormFields form = {
        {"data", JsonService::ToJson(data)}, {"device_id", _device.Text()}, {"version", std::to_string(data.Version)}};
    Send({.Url = _uploadUrl, .Form = form}, [onComplete](const WebReply& reply) { onComplete(reply.Succeeded); });
}

void RemoteStorageHandler::Get(const std::string& baseUrl, ReplyHandler onReply) {
    Send({.Url = baseUrl + "?" + EncodeForm({{"device_id", _device.Text()}})}, std::move(onReply));
}

void RemoteStorageHandler::Send(WebRequest request, ReplyHandler onReply) {
    request.Timeout = TimeoutSeconds;
    _requests += _web.Send(request, [onReply](const WebReply& reply) {
        if (!reply.Succeeded) Log::Info("Backend request failed: {}", reply.Text);
        onReply(reply);
    });
}

std::shared_ptr<PlayerData> RemoteStorageHandler::Read(const std::string& text) {
    try {
        return JsonService::FromJson<PlayerData>(text);
    } catch (const DataError& error) {
        _store.Set(BackupKey, text);
        Log::Error("The server's copy is unreadable and is kept under {}. {:.300}", BackupKey, error.what());
        return nullptr;
    }
}

}  // namespace Game::Config
