#pragma once

#include <string>
#include <vector>

#include "frame/lifecycle/Lifecycle.h"
#include "frame/messages/Messengers.h"
#include "platform/core/OrderedMap.h"
#include "platform/reactive/Property.h"
#include "records/Rewards.h"

namespace Game::PlayerProfileData {
struct PlayerData;
}

namespace Game::Config {
struct MissionsSettings;
}

namespace Game::Services {
class GameConfigService;
}

namespace Game::Data {

/// One mission as the map shows it.
struct MissionData {
    std::string Id;
    bool IsEnabled = false;  ///< It may be started.
    bool IsPassed = false;
    int Stars = 0;  ///< Of a passed mission; 0 otherwise.
    std::string Name;
    std::string Land;
    std::vector<ItemRewardData> SuccessRewards;
    std::vector<ItemRewardData> DefeatRewards;
    std::string BossIconId;
};

}  // namespace Game::Data

namespace Game::Services::Common {

class SceneLoadService;

/// Which missions are passed, with how many stars, and which may be played; the records that the map shows.
class MissionService : public IPlayerDataInitializer {
public:
    enum class MissionsShowMode { All, TutorialsOnly, NormalOnly };

    struct MissionStarsData {
        std::string Id;
        bool SetMissionPassed = false;  ///< The change is a first pass.
        int Stars = 0;
    };

    MissionService(const GameConfigService& configs, GameMessenger& bus, SceneLoadService& scenes);

    /// By a scan of the configuration, in its order.
    const MissionsSettings* GetMissionSettings(std::string_view id) const;
    /// The records shown, in configuration order.
    const std::vector<MissionData>& GetMissionsData() const { return _missionsDataList; }
    /// Among the records shown.
    const MissionData* GetMissionData(std::string_view id) const;
    int GetMissionStars(std::string_view id) const;
    bool IsMissionPassed(std::string_view id) const;
    /// The first mission always is; any other once the one before it in the configuration is passed.
    bool IsMissionEnabled(std::string_view id) const;
    /// The id itself for the last mission or an unknown one.
    std::string GetNextMissionSettingsId(std::string_view id) const;
    std::string GetLastEnabledMissionId() const;

    /// Stores 0 to 3 stars.
    void SetMissionStars(const std::string& id, int count, bool reactive);
    /// A passed mission keeps its stars.
    void SetMissionPassed(const std::string& id, int stars, bool reactive);
    void SetMissionsViewMode(bool showNormal, bool showTutorial);
    MissionsShowMode ShowMode() const { return _showMissionsMode.Value(); }
    void InitMissionsData();
    /// Loads the mission's scene, then announces it with `MissionLoadedEvent`.
    void LoadMissionBySettings(const MissionsSettings* settings);

    /// A mission's stars or first pass, as it happens.
    const Stream<MissionStarsData>& MissionStatusChanged() const { return _missionStatusChanged; }
    /// The records were rebuilt for another show mode, or every mission was opened at once.
    const Stream<>& MissionsStatusChanged() const { return _missionsStatusChanged; }
    void NotifyMissionsStatusChanged() { _missionsStatusChanged.Emit(); }

    void SavePlayerData(PlayerData& playerData) override;
    void LoadPlayerData(const PlayerData& playerData) override;

private:
    const GameConfigService& _configs;
    GameMessenger& _bus;
    SceneLoadService& _scenes;
    std::vector<MissionData> _missionsDataList;
    OrderedMap<std::string, int> _missionStars;
    std::vector<std::string> _passedMissionsIds;
    Property<MissionsShowMode> _showMissionsMode{MissionsShowMode::All};
    Stream<MissionStarsData> _missionStatusChanged;
    Stream<> _missionsStatusChanged;
};

}  // namespace Game::Services::Common
