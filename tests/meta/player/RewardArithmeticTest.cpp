/*
 * Checks the reward calculations directly, without a composed game: merging lines, unpacking
 * stashes and drawing chased entries. The functions get a small configuration as arguments and
 * return reward lines or append them to a vector. Where bad entries or spare slots matter, a
 * TestWorld is created first so that the messages can be counted in its log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayerWorld.h"
#include "meta/player/CalculationHelpers.h"
#include "platform/core/RandomSource.h"

namespace Game::Testing {
namespace {

using namespace CalculationHelpers;
using testing::ElementsAre;

ItemRewardData Line(RewardType type, std::string id, int count) {
    return {type, std::move(id), count};
}

GameConfig Rewards() {
    GameConfig config;
    // The last number is the amount per unit, so 3 gems from a stash become 6 Gems.
    config.RewardSettings = {
        {{"gold"}, RewardType::Currency, "Gold", 1},
        {{"gems"}, RewardType::Currency, "Gems", 2},
        {{"pouch"}, RewardType::Stash, "pouch", 1},
        {{"sack"}, RewardType::Stash, "sack", 1},
    };
    config.StashSettings = {
        {{"pouch"}, {{"gold", 10}, {"missing", 1}, {"gems", 3}}},
        // Holds a pouch twice over, and itself.
        {{"sack"}, {{"pouch", 2}, {"sack", 1}}},
    };
    return config;
}

TEST(RewardArithmetic, MergesLikeLinesButNeverItemsOrChests) {
    // Like currencies join at the place of the first one, 10 + 5 = 15 Gold. The line with 0 Scrap
    // disappears, while equal items and chests stay separate lines.
    const auto merged = AggregateRewards({
        Line(RewardType::Currency, "Gold", 10),
        Line(RewardType::Currency, "Gems", 2),
        Line(RewardType::Item, "Rifle_Common_1", 1),
        Line(RewardType::Currency, "Gold", 5),
        Line(RewardType::Currency, "Scrap", 0),
        Line(RewardType::Item, "Rifle_Common_1", 1),
        Line(RewardType::Chest, "rare_chest", 1),
        Line(RewardType::Chest, "rare_chest", 1),
    });
    EXPECT_THAT(merged,
                ElementsAre(Line(RewardType::Currency, "Gold", 15), Line(RewardType::Currency, "Gems", 2),
                            Line(RewardType::Item, "Rifle_Common_1", 1), Line(RewardType::Item, "Rifle_Common_1", 1),
                            Line(RewardType::Chest, "rare_chest", 1), Line(RewardType::Chest, "rare_chest", 1)));
}

TEST(RewardArithmetic, ExpandsStashesToAnyDepthAndStopsOnCycles) {
    ::Testing::TestWorld world;
    const GameConfig config = Rewards();

    EXPECT_THAT(StashToRewards(config.StashSettings, config.RewardSettings, config.RewardSettings[2]),
                ElementsAre(Line(RewardType::Currency, "Gold", 10), Line(RewardType::Currency, "Gems", 6)));

    // The sack unpacks its pouch twice and leaves out the sack inside itself, which would
    // otherwise recurse without end. "lost" has no stash, so it yields a message and no line.
    // Nothing is merged at this stage.
    const auto lines = ExpandStashes(config, {Line(RewardType::Stash, "sack", 1), Line(RewardType::Stash, "lost", 1)});
    EXPECT_THAT(lines, ElementsAre(Line(RewardType::Currency, "Gold", 10), Line(RewardType::Currency, "Gems", 6),
                                   Line(RewardType::Currency, "Gold", 10), Line(RewardType::Currency, "Gems", 6)));
    EXPECT_EQ(world.Logs.Take("missing"), 2);
    EXPECT_EQ(world.Logs.Take("holds itself"), 1);
    EXPECT_EQ(world.Logs.Take("lost"), 1);
}

TEST(RewardArithmetic, DrawsEachChasedEntryOnceWithinItsScatter) {
    ::Testing::TestWorld world;
    GameConfig config = Rewards();
    const std::vector<ChestRewardEntry> chased = {{"gold", 100, 1, 0.2f}, {"gems", 5, 3, 0}};
    // A fixed seed makes the 200 draws repeatable.
    RandomSource random(7);
    for (int run = 0; run < 200; ++run) {
        std::vector<ItemRewardData> drawn;
        // Three slots face two entries, and an entry may be drawn only once, so one slot stays
        // empty and is reported.
        RewardDataFromChase(config, chased, 3, drawn, random);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_NE(drawn[0].RewardId, drawn[1].RewardId);
        for (const ItemRewardData& line : drawn) {
            // A scatter of 0.2 is the full width of the range: 100 gold varies by 10 either way.
            // Gems have no scatter, so 5 units of 2 give exactly 10.
            const bool inRange = line.RewardId == "Gold" ? 90 <= line.Count && line.Count <= 110 : line.Count == 10;
            EXPECT_TRUE(inRange) << line.RewardId << " " << line.Count;
        }
        // Take removes the lines it counts; otherwise the second run would find two.
        ASSERT_EQ(world.Logs.Take("no chased rewards left for slots. slots left: 1"), 1);
    }
}

}  // namespace
}  // namespace Game::Testing
