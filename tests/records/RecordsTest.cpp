/*
 * Checks that settings and profile records pass through JSON unchanged and that lookups on them
 * find the right entry. Fill walks a record's fields recursively and picks values by type;
 * ExpectRoundTrip writes the result as text, reads it back and compares the second text with the
 * first. The later tests start from hand-written JSON or objects and pin defaults, large numbers,
 * lookup by type and id, and the roles one settings object answers for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets/Codec.h"
#include "platform/core/Log.h"
#include "records/EnemySettings.h"
#include "records/GameConfig.h"
#include "records/PlayerData.h"

namespace Game {
namespace {

/// Gives every field, however deep, a value of its own, and every array two elements.
template <class T>
void Fill(T& value, int& counter) {
    // Nested records and arrays count too: the record first passed in takes 1 and its first field
    // 2.
    ++counter;
    // Has to precede the arithmetic branch, because bool is arithmetic as well: casting the
    // counter would always give true and hide the loss of a field that defaults to true.
    if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(EnumMembers<T>().back().Value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        // Integers drop the fraction and floating types keep it: at 7 an int gets 7 and a double
        // 7.1.
        value = static_cast<T>(counter + 0.1);
    } else if constexpr (std::is_same_v<T, std::string>) {
        // The non-ASCII letters and the bare quote put encoding and escaping to the test.
        value = "текст \"" + std::to_string(counter);
    } else if constexpr (HasFields<T>) {
        ForEachField<T>([&](std::string_view, auto field) { Fill(value.*field, counter); });
    } else {
        // The counter runs on from one element to the next, so swapped or repeated numbers would
        // change the text.
        value.resize(2);
        for (auto& element : value) Fill(element, counter);
    }
}

template <class Record>
void ExpectRoundTrip() {
    Record record;
    int counter = 0;
    Fill(record, counter);
    const std::string text = ToJson(record).ToText();
    // Comparing texts needs no equality operator on the records; a filled field that the reader
    // skipped would fall back to its default and differ here.
    EXPECT_EQ(ToJson(FromJson<Record>(Json::Parse(text))).ToText(), text);
}

TEST(Records, EveryFieldSurvivesJson) {
    ExpectRoundTrip<GameConfig>();
    ExpectRoundTrip<PlayerData>();
}

TEST(Records, TheProfileKeepsItsKeysNumbersAndAll64Bits) {
    const std::string text =
        R"({"Version":7,"PolicyVersionAccepted":-1,"EnemyKilledTotal":3,)"
        R"("CurrencyEntries":[{"CurrencyType":-1,"Value":0},{"CurrencyType":4,"Value":2147483647}],)"
        R"("MissionStatusesEntries":[{"Id":"m","Stars":2}],"PassedMissions":["m"],"RewardedPlayerLevels":[1],)"
        R"("PendingEvents":[{"Data":"2","IsActive":true,"Target":"m","Type":1}],)"
        R"("HeroesData":[{"Id":"h","CurrentConfigId":"s","DefaultWeaponItemId":"a","CurrentWeaponItemId":"b",)"
        R"("CurrentArmorItemId":"","Cards":4}],"ItemsData":[{"Id":"a","ConfigId":"c","IsNew":false}],)"
        R"("SelectedHeroClassId":"h","TutorialPassed":["t"],)"
        R"("AdsCapDataEntries":[{"Placement":"p","AdType":1,"DayWatches":2}],)"
        R"("TimerDataEntries":[{"Id":"t","StartTimeBinary":5250000000000000001,"TotalTimeTicks":36000000001}],)"
        R"("EnergyLastRestoreTimestamp":5250000000000000003})";
    const auto profile = FromJson<PlayerData>(Json::Parse(text));

    EXPECT_EQ(ToJson(profile).ToText(), text);
    // Above 2^53 a double can't hold every integer; near this value its steps are 1024, so the
    // final 3 survives only if the number is never read as one.
    EXPECT_EQ(profile.EnergyLastRestoreTimestamp, 5250000000000000003);
    // Copy resets this timestamp but carries the kill count over.
    EXPECT_EQ(profile.Copy().EnergyLastRestoreTimestamp, 0);
    EXPECT_EQ(profile.Copy().EnemyKilledTotal, 3);
}

TEST(Records, AbsentFieldsAndNullsKeepTheirDefaults) {
    const auto config =
        FromJson<GameConfig>(Json::Parse(R"({"GeneralConfig": {}, "DropElementConfigs": [{"Id": "d"}]})"));
    EXPECT_EQ(config.Version, -1);
    EXPECT_EQ(config.GeneralConfig.EnergyRestorePeriod, 900);
    EXPECT_EQ(config.DropElementConfigs.at(0).Chance, 1);

    const auto profile =
        FromJson<PlayerData>(Json::Parse(R"({"HeroesData": null, "ItemsData": [null, {"Id": null}]})"));
    EXPECT_EQ(profile.PolicyVersionAccepted, -1);
    // The null element is dropped, while the object whose Id is null stays and keeps its defaults.
    ASSERT_EQ(profile.ItemsData.size(), 1u);
    EXPECT_TRUE(profile.ItemsData[0].IsNew);
}

TEST(Records, LookupGivesTheFirstOfItsTypeAndWarnsOfEveryMiss) {
    const auto config = FromJson<GameConfig>(Json::Parse(R"({
        "RewardSettings": [{"Id": "a", "Count": 1}, {"Id": "a", "Count": 2}, {"Id": ""}],
        "ChestSettings": [{"Id": "b"}, {"Id": "a", "Price": 3}]})"));
    std::vector<std::string> log;
    const Log::Redirect redirect([&](Log::Level, std::string_view line) { log.emplace_back(line); });

    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(config.GetElement<RewardSettings>("a")->Count, 1);
        EXPECT_EQ(config.GetElement<ChestSettings>("a")->Price, 3);
        EXPECT_EQ(config.GetElement<RewardSettings>(""), nullptr);
        EXPECT_EQ(config.GetElement<RewardSettings>("b"), nullptr);
    }
    // Id b exists among the chests but not the rewards, so each of the two passes logs one line; a
    // repeated miss is reported again.
    EXPECT_EQ(log, std::vector<std::string>(2, "Game config request warn: there is no RewardSettings with id: b"));

    const GameConfig copy = config;
    // The copy is made after lookups on the original and must answer with its own element, not a
    // pointer into the original.
    EXPECT_EQ(copy.GetElement<ChestSettings>("a"), &copy.ChestSettings[1]);
}

TEST(Records, TheJuggernautIsABossThatRushesLikeARam) {
    JuggernautBossSettings juggernaut;
    juggernaut.PushForce = 9;
    const RamSettings ram;
    // The settings are held by pointer, as the identity check below shows, so juggernaut must
    // outlive boss.
    const EnemySettings boss({}, {}, {}, &juggernaut);
    const EnemySettings plain({}, {}, {}, &ram);

    EXPECT_EQ(boss.GetSpecialEnemySettings<BossSettings>(), &juggernaut);
    EXPECT_EQ(boss.GetSpecialEnemySettings<IEnemySettingsSource<RamSettings>>()->GetSettings().PushForce, 9);
    EXPECT_EQ(plain.GetSpecialEnemySettings<BossSettings>(), nullptr);
    EXPECT_NE(plain.GetSpecialEnemySettings<IEnemySettingsSource<RamSettings>>(), nullptr);
}

}  // namespace
}  // namespace Game
