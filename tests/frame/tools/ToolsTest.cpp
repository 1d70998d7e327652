/*
 * Pins the edge cases of small helpers: searches and weighted picks over lists, iterators, short
 * time formats, bit operations, an interval checker and reactive values. Most of the tests work on
 * fixed data, so the expected results can be worked out by hand. The weighted pick is checked by
 * its frequencies, and the interval checker by a game clock that the test moves.
 */
#include <gtest/gtest.h>

#include "frame/reactive/ReactiveValues.h"
#include "frame/tools/Iterators.h"
#include "frame/tools/Tools.h"

namespace Game {
namespace {

using namespace std::chrono_literals;

struct Pick {
    const char* name;
    float value;
    bool wanted;
};
// Ties are deliberate: a and d share the largest value, b, c and e the smallest. With the filter b
// drops out, and c is the earliest left.
const std::vector<Pick> Picks{{"a", 3, false}, {"b", 1, false}, {"c", 1, true}, {"d", 3, true}, {"e", 1, true}};

TEST(Lists, TheEarliestOfEqualBestsWins) {
    const std::span<const Pick> picks(Picks);
    const auto value = [](const Pick& pick) { return pick.value; };
    EXPECT_STREQ(FindMax(picks, value)->name, "a");
    EXPECT_STREQ(FindMin(picks, value)->name, "b");
    EXPECT_STREQ(FindMinAndWhere(picks, value, [](const Pick& pick) { return pick.wanted; })->name, "c");
    EXPECT_EQ(FindMinAndWhere(picks, value, [](const Pick&) { return false; }), nullptr);
    EXPECT_EQ(FindMax(std::span<const Pick>(), value), nullptr);
    // The capital D finds "d", so case is ignored.
    EXPECT_STREQ(FindByNamePart(
                     picks, [](const Pick& pick) { return std::string_view(pick.name); }, "D")
                     ->name,
                 "d");

    std::vector<int> copied;
    const std::vector<int> five{0, 1, 2, 3, 4};
    MakeCopyTo(std::span<const int>(five), copied, 2);
    EXPECT_EQ(copied, (std::vector<int>{2, 3, 4}));
    // Copies two items from index 1 and replaces what the list held before.
    MakeCopyTo(std::span<const int>(five), copied, 1, 2);
    EXPECT_EQ(copied, (std::vector<int>{1, 2}));
}

TEST(Lists, AnIntWeightedPickDrawsUpToTheSumInclusive) {
    // Weights 0, 5, 5: eleven draws from 0 to 10, of which only 0 goes to the first.
    const std::vector<int> weights{0, 5, 5};
    // A fixed seed makes the draws repeatable.
    RandomSource random(7);
    std::array<int, 3> wins{};
    const int draws = 110'000;
    for (int draw = 0; draw < draws; ++draw) {
        const int* won = GetRandomWithWeight(
            std::span<const int>(weights), [](int weight) { return weight; }, random);
        // The pick points into the weights, so the distance from their start is the index.
        ++wins[static_cast<size_t>(won - weights.data())];
    }
    // 110,000 draws give about 10,000 for the first and 50,000 for the second, each within 1,000.
    EXPECT_NEAR(wins[0], draws / 11, draws / 110);
    EXPECT_NEAR(wins[1], draws * 5 / 11, draws / 110);
}

TEST(Lists, IteratorsAndTheSlidingWindow) {
    const std::vector<int> three{0, 1, 2};
    LoopedListSequenceIterator looped(three);
    ListSequenceIterator once(three);
    std::vector<int> seen;
    for (int step = 0; step < 5; ++step) seen.push_back(*looped.GetNext());
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1}));
    for (int step = 0; step < 3; ++step) EXPECT_EQ(*once.GetNext(), step);
    // Null marks the end; a looped iterator over an empty list returns it too, having nothing to
    // wrap round to.
    EXPECT_EQ(once.GetNext(), nullptr);
    EXPECT_FALSE(once.HasMore());
    const std::vector<int> none;
    EXPECT_EQ(LoopedListSequenceIterator(none).GetNext(), nullptr);

    SizeLimitedList<int> latest(3);
    // The fourth value pushes out the oldest, 1.
    for (int value = 1; value <= 4; ++value) latest.Add(value);
    EXPECT_EQ(std::vector<int>(latest.begin(), latest.end()), (std::vector<int>{2, 3, 4}));
}

TEST(Tools, TimeSpansInShortForms) {
    // 30 minutes still show their seconds while 45 do not. From an hour up two units are shown,
    // even if the second is zero.
    const std::pair<std::chrono::seconds, const char*> shorts[] = {
        {45min, "45m"}, {20min + 5s, "20m 5s"}, {7s, "7s"}, {1h, "1h 0m"}, {48h + 3h, "2d 3h"}, {30min, "30m 0s"},
    };
    for (const auto& [span, text] : shorts) EXPECT_EQ(ToShortFormat(span), text);
    // The pattern supplies the four unit letters; one that does not fit falls back to the default
    // letters.
    EXPECT_EQ(ToShortFormat(90s, "д:ч:м:с"), "1м 30с");
    EXPECT_EQ(ToShortFormat(90s, "bad"), "1m 30s");
    EXPECT_EQ(ToShortFormatColon(1h + 2min + 3s), "01:02:03");
    EXPECT_EQ(ToShortFormatColon(9s), "09");
    // Leading empty units are dropped, but 26h keeps its zero minutes and seconds after 1 day and
    // 2 hours.
    EXPECT_EQ(ToShortFormatColon(26h), "01:02:00:00");
}

TEST(Tools, AnIntervalCheckerFollowsGameTime) {
    GameClock clock;
    IntervalChecker checker(clock, 1, true);
    IntervalChecker unset(clock);
    EXPECT_TRUE(checker.Check());
    EXPECT_FALSE(checker.Check());
    clock.BeginFrame(0.6f);
    EXPECT_FALSE(checker.Check());
    // At scale 0 five seconds add no game time, so the 0.6 before and the 0.4 after make up the
    // full interval.
    clock.SetScale(0);
    clock.BeginFrame(5);
    EXPECT_FALSE(checker.Check());
    clock.SetScale(1);
    clock.BeginFrame(0.4f);
    EXPECT_TRUE(checker.Check());
    EXPECT_FALSE(unset.Check());
    // Bit 33 wraps to bit 1 of a 32-bit int: clearing 2 from -1 gives -3.
    EXPECT_EQ(ExcludeBit(-1, 33), -3);
    EXPECT_TRUE(HasBit(IncludeBit(0, 31), 31));
}

TEST(ReactiveValues, TellEveryAssignmentAndReplayTheLatest) {
    IntReactiveValue gold(1);
    gold.Set(2);
    gold.Set(3);
    std::vector<int> told;
    Subscription first = gold.Subscribe([&](int value) { told.push_back(value); });
    // The subscriber got the latest value, 3, on subscribing and is told 3 again, though nothing
    // changed.
    gold.Set(3);
    EXPECT_EQ(told, (std::vector<int>{3, 3}));
}

}  // namespace
}  // namespace Game
