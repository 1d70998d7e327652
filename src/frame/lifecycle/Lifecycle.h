#pragma once

#include "records/Namespaces.h"

namespace Game::PlayerProfileData {
struct PlayerData;
}

// The moments of the whole run that services of the project scope take part in. `GameMessengerEventsBinder` calls
// every project service bound under one of these, in binding order; services of a scene never take part.
namespace Game::Services {

/// Returns to the state of a new game, before the default profile is handed out.
class IReset {
public:
    virtual ~IReset() = default;
    virtual void Reset() = 0;
};

/// Keeps one section of the profile: writes it into the record being saved, reads it from the one loaded.
class IPlayerDataInitializer {
public:
    virtual ~IPlayerDataInitializer() = default;
    virtual void SavePlayerData(PlayerData& playerData) = 0;
    virtual void LoadPlayerData(const PlayerData& playerData) = 0;
};

/// Told once every section has read the loaded profile.
class IPlayerDataLoadCompleteHandler {
public:
    virtual ~IPlayerDataLoadCompleteHandler() = default;
    virtual void OnPlayerDataLoaded() = 0;
};

/// Told when the game is sent to the background (true) and brought back (false).
class IApplicationPause {
public:
    virtual ~IApplicationPause() = default;
    virtual void Paused(bool paused) = 0;
};

/// Called once a second of game time; not while the game stands still.
class IEverySecond {
public:
    virtual ~IEverySecond() = default;
    virtual void EverySecond() = 0;
};

}  // namespace Game::Services
