/*
 * Keeps the player's mission progress and turns it, together with the mission settings, into the
 * records that the map shows. The passed ids and the stars by id are the real state;
 * `_missionsDataList` is derived from them, the configuration and the show mode, so the setters
 * and `LoadPlayerData` rebuild it after a change. The setters emit their stream only after the
 * rebuild, so a listener reads records that already hold the change. Loading a profile rebuilds
 * without emitting.
 */
#include "meta/player/MissionService.h"

#include <algorithm>

#include "frame/messages/GameMessages.h"
#include "frame/state/SceneLoadService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CalculationHelpers.h"
#include "platform/core/Log.h"
#include "records/GameConfig.h"
#include "records/PlayerData.h"

namespace Game::Services::Common {
namespace {

constexpr int MaxMissionStars = 3;

// An id without reward settings gives an empty list, so a mission may lack either reward.
std::vector<ItemRewardData> Expanded(const GameConfig& config, const std::string& rewardId) {
    const RewardSettings* reward = config.GetElement<RewardSettings>(rewardId);
    return reward ? CalculationHelpers::RewardToLines(config, *reward) : std::vector<ItemRewardData>{};
}

}  // namespace

MissionService::MissionService(const GameConfigService& configs, GameMessenger& bus, SceneLoadService& scenes)
    : _configs(configs), _bus(bus), _scenes(scenes) {}

const MissionsSettings* MissionService::GetMissionSettings(std::string_view id) const {
    const auto& missions = _configs.Config().MissionsSettings;
    const auto found = std::ranges::find(missions, id, &MissionsSettings::Id);
    return found == missions.end() ? nullptr : &*found;
}

// Searches the records and not the settings, so a mission hidden by the show mode gives null. The
// pointer leads into `_missionsDataList` and must not be kept past the next `InitMissionsData`,
// which clears that list.
const MissionData* MissionService::GetMissionData(std::string_view id) const {
    const auto found = std::ranges::find(_missionsDataList, id, &MissionData::Id);
    return found == _missionsDataList.end() ? nullptr : &*found;
}

int MissionService::GetMissionStars(std::string_view id) const {
    const int* stars = _missionStars.Find(id);
    return stars ? *stars : 0;
}

bool MissionService::IsMissionPassed(std::string_view id) const {
    return !id.empty() && std::ranges::find(_passedMissionsIds, id) != _passedMissionsIds.end();
}

bool MissionService::IsMissionEnabled(std::string_view id) const {
    const auto& missions = _configs.Config().MissionsSettings;
    const auto found = std::ranges::find(missions, id, &MissionsSettings::Id);
    if (found == missions.end()) return false;
    // The test for the first mission must come before `std::prev`, which may not step back from
    // the beginning.
    return found == missions.begin() || IsMissionPassed(std::prev(found)->Id);
}

std::string MissionService::GetNextMissionSettingsId(std::string_view id) const {
    const auto& missions = _configs.Config().MissionsSettings;
    const auto found = std::ranges::find(missions, id, &MissionsSettings::Id);
    if (found == missions.end() || std::next(found) == missions.end()) return std::string(id);
    return std::next(found)->Id;
}

// Walks the settings until it meets a mission whose predecessor is not passed. With A and B passed
// out of A, B, C and D, it takes A, B and C in turn, stops at D and gives C. In `TutorialsOnly`
// mode normal missions are skipped before that test, yet a tutorial still depends on the mission
// directly before it, whatever its kind. The result is empty when no mission qualifies.
std::string MissionService::GetLastEnabledMissionId() const {
    const auto& missions = _configs.Config().MissionsSettings;
    std::string last;
    for (std::size_t index = 0; index < missions.size(); ++index) {
        if (ShowMode() == MissionsShowMode::TutorialsOnly && !missions[index].IsTutorial) continue;
        if (index > 0 && !IsMissionPassed(missions[index - 1].Id)) break;
        last = missions[index].Id;
    }
    return last;
}

void MissionService::SetMissionStars(const std::string& id, int count, bool reactive) {
    if (id.empty()) {
        Log::Warning("empty mission id SetMissionStars");
        return;
    }
    // A count of 5 is stored as 3, and -1 as 0.
    const int stars = std::clamp(count, 0, MaxMissionStars);
    _missionStars[id] = stars;
    InitMissionsData();
    if (reactive) _missionStatusChanged.Emit({id, false, stars});
}

void MissionService::SetMissionPassed(const std::string& id, int stars, bool reactive) {
    if (!IsMissionPassed(id)) {
        // The rebuild inside this call runs before the id joins the passed list, so it still shows
        // the mission as not passed. The `InitMissionsData` below is what brings the pass into the
        // records.
        SetMissionStars(id, stars, false);
        if (!id.empty()) _passedMissionsIds.push_back(id);
    }
    InitMissionsData();
    if (reactive) _missionStatusChanged.Emit({id, true, stars});
}

void MissionService::SetMissionsViewMode(bool showNormal, bool showTutorial) {
    // Equal flags mean all missions, even when both are false.
    const MissionsShowMode mode = showNormal == showTutorial ? MissionsShowMode::All
                                  : showNormal               ? MissionsShowMode::NormalOnly
                                                             : MissionsShowMode::TutorialsOnly;
    if (mode == ShowMode()) return;
    _showMissionsMode.Set(mode);
    InitMissionsData();
    _missionsStatusChanged.Emit();
}

void MissionService::InitMissionsData() {
    const GameConfig& config = _configs.Config();
    _missionsDataList.clear();
    for (std::size_t index = 0; index < config.MissionsSettings.size(); ++index) {
        const MissionsSettings& mission = config.MissionsSettings[index];
        if (ShowMode() == MissionsShowMode::NormalOnly && mission.IsTutorial) continue;
        if (ShowMode() == MissionsShowMode::TutorialsOnly && !mission.IsTutorial) continue;
        const bool passed = IsMissionPassed(mission.Id);
        // The predecessor comes from the whole configuration, so a mission can depend on one that
        // the show mode hides. Stars stored for a mission not yet passed stay in `_missionStars`
        // but are shown as 0.
        _missionsDataList.push_back({
            .Id = mission.Id,
            .IsEnabled = passed || index == 0 || IsMissionPassed(config.MissionsSettings[index - 1].Id),
            .IsPassed = passed,
            .Stars = passed ? GetMissionStars(mission.Id) : 0,
            .Name = mission.MissionName,
            .Land = mission.MissionLand,
            .SuccessRewards = Expanded(config, mission.SuccessRewardId),
            .DefeatRewards = Expanded(config, mission.FailRewardId),
            .BossIconId = mission.BossIconId,
        });
    }
}

void MissionService::LoadMissionBySettings(const MissionsSettings* settings) {
    if (!settings) {
        Log::Error("null settings ");
        return;
    }
    // The id is copied into the callback, so nothing depends on the settings pointer once the
    // scene has loaded.
    _scenes.LoadScene(settings->SceneName, [this, id = settings->Id] { _bus.RaiseEvent(MissionLoadedEvent(id)); });
}

void MissionService::SavePlayerData(PlayerData& playerData) {
    playerData.PassedMissions = _passedMissionsIds;
    // The record may still hold the entries of an earlier save, and the loop below only appends.
    playerData.MissionStatusesEntries.clear();
    for (const auto& [id, stars] : _missionStars) playerData.MissionStatusesEntries.push_back({id, stars});
}

void MissionService::LoadPlayerData(const PlayerData& playerData) {
    // A profile edited by hand may repeat a mission or hold stars out of range: the first entry counts.
    _passedMissionsIds.clear();
    for (const std::string& id : playerData.PassedMissions) {
        // `IsMissionPassed` searches the list being filled, which is what drops repeats: A, B, A
        // becomes A, B.
        if (!id.empty() && !IsMissionPassed(id)) _passedMissionsIds.push_back(id);
    }
    _missionStars.clear();
    for (const MissionStatusesEntry& entry : playerData.MissionStatusesEntries) {
        if (!entry.Id.empty() && !_missionStars.Contains(entry.Id))
            _missionStars[entry.Id] = std::clamp(entry.Stars, 0, MaxMissionStars);
    }
    InitMissionsData();
}

}  // namespace Game::Services::Common
