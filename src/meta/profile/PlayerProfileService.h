#pragma once

#include <functional>
#include <optional>

#include <fmt/format.h>

#include "frame/messages/Messengers.h"
#include "frame/state/IProfileLoadState.h"
#include "meta/config/DebugSettings.h"
#include "meta/storage/StorageFwd.h"
#include "platform/container/Participants.h"
#include "platform/core/Handle.h"
#include "platform/reactive/Property.h"
#include "records/PlayerData.h"

namespace Game::Common {
class GameConstants;
}

namespace Game::Services {

/// Loads the save game from the newest of its copies and stores it on the device and the server. It never overwrites
/// a copy that might hold more than the profile in use; docs/saves.md has the rules.
class PlayerProfileService : public Initializable, public IProfileLoadState, public Tracked {
public:
    using LoadCallback = std::function<void(const PlayerData&)>;

    PlayerProfileService(PrefsStorageHandler<PlayerData>& prefs, AssetStorageHandler<PlayerData>& asset,
                         RemoteStorageHandler& remote, GameMessenger& bus, const GameConstants& constants,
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

    /// Has every service write its section, and stores the result as the next version. False when the device did not
    /// take it and keeps the version before.
    bool SaveProfile(bool isLocalOnly);

private:
    enum class Uploads {
        Allowed,
        /// The server's version is not known.
        AskFirst,
        /// The server has a copy that should have been loaded and was not.
        HeldBack,
    };

    void Choose(std::optional<int> serverVersion);
    void ChooseWithoutServer(std::optional<int> serverVersion, bool hasTriedServer);
    void Use(const PlayerData& profile, int version, std::string choice);
    void UseDefault(std::string_view occasion);
    void Upload();
    void NoteServerVersion(std::optional<int> serverVersion);
    void Send(const PlayerData& profile);
    template <class... Arguments>
    void Note(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) const;

    PrefsStorageHandler<PlayerData>& _prefs;
    AssetStorageHandler<PlayerData>& _asset;
    RemoteStorageHandler& _remote;
    GameMessenger& _bus;
    const GameConstants& _constants;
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
