/*
 * Checks mission progress, the rewards and stars of a battle, and the list of events waiting to be
 * handled. The tests share one configuration of a tutorial and three missions, and feed the
 * services through a loaded profile, direct calls, simulated game time or bus messages. What they
 * assert is read from the services, from a subscription, or from the profile a save produces,
 * which shows what would survive a restart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayerWorld.h"
#include "meta/player/TestGamePlayService.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;

// The order of the ids is the order in which missions open, with T1 the only tutorial. Star limits
// are 30, 60 and 90 seconds.
std::shared_ptr<GameConfig> ThreeMissions() {
    auto config = std::make_shared<GameConfig>();
    config->PlayerLevelSettings = {{1, 0, ""}};
    for (const char* id : {"T1", "M1", "M2", "M3"}) {
        MissionsSettings mission;
        mission.Id = id;
        mission.SuccessRewardId = "win";
        mission.FailRewardId = "coins";
        mission.IsTutorial = id[0] == 'T';
        mission.TimeStar3 = 30;
        mission.TimeStar2 = 60;
        mission.TimeStar1 = 90;
        config->MissionsSettings.push_back(mission);
    }
    config->RewardSettings = {{{"win"}, RewardType::Stash, "win", 1},
                              {{"coins"}, RewardType::Currency, "Gold", 5},
                              {{"xp"}, RewardType::Currency, "XP", 1}};
    // Counts multiply through the stash: 10 coins of 5 Gold give 50 Gold, and 50 xp of 1 give 50
    // XP.
    config->StashSettings = {{{"win"}, {{"coins", 10}, {"xp", 50}}}};
    return config;
}

// Gives the open flags in the order of the missions currently listed, so its length changes with
// the view mode.
std::vector<bool> Enabled(const MissionService& missions) {
    std::vector<bool> enabled;
    for (const MissionData& mission : missions.GetMissionsData()) enabled.push_back(mission.IsEnabled);
    return enabled;
}

TEST(MissionService, OpensEachMissionWhenTheOneBeforeIsPassed) {
    PlayerWorld player(ThreeMissions());
    auto& missions = player.Get<MissionService>();
    PlayerData profile;
    // The repeated T1 and the empty id must be dropped: they open nothing and are absent from the
    // next save.
    profile.PassedMissions = {"T1", "M1", "T1", ""};
    // M1 is listed twice; the 7 is read and cut to 3, and the later 1 is ignored.
    profile.MissionStatusesEntries = {{"M1", 7}, {"T1", 2}, {"M1", 1}};
    player.Load(profile);

    // Passing T1 and M1 opens M1 and M2, while M3 still waits for M2.
    EXPECT_THAT(Enabled(missions), ElementsAre(true, true, true, false));
    EXPECT_EQ(missions.GetLastEnabledMissionId(), "M2");
    EXPECT_EQ(missions.GetMissionStars("M1"), 3) << "the first entry, held to three";
    // The last mission has no successor and names itself.
    EXPECT_EQ(missions.GetNextMissionSettingsId("M3"), "M3");
    EXPECT_FALSE(missions.IsMissionEnabled("nowhere"));
    EXPECT_THAT(player.Save().PassedMissions, ElementsAre("T1", "M1"));

    const MissionData& first = missions.GetMissionsData()[0];
    EXPECT_THAT(first.SuccessRewards, ElementsAre(ItemRewardData{RewardType::Currency, "Gold", 50},
                                                  ItemRewardData{RewardType::Currency, "XP", 50}));
    EXPECT_THAT(first.DefeatRewards, ElementsAre(ItemRewardData{RewardType::Currency, "Gold", 5}));

    missions.SetMissionsViewMode(true, false);
    EXPECT_THAT(Enabled(missions), ElementsAre(true, true, false)) << "M1 still needs T1 though it is not shown";
    missions.SetMissionsViewMode(false, true);
    ASSERT_EQ(missions.GetMissionsData().size(), 1u);
}

TEST(MissionService, TellsOfStarsAndFirstPasses) {
    PlayerWorld player(ThreeMissions());
    auto& missions = player.Get<MissionService>();
    player.Load(PlayerData{});
    std::vector<std::tuple<std::string, bool, int>> told;
    const Subscription listening =
        missions.MissionStatusChanged().Subscribe([&](const MissionService::MissionStarsData& data) {
            told.emplace_back(data.Id, data.SetMissionPassed, data.Stars);
        });

    // Five calls, three messages. The first reports 7 held to 3 stars; the second stores -2 as 0
    // but passes false, so nobody is told; the last has an empty id and is only logged.
    missions.SetMissionStars("M1", 7, true);
    missions.SetMissionStars("M1", -2, false);
    missions.SetMissionPassed("T1", 2, true);
    // Passing T1 again reports the 3 stars of this run, yet the stored count stays at 2.
    missions.SetMissionPassed("T1", 3, true);
    missions.SetMissionStars("", 1, true);

    EXPECT_THAT(told, ElementsAre(std::tuple("M1", false, 3), std::tuple("T1", true, 2), std::tuple("T1", true, 3)));
    EXPECT_EQ(missions.GetMissionStars("M1"), 0);
    EXPECT_EQ(missions.GetMissionStars("T1"), 2) << "a passed mission keeps its stars";
    EXPECT_EQ(player.World().Logs.Take("empty mission id SetMissionStars"), 1);
}

TEST(BattleSessionService, CountsStarsByGameTimeAndStashesWhatWasPickedUp) {
    PlayerWorld player(ThreeMissions());
    auto& session = player.Get<BattleSessionService>();
    // Without a current mission the star count is -1.
    EXPECT_EQ(session.GetCurrentMissionStarsCount(), -1);

    session.SetCurrentMission("M1");
    // 29.5 seconds are still within the 30 for three stars. The 10 seconds at scale 0 add nothing,
    // and one more second makes 30.5, which is worth two.
    player.World().RunSeconds(29.5f);
    EXPECT_EQ(session.GetCurrentMissionStarsCount(), 3);
    player.World().Clock().SetScale(0);
    player.World().RunSeconds(10);
    EXPECT_EQ(session.GetCurrentMissionStarsCount(), 3) << "a pause does not count";
    player.World().Clock().SetScale(1);
    player.World().RunSeconds(1);
    EXPECT_EQ(session.GetCurrentMissionStarsCount(), 2);

    session.AddCurrencyBuffer(CurrencyType::Gold, 10);
    session.AddCurrencyBuffer(CurrencyType::Gold, 5);
    session.AddCurrencyBuffer(CurrencyType::Gems, 3);
    // The picked-up 10 + 5 Gold must be in the stash before it is aggregated. The mission's
    // success reward adds 50 Gold, giving 65, and lines keep the order in which each currency
    // first appeared.
    session.CurrencyBufferToRewardsStash();
    session.AddMissionResultToStash(session.CurrentMissionSettings(), false);
    session.AggregateRewardsStash();
    EXPECT_THAT(session.StashedRewards(), ElementsAre(ItemRewardData{RewardType::Currency, "Gold", 65},
                                                      ItemRewardData{RewardType::Currency, "Gems", 3},
                                                      ItemRewardData{RewardType::Currency, "XP", 50}));
    session.ClearRewardsStash();
    EXPECT_TRUE(session.StashedRewards().empty());
}

TEST(PendingEventsService, KeepsOneOfEachUntilItIsDoneAndSaved) {
    PlayerWorld player(ThreeMissions());
    auto& pending = player.Get<PendingEventsService>();
    // Two events are the same only if the type and both strings match, so the repeated "2" is
    // dropped and "3" is kept.
    pending.RegisterEvent(PendingEventType::MissionFirstPassed, "M1", "2");
    pending.RegisterEvent(PendingEventType::MissionFirstPassed, "M1", "2");
    pending.RegisterEvent(PendingEventType::MissionFirstPassed, "M1", "3");
    ASSERT_EQ(pending.PendingEvents.size(), 2u);

    pending.PendingEvents[0].IsActive = false;
    pending.RegisterEvent(PendingEventType::MissionFirstPassed, "M1", "2");
    EXPECT_EQ(pending.PendingEvents.size(), 2u) << "a done event still blocks its twin until the save";
    // The save writes only the event that is still active and clears the done one from the list,
    // after which the same event can be registered again.
    EXPECT_EQ(player.Save().PendingEvents.size(), 1u);
    pending.RegisterEvent(PendingEventType::MissionFirstPassed, "M1", "2");
    EXPECT_EQ(pending.PendingEvents.size(), 2u);

    EXPECT_EQ(PendingEventNumber({"12"}), 12);
    // The whole string has to be a number, so "3x" is refused rather than read as 3.
    EXPECT_EQ(PendingEventNumber({"abc"}), std::nullopt);
    EXPECT_EQ(PendingEventNumber({"3x"}), std::nullopt);
    EXPECT_EQ(PendingEventNumber({""}), std::nullopt);
}

}  // namespace
}  // namespace Game::Testing

namespace Game::Testing {
namespace {

TEST(TestGamePlayService, CountsEveryEnemyDestroyedOnTopOfTheSavedTotal) {
    PlayerWorld player(ThreeMissions());
    PlayerData profile;
    profile.EnemyKilledTotal = 10;
    player.Load(profile);
    // The kills reach the service over the bus and add to the loaded 10, and the sum is what gets
    // saved.
    for (int kill = 0; kill < 3; ++kill) player.Bus().RaiseEvent(EnemyDestroyedGameEvent());
    EXPECT_EQ(player.Get<TestGamePlayService>().TotalKilled().Value(), 13);
    EXPECT_EQ(player.Save().EnemyKilledTotal, 13);
}

}  // namespace
}  // namespace Game::Testing
