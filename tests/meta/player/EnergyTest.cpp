/*
 * Checks how energy comes back with time, how it stops at the cap, and how time away from the game
 * counts. The tests set the manual wall clock or a stored timestamp, call OnSecondsAdd themselves,
 * and then read the amount from CurrencyService, where energy is held as a currency, and the
 * countdown from EnergyService.
 */
#include <gtest/gtest.h>

#include "PlayerWorld.h"
#include "frame/time/TimeService.h"

namespace Game::Testing {
namespace {

using namespace std::chrono_literals;

// Gives 5 energy per 900 seconds up to 100. The single level at 0 XP is there because an empty
// level table gets a warning logged.
std::shared_ptr<GameConfig> EnergyConfig(int period = 900) {
    auto config = std::make_shared<GameConfig>();
    config->PlayerLevelSettings = {{1, 0, ""}};
    config->GeneralConfig.EnergyCap = 100;
    config->GeneralConfig.EnergyRestoreStep = 5;
    config->GeneralConfig.EnergyRestorePeriod = period;
    return config;
}

TEST(EnergyService, RestoresWholeStepsUpToTheCap) {
    struct Case {
        int Energy;
        std::chrono::seconds Since;
        int Expected;
        std::chrono::seconds Timer;
    };
    // 1000 s hold one whole period, so 80 becomes 85 and the timer shows a full 900 s, not the 800
    // s a carried remainder would give. 899 s earn nothing and leave 1 s. 2700 s are worth 15, but
    // 98 stops at 100. An amount above the cap stays, with the timer at 0. A timestamp an hour
    // ahead of the clock earns nothing and shows a whole period.
    for (const Case& step : {Case{80, 1000s, 85, 900s}, Case{80, 899s, 80, 1s}, Case{98, 2700s, 100, 900s},
                             Case{120, 5000s, 120, 0s}, Case{0, -3600s, 0, 900s}}) {
        PlayerWorld player(EnergyConfig());
        auto& energy = player.Get<EnergyService>();
        auto& currencies = player.Get<CurrencyService>();
        PlayerData profile;
        profile.CurrencyEntries = {{CurrencyType::Energy, step.Energy}};
        profile.EnergyLastRestoreTimestamp = TimeService::ToBinary(player.Wall().Now() - step.Since);
        player.Load(profile);

        energy.OnSecondsAdd();
        EXPECT_EQ(currencies.GetCurrency(CurrencyType::Energy), step.Expected)
            << step.Energy << " " << step.Since.count();
        EXPECT_EQ(energy.RestoreTimer().Value(), step.Timer) << step.Energy << " " << step.Since.count();
        EXPECT_EQ(energy.IsFull().Value(), step.Expected >= 100);
    }
}

TEST(EnergyService, FillsToTheCapWithoutLoweringWhatIsAbove) {
    PlayerWorld player(EnergyConfig());
    auto& currencies = player.Get<CurrencyService>();
    currencies.SetCurrency(CurrencyType::Energy, 30);
    player.Get<EnergyService>().RestoreFull();
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::Energy), 100);
    currencies.SetCurrency(CurrencyType::Energy, 130);
    player.Get<EnergyService>().RestoreFull();
    EXPECT_EQ(currencies.GetCurrency(CurrencyType::Energy), 130);
}

TEST(EnergyService, CountsTheTimeTheGameWasClosed) {
    PlayerData profile;
    {
        PlayerWorld player(EnergyConfig());
        player.Get<CurrencyService>().SetCurrency(CurrencyType::Energy, 100);
        player.Get<EnergyService>().OnSecondsAdd();
        player.Get<CurrencyService>().TakeCurrency(CurrencyType::Energy, 40);
        profile = player.Save();
    }
    // Half an hour later the game starts again: two steps have come due.
    PlayerWorld player(EnergyConfig());
    // The clock moves before the load, so the stored timestamp is already old when it is read.
    // 1805 s hold two periods of 900, which takes the 60 left after spending to 70.
    player.Wall().Advance(30min + 5s);
    player.Load(profile);
    player.Get<EnergyService>().OnSecondsAdd();
    EXPECT_EQ(player.Get<CurrencyService>().GetCurrency(CurrencyType::Energy), 70);
    EXPECT_EQ(player.Get<EnergyService>().RestoreTimer().Value(), 900s);
}

TEST(EnergyService, WaitsForeverRatherThanDividingByAZeroPeriod) {
    PlayerWorld player(EnergyConfig(0));
    player.Get<CurrencyService>().SetCurrency(CurrencyType::Energy, 10);
    player.Wall().Advance(24h);
    player.Get<EnergyService>().OnSecondsAdd();
    EXPECT_EQ(player.Get<CurrencyService>().GetCurrency(CurrencyType::Energy), 10);
}

TEST(EnergyService, AFreshProfileStartsFull) {
    PlayerWorld player(EnergyConfig());
    player.Load(PlayerData{});
    player.Get<EnergyService>().OnSecondsAdd();
    EXPECT_EQ(player.Get<CurrencyService>().GetCurrency(CurrencyType::Energy), 100);
}

}  // namespace
}  // namespace Game::Testing
