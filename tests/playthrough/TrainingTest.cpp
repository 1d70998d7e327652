// The training as a new player meets it: from an empty data folder and the title's start button through both training
// missions and the menu's six lessons to the first mission of the campaign, touching only the screen: the stick, the
// centre of what the finger points at, the officer's bubble and the popups' own buttons. And the same when the game is
// killed part-way and started again on the same data folder.

#include <map>

#include <gmock/gmock.h>

#include "support/game/NewPlayer.h"
#include "support/platform/TemporaryFolder.h"

namespace Game {
namespace {

using ::Testing::NewPlayer;
using ::Testing::TutorialStages;

class Training : public testing::Test {
protected:
    /// The next launch starts on an empty data folder: a new player's.
    void NewFolder() {
        folder = std::make_unique<Testing::TemporaryFolder>();
        player.folder = folder->Path();
    }

    std::unique_ptr<Testing::TemporaryFolder> folder = std::make_unique<Testing::TemporaryFolder>();
    NewPlayer player{folder->Path()};
};

TEST_F(Training, ANewPlayerIsLedThroughEveryLessonInOrderToTheCampaign) {
    ASSERT_NO_FATAL_FAILURE(player.PlayThrough());
    EXPECT_THAT(player.completed, testing::ElementsAreArray(TutorialStages));
    EXPECT_THAT(player.started, testing::ElementsAreArray(TutorialStages)) << "each started once";
    EXPECT_THAT(player.world->Logs.TakeProblems(), testing::IsEmpty());
}

TEST_F(Training, AHeroWhoFallsOrLeavesATrainingMissionIsLedBackIntoItsLessons) {
    player.fallToTheOfficer = player.leaveLiveFire = true;
    ASSERT_NO_FATAL_FAILURE(player.PlayThrough());
    EXPECT_FALSE(player.fallToTheOfficer || player.leaveLiveFire) << "both happened";
    EXPECT_THAT(player.completed, testing::ElementsAreArray(TutorialStages));
    EXPECT_EQ(std::ranges::count(player.started, "TutorialFirstFight"), 2) << "begun again after the fall";
}

TEST_F(Training, StrayTapsNeverStrandANewPlayer) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        NewFolder();
        player.strays.emplace(seed);
        player.completed.clear();
        ASSERT_NO_FATAL_FAILURE(player.PlayThrough());
        EXPECT_GT(player.strayTaps, 20);
        EXPECT_TRUE(player.Passed("TutorialWeaponUpgrade"));
    }
}

TEST_F(Training, KilledAtAnyLessonsStartOrMiddleTheGameLeadsOnWhenStartedAgain) {
    // How long each lesson lasts when it is not interrupted.
    ASSERT_NO_FATAL_FAILURE(player.PlayThrough());
    const std::map<std::string, double> lasts = player.took;
    for (const std::string& stage : TutorialStages) {
        for (const double share : {0.0, 0.5}) {
            SCOPED_TRACE(fmt::format("killed {:.0f}% into {}", share * 100, stage));
            NewFolder();
            player.started.clear();
            player.completed.clear();
            bool wasKilled = false;
            player.killWhen = [&] {
                const auto begun = player.startedAt.find(stage);
                return begun != player.startedAt.end() && player.Now() >= begun->second + share * lasts.at(stage);
            };
            player.startedAt.clear();
            try {
                ASSERT_NO_FATAL_FAILURE(player.PlayThrough());
            } catch (const NewPlayer::Killed&) {
                wasKilled = true;
            }
            ASSERT_TRUE(wasKilled);
            player.killWhen = {};
            player.completed.clear();
            ASSERT_NO_FATAL_FAILURE(player.PlayThrough());
            // What the restarted game still teaches comes in its order; a lesson whose lesson has been bought before
            // the kill, like the hero's upgrade, may have nothing left to teach.
            EXPECT_TRUE(std::ranges::is_sorted(player.completed, {}, [](const std::string& stage) {
                return std::ranges::find(TutorialStages, stage) - TutorialStages.begin();
            })) << testing::PrintToString(player.completed);
            EXPECT_TRUE(player.Passed("TutorialWeaponUpgrade"));
        }
    }
}

}  // namespace
}  // namespace Game
