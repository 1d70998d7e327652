/*
 * Starts the picture-drawing test programs as separate processes and looks at the files they
 * leave. Each run gets a fresh temporary folder through its environment; one test expects that
 * folder to end up empty, the other also names a folder to keep the pictures in and expects them
 * there. The programs are started from the build directory, so they have to be built first.
 */
#include <fcntl.h>
#include <gmock/gmock.h>

#include "support/platform/PictureFolder.h"
#include "support/platform/Programs.h"
#include "support/platform/TemporaryFolder.h"

namespace {

using Testing::TemporaryFolder;

/// The tests that draw pictures for a person to look at, and what each draws.
struct PictureTests {
    std::string Program;
    // Passed on as the gtest filter, so it must follow when one of the named tests is renamed.
    std::string Filter;
    std::vector<std::string> Pictures;
};

const std::vector<PictureTests>& Drawing() {
    static const std::vector<PictureTests> tests = {
        {"platform_tests", "CanvasPicture.*", {"Popup.png"}},
        {"meta_tests",
         "TitleScreen.ShowsTheNameTheArtAndOneLargeStartButton:PlaceholderVideo.*",
         {"TitleScreen.png", "TitleScreenCountdown.png", "PlaceholderVideo.png"}},
        {"ui_tests", "ViewPictures.*", {"Prompt.png", "InfoWithToast.png", "Settings.png", "Notice.png"}},
    };
    return tests;
}

// Lists folders as well as files, so an empty folder left behind counts too.
std::vector<std::string> Contents(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().lexically_relative(folder).string());
    }
    return names;
}

/// Runs the tests as CI does, with a temporary folder of their own; anything in the environment beside it.
Testing::Finished RunDrawing(const PictureTests& tests, const std::filesystem::path& temporary,
                             std::vector<std::string> environment = {}) {
    // What the caller gives comes last, so that it wins.
    environment.insert(environment.begin(), {"TMPDIR=" + temporary.string(), "TEST_TMPDIR=" + temporary.string(),
                                             std::string(Testing::PictureFolder::KeepVariable) + "="});
    const std::filesystem::path program = std::filesystem::path(CINDERFRONT_BUILD_DIR) / tests.Program;
    return Testing::RunProgram({program, "--gtest_filter=" + tests.Filter}, {.Environment = environment});
}

TEST(CleanRun, TestsThatDrawPicturesLeaveNothingBehindAndShareNoFile) {
    for (const PictureTests& tests : Drawing()) {
        SCOPED_TRACE(tests.Program);
        const TemporaryFolder temporary;
        const Testing::Finished run = RunDrawing(tests, temporary.Path());
        ASSERT_EQ(run.ExitCode, 0) << run.Printed;
        // A filter that matches nothing still exits with 0, so the exit code alone would not show
        // that no picture was drawn.
        EXPECT_THAT(run.Printed, testing::Not(testing::HasSubstr("0 tests")));
        EXPECT_THAT(Contents(temporary.Path()), testing::IsEmpty());
    }
}

TEST(CleanRun, PicturesStayWhereTheyAreAskedToBeKept) {
    for (const PictureTests& tests : Drawing()) {
        SCOPED_TRACE(tests.Program);
        const TemporaryFolder temporary;
        const TemporaryFolder kept;
        // The "pictures" folder does not exist yet; the program has to create it.
        const Testing::Finished run =
            RunDrawing(tests, temporary.Path(),
                       {std::string(Testing::PictureFolder::KeepVariable) + "=" + (kept / "pictures").string()});
        ASSERT_EQ(run.ExitCode, 0) << run.Printed;
        for (const std::string& picture : tests.Pictures) {
            const std::filesystem::path file = kept / "pictures" / picture;
            // The file must be known to exist before its size is asked for, as file_size throws on
            // a missing one. The size bound rules out empty or barely started pictures.
            EXPECT_TRUE(std::filesystem::is_regular_file(file) && std::filesystem::file_size(file) > 1000) << picture;
        }
        EXPECT_THAT(Contents(temporary.Path()), testing::IsEmpty());
    }
}

}  // namespace
