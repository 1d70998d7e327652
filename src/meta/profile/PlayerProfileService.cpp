/*
 * Chooses between the local, server and default copies of the profile at load, and later writes
 * saves to the device and, where allowed, to the server. A load runs from `LoadProfile` through
 * `Choose` and perhaps `ChooseWithoutServer` to `Use`, which hands the result to the callback;
 * server answers may arrive later, so the steps continue in guarded callbacks. `_uploads` links
 * the two halves: what the load learned about the server's version decides whether saves may
 * replace the server's copy.
 */
#include "meta/profile/PlayerProfileService.h"

#include "frame/GameConstants.h"
#include "frame/messages/GameMessages.h"
#include "meta/storage/AssetStorageHandler.h"
#include "meta/storage/PrefsStorageHandler.h"
#include "meta/storage/RemoteStorageHandler.h"
#include "platform/core/Log.h"

namespace Game::Services {

PlayerProfileService::PlayerProfileService(PrefsStorageHandler<PlayerData>& prefs,
                                           AssetStorageHandler<PlayerData>& asset, RemoteStorageHandler& remote,
                                           GameMessenger& bus, const GameConstants& constants,
                                           const DebugSettings* debug)
    : _prefs(prefs),
      _asset(asset),
      _remote(remote),
      _bus(bus),
      _constants(constants),
      _asksServer(!debug || !debug->LocalLoadOnly),
      // A build without the switches is a developer's, whose tries must not reach the players' server.
      _savesToServer(debug && !debug->LocalSaveOnly),
      _logs(debug && debug->ShowSaveLoadLog),
      _version(NoVersion),
      _localVersionAtLoad(NoVersion) {}

void PlayerProfileService::Initialize() {
    // Without a backend the remote storage gets no addresses, so its calls elsewhere stay behind
    // the same `HasBackend` test.
    if (!_constants.HasBackend()) return;
    _remote.Init(_constants.GetProfileUrl(), _constants.SaveProfileUrl(), _constants.GetVersionProfileUrl());
}

template <class... Arguments>
void PlayerProfileService::Note(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) const {
    if (_logs) Log::Info(format, arguments...);
}

void PlayerProfileService::LoadProfile(LoadCallback callback, bool reset) {
    _isLoaded.Set(false);
    // Replaces the object that guards the answers of an earlier load, so that each load has its
    // own.
    _load.emplace();
    _onLoaded = std::move(callback);
    if (reset) {
        _uploads = Uploads::Allowed;
        return UseDefault("on reset");
    }
    // `NoVersion` is a value and not an empty optional, so `Choose` allows uploads instead of
    // asking first.
    if (!_asksServer || !_constants.HasBackend()) return Choose(NoVersion);
    _remote.GetVersion(Guard(&*_load, [this](std::optional<int> serverVersion) { Choose(serverVersion); }));
}

void PlayerProfileService::Choose(std::optional<int> serverVersion) {
    _uploads = serverVersion ? Uploads::Allowed : Uploads::AskFirst;
    const int localVersion = _prefs.GetVersion();
    // The server's copy is fetched only when strictly newer: server 12 against local 9 is fetched,
    // while 9 against 9 uses the local copy.
    if (!serverVersion || *serverVersion <= localVersion) return ChooseWithoutServer(serverVersion, false);

    _remote.GetData(Guard(&*_load, [this, serverVersion, localVersion](std::shared_ptr<PlayerData> copy) {
        if (copy) {
            return Use(*copy, *serverVersion,
                       fmt::format("REMOTE: remote v.{} > local v.{} ", *serverVersion, localVersion));
        }
        // Whatever is saved from now on would replace a copy that holds more than this one.
        _uploads = Uploads::HeldBack;
        Log::Warning("The server's newer profile could not be loaded; nothing is sent to the server until restart");
        // The flag keeps the fallback from requesting the same server copy a second time.
        ChooseWithoutServer(serverVersion, true);
    }));
}

void PlayerProfileService::ChooseWithoutServer(std::optional<int> serverVersion, bool hasTriedServer) {
    const int localVersion = _prefs.GetVersion();
    if (const auto local = _prefs.GetData()) {
        _localVersionAtLoad = localVersion;
        return Use(*local, localVersion,
                   fmt::format("LOCAL: local v.{} > remote v.{} ", localVersion, serverVersion.value_or(NoVersion)));
    }

    // The local copy is missing, empty or unreadable: the server's is better than none, whatever its version.
    if (!hasTriedServer && serverVersion && *serverVersion != NoVersion) {
        _remote.GetData(Guard(&*_load, [this, serverVersion](std::shared_ptr<PlayerData> copy) {
            if (copy)
                return Use(*copy, *serverVersion, fmt::format("REMOTE: no local copy, remote v.{} ", *serverVersion));
            _uploads = Uploads::HeldBack;
            UseDefault("on start");
        }));
        return;
    }
    UseDefault("on start");
}

void PlayerProfileService::UseDefault(std::string_view occasion) {
    // No local profile underlies the default, so a later comparison in `NoteServerVersion` must
    // not use a version left from an earlier load.
    _localVersionAtLoad = NoVersion;
    Use(_asset.GetData()->Copy(), 0, fmt::format("DEFAULT {}", occasion));
}

void PlayerProfileService::Use(const PlayerData& profile, int version, std::string choice) {
    _current = profile;
    _version = version;
    _current.Version = version;
    Note("Load player data: choose {}", choice);
    _load.reset();
    // The callback is moved out before it runs, so it is called once, and a new load started from
    // inside it can set its own.
    if (const LoadCallback callback = std::exchange(_onLoaded, {})) callback(_current);
}

void PlayerProfileService::SetPlayerDataLoaded() {
    _isLoaded.Set(true);
    _bus.RaiseEvent(PlayerProfileLoaded());
}

// Returns whether the local write worked; an upload reports its result only to the log. A skipped
// save returns true, so `GameSaveRule` does not tell the player of a failure.
bool PlayerProfileService::SaveProfile(bool isLocalOnly) {
    if (!_canSave) {
        Note("Save player data: skipped, the profile is not loaded yet");
        return true;
    }

    // The sections write their current values into `_current`, so this must come before both the
    // local write and the upload.
    _bus.RaiseEvent(SavePlayerData(&_current));
    // The version rises even when the local write fails, and an upload still follows: after
    // loading version 7, the first save carries 8.
    _current.Version = ++_version;
    const bool saved = _prefs.SaveData(_current);
    if (!saved) {
        Log::Error("Save player data: local NOT ok, the last profile saved is kept");
    } else {
        Note("Save player data: local ok");
    }
    if (!isLocalOnly && _savesToServer && _constants.HasBackend()) Upload();
    return saved;
}

void PlayerProfileService::Upload() {
    switch (_uploads) {
        case Uploads::Allowed: return Send(_current);
        case Uploads::HeldBack: return Note("Save player data: remote save held back, the server's copy is newer");
        case Uploads::AskFirst: break;
    }
    // The profile is copied into the callback, because another save may change `_current` before
    // the server answers. The copy is sent only if that answer allows uploads.
    _remote.GetVersion(Guard(this, [this, profile = _current](std::optional<int> serverVersion) {
        NoteServerVersion(serverVersion);
        if (_uploads == Uploads::Allowed) Send(profile);
    }));
}

void PlayerProfileService::NoteServerVersion(std::optional<int> serverVersion) {
    // Without an answer the state stays `AskFirst`, and the next upload asks again. Once decided,
    // answers to other requests still under way change nothing.
    if (_uploads != Uploads::AskFirst || !serverVersion) return;
    // Compares with the version at load, because `_version` grows with each save. If version 9 was
    // loaded and five saves made it 14, a server at 12 would look older, although its copy was
    // never loaded here; 12 > 9 holds uploads back.
    _uploads = *serverVersion > _localVersionAtLoad ? Uploads::HeldBack : Uploads::Allowed;
    if (_uploads == Uploads::HeldBack) {
        Log::Warning(
            "The server has a newer profile (v.{}) than the one loaded (v.{}); nothing is sent to it until "
            "restart",
            *serverVersion, _localVersionAtLoad);
    }
}

// A failed upload is not repeated here; the next remote save sends the profile as it is by then.
void PlayerProfileService::Send(const PlayerData& profile) {
    _remote.SaveData(profile, Guard(this, [this](bool saved) {
                         if (saved) return Note("Save player data: remote ok");
                         if (_logs) Log::Warning("Save player data: remote save NOT ok");
                     }));
}

}  // namespace Game::Services
