#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "meta/storage/StorageFwd.h"
#include "platform/reactive/Subscription.h"
#include "platform/web/WebRequest.h"

namespace Platform {
class DeviceId;
class KeyValueStore;
class WebClient;
}  // namespace Platform

namespace Game::Services {
class NetworkService;
}

namespace Game::Config {

/// The backend's copy of this device's profile. Each request calls back once and is never repeated.
class RemoteStorageHandler {
public:
    static constexpr float TimeoutSeconds = 5;

    RemoteStorageHandler(WebClient& web, NetworkService& network, DeviceId& device, KeyValueStore& store);

    /// Until this is called there is no server: it has no copy and takes none.
    void Init(std::string downloadUrl, std::string uploadUrl, std::string getVersionUrl);

    /// `NoVersion` when the server has no copy; nothing when it did not give a usable answer.
    void GetVersion(std::function<void(std::optional<int>)> onComplete);
    /// None when the device is offline or the download fails. Unreadable text is kept under "PlayerDataRemoteBackup".
    void GetData(std::function<void(std::shared_ptr<PlayerData>)> onGetData);
    void SaveData(const PlayerData& data, std::function<void(bool)> onComplete);

private:
    using ReplyHandler = std::function<void(const WebReply&)>;

    void Get(const std::string& baseUrl, ReplyHandler onReply);
    void Send(WebRequest request, ReplyHandler onReply);
    std::shared_ptr<PlayerData> Read(const std::string& text);

    WebClient& _web;
    NetworkService& _network;
    DeviceId& _device;
    KeyValueStore& _store;
    std::string _downloadUrl;
    std::string _uploadUrl;
    std::string _getVersionUrl;
    Subscriptions _requests;
};

}  // namespace Game::Config
