/*
 * Feeds argument lists to the command line reader and checks either the options it yields or the
 * exit code and message it gives instead.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using namespace Game;

CommandLine Read(std::vector<const char*> arguments) {
    // The reader expects the program's name first, as in argv, so the tests list only what follows
    // it.
    arguments.insert(arguments.begin(), "cinderfront");
    return ReadCommandLine(arguments);
}

TEST(CommandLine, ReadsTheOptionsOrSaysWhatIsWrong) {
    struct Case {
        std::vector<const char*> arguments;
        int exitCode;
        std::string_view said;
    };
    const Case cases[] = {
        {{"--help"}, 0, "--size WxH"},
        {{"--version"}, 0, "0."},
        {{"--size", "540x"}, 2, "--size: must be WIDTHxHEIGHT"},
        {{"--size", "20x20"}, 2, "--size: must be WIDTHxHEIGHT"},
        {{"--backend-url", "file:///etc/passwd"}, 2, "must begin with http:// or https://"},
        {{"--fullscreen"}, 2, "--fullscreen"},
    };
    for (const Case& test : cases) {
        const CommandLine line = Read(test.arguments);
        // Help and version yield no options either: they end with code 0, a wrong argument with 2.
        EXPECT_FALSE(line.Options) << test.arguments.front();
        EXPECT_EQ(line.ExitCode, test.exitCode) << test.arguments.front();
        // Only a piece of the message is compared, so "0." accepts whatever follows it in the
        // version.
        EXPECT_NE(line.Message.find(test.said), std::string::npos) << line.Message;
    }
}

TEST(CommandLine, TakesTheBackendFromTheEnvironmentUnlessGiven) {
    // Read before the variable is set below, so no backend is expected.
    const CommandLine plain = Read({});
    ASSERT_TRUE(plain.Options);
    EXPECT_EQ(plain.Options->WindowSize, std::nullopt);
    EXPECT_EQ(plain.Options->DataFolder, "");
    EXPECT_EQ(plain.Options->BackendUrl, "");

    setenv("CINDERFRONT_BACKEND_URL", "https://example.org/game", 1);
    const CommandLine fromEnvironment = Read({"--size", "540x1169", "--data-dir", "saves"});
    const CommandLine given = Read({"--backend-url", "http://localhost:8080"});
    // Both readings are done by now. The variable goes before the assertions, since a failed
    // ASSERT returns at once and would leave it set for later tests in the same process.
    unsetenv("CINDERFRONT_BACKEND_URL");

    ASSERT_TRUE(fromEnvironment.Options && given.Options);
    EXPECT_EQ(fromEnvironment.Options->BackendUrl, "https://example.org/game");
    EXPECT_EQ(fromEnvironment.Options->WindowSize, glm::ivec2(540, 1169));
    EXPECT_EQ(fromEnvironment.Options->DataFolder, "saves");
    // The variable was still set when this line was read, so the option has won over it.
    EXPECT_EQ(given.Options->BackendUrl, "http://localhost:8080");
}

}  // namespace
