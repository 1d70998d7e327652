#include <fstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include "support/platform/Programs.h"
#include "support/platform/TemporaryFolder.h"
#include "support/platform/VirtualDisplay.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Testing::TemporaryFolder;

std::string Contents(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The game as `cmake --install` lays it out in a prefix of its own, far from the build and the source.
class InstalledGame : public testing::Test {
protected:
    void SetUp() override {
        const Testing::Finished install =
            Testing::RunProgram({CMAKE_COMMAND, "--install", CINDERFRONT_BUILD_DIR, "--prefix", prefix()});
        ASSERT_EQ(install.ExitCode, 0) << install.Printed;
        std::filesystem::create_directory(folder / "elsewhere");
    }

    std::filesystem::path prefix() const { return folder / "prefix"; }
    std::filesystem::path program() const { return prefix() / "bin/cinderfront"; }

    TemporaryFolder folder;
};

TEST_F(InstalledGame, StartsFromAnyWorkingFolderAndQuitsWhenAsked) {
    ASSERT_TRUE(std::filesystem::is_regular_file(prefix() / "share/cinderfront/assets/scenes/PrePreLoader.json"));
    if (const auto missing = Testing::VirtualDisplay::Missing()) GTEST_SKIP() << *missing;
    Testing::VirtualDisplay display({600, 1200});

    const std::filesystem::path said = folder / "said.txt";
    const int output = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Under the sanitizers the drawing driver's and the desktop bus's own leaks would end the game with a failure; the
    // game's own code is checked for leaks by the tests that run it in their process.
    const pid_t game = Testing::StartProgram(
        {program(), "--size", "270x584", "--data-dir", folder / "data"},
        {.Output = output,
         .Errors = output,
         .Folder = folder / "elsewhere",
         .Environment = {"ASAN_OPTIONS=detect_leaks=0", "XDG_CACHE_HOME=" + (folder / "cache").string()}});
    close(output);

    // The window opens only once the assets are found; a scene that fails to load ends the game at once.
    bool shown = false;
    for (auto end = std::chrono::steady_clock::now() + 60s; !shown && std::chrono::steady_clock::now() < end;) {
        if (const std::optional<int> ended = Testing::WaitForProgram(game, 200ms)) {
            FAIL() << "The game ended with " << *ended << ": " << Contents(said);
        }
        shown = Testing::RunProgram({"xdotool", "search", "--name", "^Cinderfront$"}).ExitCode == 0;
    }
    ASSERT_TRUE(shown) << Contents(said);
    EXPECT_FALSE(Testing::WaitForProgram(game, 3s)) << Contents(said);

    kill(game, SIGTERM);
    const std::optional<int> ended = Testing::WaitForProgram(game, 30s);
    if (!ended) kill(game, SIGKILL);
    EXPECT_EQ(ended, 0) << Contents(said);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "data/store.sqlite")) << "The quit was not saved";
    // The title's large pictures are kept for the next start, in the user's cache.
    const std::filesystem::path kept = folder / "cache/cinderfront/sprites";
    EXPECT_TRUE(std::filesystem::is_directory(kept) && !std::filesystem::is_empty(kept));
}

TEST_F(InstalledGame, WithoutItsAssetsSaysWhereItLookedAndNeverTakesTheSources) {
    const std::filesystem::path moved = folder / "moved/bin/cinderfront";
    std::filesystem::create_directories(moved.parent_path());
    std::filesystem::copy_file(program(), moved);

    const Testing::Finished run =
        Testing::RunProgram({moved, "--data-dir", folder / "data"}, {.Folder = folder / "elsewhere"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Printed, HasSubstr("assets are missing: " + (folder / "moved/share/cinderfront/assets").string()));
}

}  // namespace
