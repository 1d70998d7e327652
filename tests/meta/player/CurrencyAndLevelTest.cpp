/*
 * Checks the limits of currency amounts and how the player's level follows from XP, which is held
 * as a currency. Each test composes a PlayerWorld over a small level table, changes amounts
 * through CurrencyService and reads the outcome there or from PlayerLevelService. Saving and
 * loading go through the world's bus, so a profile can pass from one world to the next as in a
 * restart.
 */
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayerWorld.h"

namespace Game::Testing {
namespace {

// Levels count from 1 while the vector counts from 0: {10, 100, 250} starts level 1 at 10 XP,
// level 2 at 100 and level 3 at 250.
std::shared_ptr<GameConfig> LevelTable(std::vector<int> thresholds) {
    auto config = std::make_shared<GameConfig>();
    for (std::size_t index = 0; index < thresholds.size(); ++index)
        config->PlayerLevelSettings.push_back({static_cast<int>(index) + 1, thresholds[index], ""});
    return config;
}

TEST(CurrencyService, NeverGoesBelowZeroNorPastTheLargestInt) {
    PlayerWorld player(LevelTable({0}));
    auto& currencies = player.Get<CurrencyService>();

    // Nothing in the game watches a currency that was never held.
    const CurrencyType unheld = CurrencyType::LegendaryChestKey;
    EXPECT_EQ(currencies.GetCurrency(unheld), 0);
    EXPECT_FALSE(currencies.TakeCurrency(unheld, 0)) << "a currency never held cannot pay even 0";
    int told = 0;
    // Subscribing makes the currency known at 0, so the take of 0 that failed above succeeds
    // below.
    const Subscription counting = currencies.GetCurrencyAsObservable(unheld).Subscribe([&] { ++told; });
    EXPECT_TRUE(currencies.TakeCurrency(unheld, 0));

    currencies.AddCurrency(CurrencyType::Gold, 20);
    // A negative add, a negative set, a take beyond what is held and a negative take must each
    // leave the 20 as it is.
    currencies.AddCurrency(CurrencyType::Gold, -5);
    currencies.SetCurrency(CurrencyType::Gold, -1);
    EXPECT_FALSE(currencies.TakeCurrency(CurrencyType::Gold, 30));
    EXPECT_FALSE(currencies.TakeCurrency(CurrencyType::Gold, -10));
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::Gold), 20);
    EXPECT_TRUE(currencies.TakeCurrency(CurrencyType::Gold, 20));
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::Gold), 0);

    // One below the largest int, so a plain sum with 5 would overflow; the amount has to stop at
    // the maximum.
    currencies.SetCurrency(unheld, std::numeric_limits<int>::max() - 1);
    currencies.AddCurrency(unheld, 5);
    EXPECT_EQ(currencies.GetCurrency(unheld), std::numeric_limits<int>::max());
    EXPECT_EQ(told, 4) << "the present amount, then every set, a take of 0 too";
}

TEST(CurrencyService, LoadsOverWhatItHoldsAndResetsToZero) {
    PlayerWorld player(LevelTable({0}));
    auto& currencies = player.Get<CurrencyService>();
    currencies.SetCurrency(CurrencyType::EpicChestKey, 7);
    PlayerData profile;
    profile.CurrencyEntries = {{CurrencyType::Gold, 50}, {CurrencyType::Scrap, -30}};
    currencies.LoadPlayerData(profile);

    EXPECT_EQ(currencies.GetCurrency(CurrencyType::EpicChestKey), 7) << "a currency the profile does not list";
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::Gold), 50);
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::Scrap), 0) << "a stored negative amount";

    // Reset zeroes the amounts but keeps the entries, so the EpicChestKey is still written to the
    // profile.
    currencies.Reset();
    const PlayerData saved = player.Save();
    for (const CurrencyEntry& entry : saved.CurrencyEntries) EXPECT_EQ(entry.Value, 0) << EnumName(entry.CurrencyType);
    EXPECT_TRUE(std::ranges::count(saved.CurrencyEntries, CurrencyType::EpicChestKey, &CurrencyEntry::CurrencyType));
}

TEST(PlayerLevelService, FollowsExperienceAgainstTheThresholds) {
    PlayerWorld player(LevelTable({10, 100, 250}));
    auto& currencies = player.Get<CurrencyService>();
    const auto& levels = player.Get<PlayerLevelService>();
    struct Case {
        int Xp, Level, Progress, Delta;
        float Normalized;
    };
    // One world runs through the rows, so the last drops from 300 XP to 100 and the level must
    // fall with it. At 190 XP the progress is 190 - 100 = 90 out of 250 - 100 = 150, or 0.6. Below
    // the first threshold the level is -1 with a delta of 1; at the top the delta is 0 and the
    // normalized value 1.
    for (const Case& step : {Case{5, -1, 0, 1, 0}, Case{10, 1, 0, 90, 0}, Case{190, 2, 90, 150, 0.6f},
                             Case{300, 3, 50, 0, 1}, Case{100, 2, 0, 150, 0}}) {
        currencies.SetCurrency(CurrencyType::XP, step.Xp);
        EXPECT_EQ(levels.CurrentPlayerLevel().Value(), step.Level) << step.Xp;
        EXPECT_EQ(levels.CurrentLevelProgress().Value(), step.Progress) << step.Xp;
        EXPECT_EQ(levels.CurrentLevelDelta().Value(), step.Delta) << step.Xp;
        EXPECT_FLOAT_EQ(levels.CurrentLevelProgressNormalized().Value(), step.Normalized) << step.Xp;
    }
}

TEST(PlayerLevelService, RemembersTheRewardedLevelsAcrossARestart) {
    PlayerWorld first(LevelTable({0, 100}));
    first.Get<CurrencyService>().AddCurrency(CurrencyType::XP, 120);
    first.Get<PlayerLevelService>().SetPlayerLevelRewarded(1);
    first.Get<PlayerLevelService>().SetPlayerLevelRewarded(2);
    first.Get<PlayerLevelService>().SetPlayerLevelRewarded(1);
    const PlayerData profile = first.Save();
    EXPECT_THAT(profile.RewardedPlayerLevels, testing::ElementsAre(1, 2));

    PlayerWorld second(LevelTable({0, 100}));
    second.Load(profile);
    EXPECT_EQ(second.Get<PlayerLevelService>().CurrentPlayerLevel().Value(), 2);
    EXPECT_TRUE(second.Get<PlayerLevelService>().IsLevelRewarded(2));
    EXPECT_FALSE(second.Get<PlayerLevelService>().IsLevelRewarded(3));
}

TEST(PlayerLevelService, WarnsOfAMissingTable) {
    // The empty configuration has to be passed explicitly, because PlayerWorld skips setting and
    // loading a null one.
    PlayerWorld player(std::make_shared<GameConfig>());
    player.Get<CurrencyService>().AddCurrency(CurrencyType::XP, 5);
    EXPECT_EQ(player.World().Logs.Take("zero player level config"), 1);
    EXPECT_EQ(player.Get<PlayerLevelService>().CurrentPlayerLevel().Value(), -1);
}

}  // namespace
}  // namespace Game::Testing
