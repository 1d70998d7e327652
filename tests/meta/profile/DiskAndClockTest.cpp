// The game on a disk that fills up or cannot be written to, and under a wall clock that is set back or far ahead:
// the player hears of what matters, and the save on disk is always the last one that went through.

#include <gmock/gmock.h>

#include "frame/messages/GameMessages.h"
#include "frame/time/TimeService.h"
#include "meta/config/GameConfigService.h"
#include "meta/profile/GameSaveRule.h"
#include "platform/canvas/Label.h"
#include "platform/scene/Object.h"
#include "records/GameConfig.h"
#include "support/game/MenuWorld.h"
#include "support/platform/FailingDisk.h"
#include "support/platform/TemporaryFolder.h"
#include "ui/popups/Popups.h"

namespace Game {
namespace {

using testing::HasSubstr;
using ::Testing::MenuWorld;

// Reads the messages on screen at this moment. One that has gone away is no longer found, which is
// why a later call can come back empty.
std::vector<std::string> Toasts(MenuWorld& world) {
    std::vector<std::string> texts;
    for (TextMessageView* toast : world.FindAll<TextMessageView>()) {
        texts.push_back(toast->GetObject().FindNamed("Pill/Text")->Get<Label>().Text());
    }
    return texts;
}

// Asks for a save to the disk alone, then runs two frames so that its outcome, a message included,
// has time to appear.
void Save(MenuWorld& world) {
    world.Get<GameMessenger>().RaiseEvent(ForceSavePlayerDataRequest(false));
    world.RunFrames(2);
}

// Three runs over one folder. If the first good save holds 100 gold, the 50 given on the full disk
// are lost, the second run starts at 100 and the third at 107.
TEST(Disk, AFullDiskKeepsTheLastGoodSaveTellsThePlayerOnceAndTakesTheProgressWhenThereIsRoomAgain) {
    ::Testing::TemporaryFolder folder;
    ::Testing::FullDisk disk;
    int saved = 0;
    {
        MenuWorld game(folder.Path());
        game.Give(CurrencyType::Gold, 100);
        Save(game);
        // The amount known to be on disk; the later runs are measured against it.
        saved = game.Held(CurrencyType::Gold);

        disk.SetFull(true);
        game.Give(CurrencyType::Gold, 50);
        // The title has no room for messages: the first failure there is told in the next scene that has.
        game.Go("PrePreLoader");
        Save(game);
        // Take removes the lines that it counts, so each later count covers only what was logged
        // since.
        EXPECT_GE(game.Logs.Take("local NOT ok"), 1);
        game.Go("Menu");
        Save(game);
        EXPECT_GE(game.Logs.Take("local NOT ok"), 1);
        EXPECT_EQ(game.Logs.Take("database or disk is full"), 1) << "the store says it once";
        EXPECT_THAT(Toasts(game), testing::ElementsAre(GameSaveRule::SaveFailedText));
        // The periodic saves fail as well, and the player is not told again.
        game.RunSeconds(31);
        // In 31 s the 15 s timer fires twice, at 15 and 30, and both saves fail.
        EXPECT_EQ(game.Logs.Take("local NOT ok"), 2);
        EXPECT_THAT(Toasts(game), testing::IsEmpty());
        EXPECT_EQ(game.Held(CurrencyType::Gold), saved + 50) << "the game goes on";
        disk.SetFull(false);
        // Killed: no save on the way out.
    }
    {
        MenuWorld game(folder.Path());
        EXPECT_EQ(game.Held(CurrencyType::Gold), saved) << "the last save that went through";
        disk.SetFull(true);
        game.Give(CurrencyType::Gold, 7);
        Save(game);
        // The expected failures are taken out of the log here, so that the check for problems
        // below sees only what the next periodic save adds.
        game.Logs.Take("local NOT ok");
        game.Logs.Take("database or disk is full");
        disk.SetFull(false);
        // Long enough for one periodic save, which has room again and stores the 7 gold.
        game.RunSeconds(16);
        EXPECT_THAT(game.Logs.TakeProblems(), testing::IsEmpty()) << "the next periodic save goes through";
        disk.SetFull(true);
        Save(game);
        EXPECT_EQ(game.Logs.Take("local NOT ok"), 1);
        game.Logs.Take("database or disk is full");
        EXPECT_EQ(Toasts(game).size(), 1u) << "after a save that worked, a failure is told again";
        disk.SetFull(false);
    }
    MenuWorld game(folder.Path());
    EXPECT_EQ(game.Held(CurrencyType::Gold), saved + 7);
}

TEST(Disk, AReadOnlyDataFolderOrStoreStopsTheStartWithAClearMessageAndKeepsTheSave) {
    ::Testing::TemporaryFolder folder;
    int saved = 0;
    {
        MenuWorld game(folder.Path());
        game.Give(CurrencyType::Gold, 100);
        game.Quit();
        saved = game.Held(CurrencyType::Gold);
    }
    // The constructor is expected to throw. If it does not, the failure is recorded and the game
    // closes normally. The message must also contain the folder's path, so that the player can
    // tell which place is meant.
    const auto startFails = [&](std::string_view message) {
        try {
            MenuWorld game(folder.Path());
            ADD_FAILURE() << "the game started on a folder that it cannot write to";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
            EXPECT_THAT(error.what(), HasSubstr(folder.Path().string()));
        }
    };
    {
        ::Testing::ReadOnlyFolder shut(folder.Path());
        // The guard holds only to the end of its block. The folder must be writable again before
        // the next case, and before the last start below.
        startFails("Cannot use the data folder");
    }
    {
        // The folder takes writes, the store in it does not.
        ::Testing::ReadOnlyFolder shut(folder / "store.sqlite");
        startFails("it can be read but not written");
    }
    MenuWorld game(folder.Path());
    EXPECT_EQ(game.Held(CurrencyType::Gold), saved);
}

// A timer stored under one clock is read under another. Each pass moves the clock, starts the game
// on the same folder and then lets two ordinary hours go by.
TEST(Clock, AClockSetBackOrYearsAheadStallsNoTimerAndLosesNothing) {
    ::Testing::TemporaryFolder folder;
    // Shared by all the runs, so the time moved between them is what the next one wakes up to.
    auto wall = std::make_shared<::Testing::ManualWallClock>();
    const auto start = [&] { return MenuWorld(folder.Path(), {.Wall = wall}); };
    const std::string offer = "FreeOffer";
    constexpr auto hour = std::chrono::hours(1);
    int gold = 0;
    {
        MenuWorld game = start();
        game.Give(CurrencyType::Gold, 100);
        game.Get<Services::TimeService>().GetOrCreateTimer(offer, hour, false);
        gold = game.Held(CurrencyType::Gold);
        game.Quit();
    }
    // The jumps add up. The first pass starts a year in the past; the second moves 30 years on
    // from there and lands about 29 years ahead of the first run.
    for (const auto jump : {-std::chrono::hours(24 * 365), std::chrono::hours(24 * 365 * 30)}) {
        SCOPED_TRACE(jump.count());
        wall->Advance(jump);
        MenuWorld game = start();
        EXPECT_EQ(game.Held(CurrencyType::Gold), gold);
        auto& timer = game.Get<Services::TimeService>().GetOrCreateTimer(offer, hour, false);
        game.RunSeconds(2);
        // The stored end lies about an hour after the first run. With the clock a year back, the
        // plain difference would be a year and an hour, so the time left has to be capped at the
        // timer's length.
        EXPECT_LE(timer.TimeLeft().Value(), hour) << "counted from now at the latest";
        EXPECT_LE(game.Held(CurrencyType::Energy), game.Get<GameConfigService>().Config().GeneralConfig.EnergyCap);
        // Makes room below the cap; with full energy the check for refilling could not succeed.
        game.Give(CurrencyType::Energy, -20);
        const int energy = game.Held(CurrencyType::Energy);
        // Two hours outlast the one-hour timer and give the energy time to grow.
        wall->Advance(std::chrono::hours(2));
        game.RunSeconds(2);
        EXPECT_EQ(timer.TimeLeft().Value(), Services::TimeSpan::zero()) << "an hour on, the timer has run out";
        EXPECT_GT(game.Held(CurrencyType::Energy), energy) << "the energy fills on";
        EXPECT_LE(game.Held(CurrencyType::Energy), game.Get<GameConfigService>().Config().GeneralConfig.EnergyCap);
        // Leaves a running timer in the save, so that the next pass again meets one set under a
        // different clock.
        EXPECT_TRUE(game.Get<Services::TimeService>().TryRestartTimer(offer));
        game.Quit();
    }
}

}  // namespace
}  // namespace Game
