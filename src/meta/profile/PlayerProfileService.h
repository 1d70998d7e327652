#pragma once

#include <functional>
#include <optional>

#include "frame/messages/Messengers.h"
#include "frame/state/IProfileLoadState.h"
#include "meta/config/DebugSettings.h"
#include "meta/config/ServiceSettings.h"
#include "meta/storage/StorageFwd.h"
#include "platform/container/Participants.h"
#include "platform/reactive/Property.h"
#include "records/PlayerData.h"

namespace Game::Services {

/// Loads the save game from the newest of its copies and stores it on the device and the server. It never overwrites
/// a copy that might hold more than the profile in use; docs/saves.md has the rules.
class PlayerProfileService : public Initializable, public IProfileLoadState {
public:
    using LoadCallback = std::function<void(const PlayerData&)>;

    PlayerProfileService(PrefsStorageHandler<PlayerData>& prefs, AssetStorageHandler<PlayerData>& asset,
                         RemoteStorageHandler& remote, GameMessenger& bus, const ServiceSettings& services,
                         const DebugSettings* debug);

    void Initialize() override;

    /// As last loaded or saved; the services hold the present state.
    const PlayerData& CurrentPlayerData() const { return _current; }
    int CurrentVersion() const { return _version; }
    const Property<bool>& IsPlayerDataLoaded() const override { return _isLoaded; }

    /// Chooses the profile and calls back with it, at once or when the server has answered. With `reset` it is the
    /// built-in one. A load that is still under way is abandoned.
    void LoadProfile(LoadCallback callback, bool reset);
    /// The services have read their sections. Until this is first said, saves are skipped: they would store nothing.
    void AllowSaving() { _canSave = true; }
    /// Announces `PlayerProfileLoaded`.
    void SetPlayerDataLoaded();

    /// Has every service write its section, and stores the result as the next version.
    void SaveProfile(bool isLocalOnly);

private:
    enum class Uploads {
        Allowed,
        /// The server's version is not known.
        AskFirst,
        /// The server has a copy that should have been loaded and was not.
        HeldBack,
    };

    void Choose(std::optional<int> serverVersion);
    void ChooseWithoutServer(const PlayerData* local, int serverVersion);
    void Use(PlayerData profile, int version, std::string_view choice);
    void UseDefault(std::string_view occasion);
    void Upload();
    void NoteServerVersion(std::optional<int> serverVersion);

    PrefsStorageHandler<PlayerData>& _prefs;
    AssetStorageHandler<PlayerData>& _asset;
    RemoteStorageHandler& _remote;
    GameMessenger& _bus;
    const ServiceSettings& _services;
    const bool _asksServer;
    const bool _savesToServer;
    const bool _logs;

    PlayerData _current;
    int _version;
    Property<bool> _isLoaded;
    bool _canSave = false;
    Uploads _uploads = Uploads::Allowed;
    /// Of the local copy as the load found it. Later saves count up from there and say nothing about which is newer.
    int _localVersionAtLoad;
    LoadCallback _onLoaded;
    /// Guards the callbacks of the latest load.
    std::optional<Tracked> _load;
};

}  // namespace Game::Services
