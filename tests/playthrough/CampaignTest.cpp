// The campaign played in one sitting through the composed game, by touch alone and without cheats: a new player goes
// through the training, then the map's own button starts each mission in turn, the player fights it with the stick
// and the ability buttons, and between missions spends what it earned in the menu.

#include <gmock/gmock.h>

#include "meta/config/GameConfigService.h"
#include "platform/scene/World.h"
#include "playthrough/CampaignPlayer.h"
#include "records/GameConfig.h"
#include "support/game/NewPlayer.h"
#include "support/platform/TemporaryFolder.h"

namespace Game {
namespace {

using Testing::CampaignMission;

/// The missions of the map after the training, in its order, as far as each has a level and a way through it.
std::vector<CampaignMission> Shipped(Testing::MenuWorld& world) {
    std::vector<CampaignMission> shipped;
    for (const Config::MissionsSettings& mission : world.Get<Services::GameConfigService>().Config().MissionsSettings) {
        if (mission.IsTutorial) continue;
        const auto known = std::ranges::find(Testing::CampaignMissions, mission.Id, &CampaignMission::Id);
        if (!world.HasScene(mission.SceneName) || known == std::end(Testing::CampaignMissions)) break;
        shipped.push_back(*known);
    }
    return shipped;
}

void Print(const std::vector<Testing::CampaignEntry>& entries) {
    fmt::print("{:<20} {:>5} {:>6} {:>7} {:>6} {:>5} {:>5} {:>5} {:>6} {:>6}  {}\n", "mission", "tries", "deaths",
               "seconds", "income", "kills", "hits", "abil.", "spent", "chests", "after");
    for (const Testing::CampaignEntry& entry : entries) {
        fmt::print("{:<20} {:>5} {:>6} {:>7.0f} {:>6} {:>5} {:>5} {:>5} {:>6} {:>6}  {} {}\n", entry.Id, entry.Tries,
                   entry.Deaths, entry.Seconds, entry.Income, entry.Kills, entry.Hits, entry.Abilities, entry.Spent,
                   entry.Chests, entry.HeroStep, entry.Weapon);
    }
}

TEST(Campaign, ANewPlayerGoesThroughTheTrainingAndEveryMissionByTouchAndSpendsWhatItEarns) {
    Testing::TemporaryFolder folder;
    // From an empty data folder and the title's button through both training missions and the menu's lessons, to
    // the map open on the campaign's first mission.
    Testing::NewPlayer newcomer(folder.Path());
    ASSERT_NO_FATAL_FAILURE(newcomer.ReachTheCampaign());
    Testing::MenuWorld& world = newcomer.World();
    EXPECT_THAT(newcomer.completed, testing::ElementsAreArray(Testing::TutorialStages));
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty()) << "in the training";
    fmt::print("Training: {:.0f} s of game time\n", newcomer.Now());
    const std::vector<CampaignMission> missions = Shipped(world);
    ASSERT_GE(missions.size(), 5u);

    Testing::CampaignPlayer player(world);
    for (const CampaignMission& mission : missions) {
        if (player.Play(mission)) continue;
        Print(player.Entries());
        FAIL() << mission.Id << " lost every try";
    }
    Print(player.Entries());
    EXPECT_THAT(player.problems, testing::IsEmpty());
    // It earned and spent: its hero and weapon are past their first steps.
    const Testing::CampaignEntry& last = player.Entries().back();
    EXPECT_NE(last.HeroStep, "Ranger_Common_1");
    EXPECT_NE(last.Weapon, "Rifle_Common_1");
}

TEST(Campaign, APlayerWhoNeverSpendsLosesInTheLastLandAtTheLatest) {
    Testing::TemporaryFolder folder;
    Testing::MenuWorld world(folder.Path());
    const std::vector<CampaignMission> missions = Shipped(world);
    // The same player, fighting as well, who never upgrades, opens a chest or changes its weapon.
    Testing::CampaignPlayer player(world, false);
    std::string lostAt;
    for (const CampaignMission& mission : missions) {
        if (!player.Play(mission)) {
            lostAt = mission.Id;
            break;
        }
    }
    Print(player.Entries());
    EXPECT_THAT(player.problems, testing::IsEmpty());
    const Testing::CampaignEntry& last = player.Entries().back();
    EXPECT_EQ(last.HeroStep, "Ranger_Common_1");
    EXPECT_EQ(last.Weapon, "Rifle_Common_1");
    if (lostAt.empty() && std::ranges::none_of(missions, [](const CampaignMission& mission) {
            return mission.Id.starts_with("Level_Dunes");
        })) {
        GTEST_SKIP() << "won every mission up to " << last.Id << ", and the map leads to no mission of the Dunes yet";
    }
    ASSERT_FALSE(lostAt.empty()) << "won the Dunes without spending";
    fmt::print("Never spending: lost {} on every try\n", lostAt);
}

}  // namespace
}  // namespace Game
