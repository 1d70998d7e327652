/*
 * Imports the game's configuration from spreadsheets served as CSV by a local server, and checks
 * both the records built and the exact warnings. Serve registers a sheet under its export address
 * but lists it under its edit address, so an import works only if the one is turned into the
 * other. Import starts the update and waits for its single report; a success replaces the
 * configuration in use, a failure leaves it alone. The last two tests call the address and cell
 * conversions directly, without a server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "meta/config/GameConfigService.h"
#include "meta/sheets/Cells.h"
#include "meta/sheets/SheetImporter.h"
#include "meta/sheets/SheetType.h"
#include "meta/storage/AssetStorageHandler.h"
#include "meta/storage/PrefsStorageHandler.h"
#include "meta/support/RealTime.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/web/WebClient.h"
#include "records/GameConfig.h"
#include "support/platform/LoopbackServer.h"

namespace Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// One field a row, mixing good values with ones a number field can't take, such as -5 for an
// integer and words for a float.
constexpr std::string_view GeneralSheet = R"(Field,Value
EnergyCap,120
EnergyRestoreStep,-5
JoyStickDeadZone,"0.15"
AdsHealValue,a quarter
AttackControlType,Brimwade
CommonPatrolSpeedRatio,0.5;1.5
LimitProjectileFlight,TRUE
)";

// Tests the CSV reading itself: CRLF line ends, a comma, doubled quotes and a line break inside
// quoted cells, a row of empty cells, and a column named twice whose cells form one list.
constexpr std::string_view HeroSheet =
    "Id,Name,Description,EnabledWeaponClassIds[],EnabledWeaponClassIds[],Colour\r\n"
    "Hero_A,\"Scout, the \"\"Quick\"\"\",\"Fast.\nLight \\ nimble\",Rifle,"
    "\"Pistol,Saw\",teal\r\n"
    ",,,,,\r\n"
    "Hero_B,Brute,,Shotgun,,grey\r\n";

// Has no line break at the end, so unlike the hero sheet it gives no warning about an empty last
// line. The second row ends in an empty price cell.
constexpr std::string_view ItemSheet = R"(Id,ItemType,Rarity,Level,Power,UpgradePrice[],UpgradePrice[]
Rifle_Epic_1,Weapon,Epic,1,20,Gold;25,Gems;3
Rifle_Epic_2,0,Mythic,x,-4,Scrap,)";

/// The configuration service with its spreadsheets served on this machine.
class SheetImport : public testing::Test {
protected:
    // 77 marks the built-in configuration, against 120 in the sheet, so a test can tell which of
    // the two is in use.
    SheetImport() {
        _builtIn.Data->Version = 3;
        _builtIn.Data->GeneralConfig.EnergyCap = 77;
        Serve(1, "GeneralConfig", GeneralSheet);
        Serve(2, "HeroClassConfigs", HeroSheet);
        Serve(3, "ItemConfigs[]", ItemSheet);
    }

    // The gid number joins the two addresses, so each sheet needs its own. Sheets are reported in
    // the order they are added here.
    void Serve(int number, std::string field, std::string_view csv) {
        _server.Answer(fmt::format("/sheets/d/configuration/export?format=csv&gid={}", number),
                       {.Body = std::string(csv)});
        _sheets.Configs.push_back(
            {std::move(field), _server.Url(fmt::format("/sheets/d/configuration/edit?usp=sharing#gid={}", number))});
    }

    // Returns an empty optional when no report comes in time, so callers check it before reading
    // it.
    std::optional<ImportReport> Import() {
        std::optional<ImportReport> report;
        _configs.UpdateFromGoogleTable([&](const ImportReport& got) {
            EXPECT_FALSE(report.has_value()) << "a second report";
            report = got;
        });
        // Loading has to show as soon as the update is asked for, before any answer is handled.
        EXPECT_TRUE(_configs.IsLoading().Value());
        // Waits in real time because the answers come from a real server, which the world's own
        // clock does not drive.
        EXPECT_TRUE(Testing::RunInRealTime(
                        _world, [&] { return report.has_value(); }, 10)
                        .Reached);
        EXPECT_FALSE(_configs.IsLoading().Value());
        return report;
    }

    Testing::TestWorld _world;
    Testing::LoopbackServer _server;
    GoogleSheetsContainer _sheets;
    // The handler below is built from this before the constructor's body changes it; the change
    // still arrives because Data is a shared pointer.
    ConfigBase<GameConfig> _builtIn{std::make_shared<GameConfig>()};
    AssetStorageHandler<GameConfig> _asset{_builtIn};
    PrefsStorageHandler<GameConfig> _prefs{_world.Get<KeyValueStore>(), nullptr};
    // Built while _sheets is still empty. Sheets added later are imported too, so it works on this
    // container and not on a copy, and _sheets must outlive it.
    GoogleImporterStorageHandler _importer{_sheets, _world.Get<WebClient>(), _world.GetScheduler()};
    GameConfigService _configs{_asset, _prefs, _importer, _world};
};

TEST_F(SheetImport, BuildsTheConfigurationFromSheetsServedAsCsv) {
    const auto report = Import();
    ASSERT_TRUE(report && report->Succeeded);
    EXPECT_THAT(report->Successes,
                ElementsAre("parsed field Game.Config.GeneralConfig", "parsed field Game.Config.HeroClassConfig",
                            "parsed field Game.Config.ItemConfig"));
    // In "5/7" the 5 counts distinct header names: the repeated list column once, and the unknown
    // Colour too. Colour is reported again for each filled row. Line numbers count CSV records, so
    // the break inside Hero_A's quoted text adds none: header 1, Hero_A 2, the empty row 3, Hero_B
    // 4, and 5 is what follows the final line end. The x and -4 of the item sheet bring no
    // warning.
    EXPECT_THAT(report->Warnings,
                ElementsAre(HasSubstr("cant parse type float. value left out: a quarter"),
                            "structure mismatch 5/7 for type: HeroClassConfig. check header for match fields",
                            "structure mismatch. config field: Colour not exist in HeroClassConfig",
                            "empty line at: 3 for HeroClassConfig. check config",
                            "structure mismatch. config field: Colour not exist in HeroClassConfig",
                            "empty line at: 5 for HeroClassConfig. check config",
                            "structure mismatch 6/13 for type: ItemConfig. check header for match fields",
                            "error parsing enum Rarity: there is no member 'Mythic'"));
    _world.Logs.Take("");

    const GameConfig& config = _configs.Config();
    EXPECT_EQ(&config, _asset.GetData().get()) << "a later reset must deliver it too";
    // The built-in version of 3 is not carried over into an imported configuration.
    EXPECT_EQ(config.Version, -1);
    const GeneralConfig& general = config.GeneralConfig;
    EXPECT_EQ(general.EnergyCap, 120);
    // An integer cell with a sign reads as 0 without a warning; it does not fall back to the
    // field's default.
    EXPECT_EQ(general.EnergyRestoreStep, 0);
    EXPECT_FLOAT_EQ(general.JoyStickDeadZone, 0.15f);
    // The words were not understood: the value was left out, as the warning says, and the field
    // keeps its default.
    EXPECT_FLOAT_EQ(general.AdsHealValue, 0.25f);
    EXPECT_EQ(general.AttackControlType, HeroAttackControlType::Brimwade);
    EXPECT_FLOAT_EQ(general.CommonPatrolSpeedRatio.Max, 1.5f);
    EXPECT_TRUE(general.LimitProjectileFlight);
    // Has no row in the sheet, so it keeps its default as well.
    EXPECT_EQ(general.EnergyRestorePeriod, 900);

    ASSERT_EQ(config.HeroClassConfigs.size(), 2u);
    const HeroClassConfig& scout = config.HeroClassConfigs[0];
    // The CSV reader turns the doubled quotes into single ones, then the conversion of string
    // cells drops those.
    EXPECT_EQ(scout.Name, "Scout, the Quick");
    EXPECT_EQ(scout.Description, "Fast.\nLight \\ nimble");
    // Rifle comes from the first column; the second cell, "Pistol,Saw", is split at its comma.
    EXPECT_THAT(scout.EnabledWeaponClassIds, ElementsAre("Rifle", "Pistol", "Saw"));
    // Hero_B's second cell is empty and adds no element to the list.
    EXPECT_THAT(config.HeroClassConfigs[1].EnabledWeaponClassIds, ElementsAre("Shotgun"));

    ASSERT_EQ(config.ItemConfigs.size(), 2u);
    const ItemConfig& epic = config.ItemConfigs[0];
    EXPECT_EQ(std::tuple(epic.Rarity, epic.Level, epic.Power), std::tuple(Rarity::Epic, 1, 20));
    EXPECT_THAT(epic.UpgradePrice,
                ElementsAre(CurrencyPrice{CurrencyType::Gold, 25}, CurrencyPrice{CurrencyType::Gems, 3}));
    const ItemConfig& bad = config.ItemConfigs[1];
    // ItemType is given by number, 0 for Weapon. An unknown enum name becomes -1, while x and -4
    // become 0.
    EXPECT_EQ(std::tuple(bad.ItemType, static_cast<int>(bad.Rarity), bad.Level, bad.Power),
              std::tuple(ItemType::Weapon, -1, 0, 0));
    // A currency without an amount counts as 0, and the empty cell after it adds no second price.
    EXPECT_THAT(bad.UpgradePrice, ElementsAre(CurrencyPrice{CurrencyType::Scrap, 0}));
}

TEST_F(SheetImport, AFailedSheetKeepsTheConfigurationInUse) {
    const GameConfig& before = _configs.Config();
    // The server has no answer set for this gid. The address in the next line fails earlier,
    // before anything can be requested.
    _sheets.Configs.push_back({"MissionsSettings", _server.Url("/sheets/d/configuration/edit#gid=404")});
    _sheets.Configs.push_back({"RewardSettings", "/sheets/d/configuration/gid=5"});

    const auto report = Import();
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->Succeeded);
    // Contains rather than ElementsAre, because the three good sheets of the fixture add warnings
    // of their own.
    EXPECT_THAT(report->Warnings, Contains(HasSubstr("error getting table HTTP status 404 (MissionsSettings)")));
    EXPECT_THAT(report->Warnings, Contains(HasSubstr("error getting table the address has no")));
    // The same object, not just equal values: one failed sheet is enough to discard what the good
    // ones gave.
    EXPECT_EQ(&_configs.Config(), &before);
    EXPECT_EQ(_configs.Config().GeneralConfig.EnergyCap, 77);
    _world.Logs.Take("");
}

TEST_F(SheetImport, ASheetThatMakesNoRecordFailsTheImport) {
    // Removes the fixture's good sheets, so that the exact list of warnings comes from the two
    // below.
    _sheets.Configs.clear();
    Serve(7, "Colours", "Id\nred\n");
    // A header with no rows. The line end after it leaves an empty record 2, hence the last
    // warning.
    Serve(8, "MissionsSettings", "Id,SceneName\n");

    const auto report = Import();
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->Succeeded);
    EXPECT_THAT(report->Warnings,
                ElementsAre("structure mismatch. config field: Colours not exist in GameConfig",
                            "structure mismatch 2/12 for type: MissionsSettings. check header for match fields",
                            "empty line at: 2 for MissionsSettings. check config"));
    EXPECT_EQ(_configs.Config().GeneralConfig.EnergyCap, 77);
    _world.Logs.Take("");
}

// What lies between the edit part and the gid number is replaced. An address lacking either one
// gives no result, as the last two cases show.
TEST(SheetAddress, BecomesTheSheetsCsvExport) {
    EXPECT_EQ(CleanUpUrl("https://host/d/abc/edit?usp=sharing#gid=0"), "https://host/d/abc/export?format=csv&gid=0");
    EXPECT_EQ(CleanUpUrl("https://host/d/abc/edit#gid=12"), "https://host/d/abc/export?format=csv&gid=12");
    EXPECT_EQ(CleanUpUrl("https://host/d/abc#gid=12"), std::nullopt);
    EXPECT_EQ(CleanUpUrl("https://host/d/abc/edit"), std::nullopt);
}

TEST(SheetCell, ConvertsItsTextToJsonOfTheFieldsType) {
    // Integers accept "12.00" but turn 12.5, a sign or a leading space into 0 without a word.
    // Floats refuse "1,5" and 1e40, which is beyond their range, with a warning. Doubles drop
    // spaces and commas, so " 1,000.5 " is 1000.5. Enum names are case-sensitive: "gems" gives -1
    // and a warning, an empty cell -1 alone. A price ignores parts after the second.
    const struct {
        const SheetType& Type;
        std::string_view Text;
        // Empty means that no JSON is produced, which differs from "0": in an import the field
        // then keeps its default instead of being set to zero.
        std::optional<std::string> Json;
        const char* Warning = nullptr;
    } cases[] = {
        {SheetType::Of<int>(), "12", "12"},
        {SheetType::Of<int>(), "12.00", "12"},
        {SheetType::Of<int>(), "12.5", "0"},
        {SheetType::Of<int>(), "-1", "0"},
        {SheetType::Of<int>(), " 3", "0"},
        {SheetType::Of<float>(), "1,5", std::nullopt, "cant parse type float"},
        {SheetType::Of<float>(), "1e40", std::nullopt, "cant parse type float"},
        {SheetType::Of<float>(), "-0.25", "-0.25"},
        {SheetType::Of<double>(), " 1,000.5 ", "1000.5"},
        {SheetType::Of<double>(), "lots", "0"},
        {SheetType::Of<bool>(), "TRUE", "true"},
        {SheetType::Of<bool>(), "yes", "false"},
        {SheetType::Of<std::string>(), "say \"hi\"\\\t", "\"say hi\\u005c\\u0009\""},
        {SheetType::Of<CurrencyType>(), "", "-1"},
        {SheetType::Of<CurrencyType>(), "Gems", "1"},
        {SheetType::Of<CurrencyType>(), "gems", "-1", "error parsing enum CurrencyType"},
        {SheetType::Of<CurrencyPrice>(), "Gems", "{\"Type\":1,\"Count\":0}"},
        {SheetType::Of<CurrencyPrice>(), "Gems;7;9", "{\"Type\":1,\"Count\":7}"},
    };
    for (const auto& [type, text, json, warning] : cases) {
        std::vector<std::string> warnings;
        EXPECT_EQ(TryParseToJsonFormat(type, text, warnings), json) << type.Name() << " " << text;
        // With a text given, exactly one warning must hold it; without one, the conversion must
        // stay silent even where it fell back to 0 or -1.
        if (warning) {
            EXPECT_THAT(warnings, ElementsAre(HasSubstr(warning))) << text;
        } else {
            EXPECT_THAT(warnings, IsEmpty()) << text;
        }
    }
}

}  // namespace
}  // namespace Game
