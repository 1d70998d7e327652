/*
 * Checks how LocaleService finds a text by its key and how an import from a sheet replaces the
 * whole table. The sheet is served by a local server, so the import runs in real time while the
 * world's frames go on.
 */
#include <gtest/gtest.h>

#include "meta/config/LocaleConfig.h"
#include "meta/config/LocaleService.h"
#include "meta/sheets/SheetImporter.h"
#include "meta/storage/AssetStorageHandler.h"
#include "meta/support/RealTime.h"
#include "platform/web/WebClient.h"
#include "support/platform/LoopbackServer.h"

namespace Game {
namespace {

TEST(Locale, AnswersEveryKeyAndTakesANewTableFromTheSheets) {
    Testing::TestWorld world;
    Testing::LoopbackServer server;
    auto table = std::make_shared<LocaleConfig>();
    // The key appears twice; the first entry wins.
    table->En = {{"tutorial_move", "Drag to move"}, {"tutorial_move", "a second entry"}};
    LocaleData builtIn{table};
    AssetStorageHandler<LocaleConfig> asset(builtIn);
    // An address as the editor shows it. The importer turns it into the CSV export address for the
    // same gid, which is the one answered below.
    LocalizationGoogleSheetsContainer sheets{{{"En", server.Url("/texts/edit#gid=7")}}};
    LocalizationGoogleImporterStorageHandler importer(sheets, world.Get<WebClient>(), world.GetScheduler());
    LocaleService locale(asset, importer);

    EXPECT_EQ(locale.GetById("tutorial_move"), "Drag to move");
    // A missing key is answered with the key itself, so a gap in the table shows up as readable
    // text. The same goes for a language without a table.
    EXPECT_EQ(locale.GetById("tutorial_shoot"), "tutorial_shoot");
    EXPECT_EQ(locale.GetById(""), "");
    EXPECT_EQ(table->GetById("tutorial_move", "ru"), "tutorial_move");

    // The first row is a header and becomes no entry. The comma inside the quoted field belongs to
    // the text.
    server.Answer("/texts/export?format=csv&gid=7", {.Body = "Key,Value\ntutorial_shoot,\"Aim, then \"\"fire\"\"\"\n"});
    std::optional<ImportReport> report;
    locale.UpdateFromGoogleTable([&](const ImportReport& got) { report = got; });
    // Loading is on as soon as the call returns, before any frame has run.
    EXPECT_TRUE(locale.IsLoading().Value());
    ASSERT_TRUE(Testing::RunInRealTime(
                    world, [&] { return report.has_value(); }, 5)
                    .Reached);
    EXPECT_TRUE(report->Succeeded);
    EXPECT_FALSE(locale.IsLoading().Value());
    world.Logs.Take("");

    EXPECT_EQ(locale.GetById("tutorial_shoot"), "Aim, then fire");
    // The import replaces the table and does not merge into it, so a key missing from the sheet
    // falls back to the key itself.
    EXPECT_EQ(locale.GetById("tutorial_move"), "tutorial_move") << "the old table is gone";
    EXPECT_EQ(asset.GetData()->En.size(), 1u);
}

}  // namespace
}  // namespace Game
