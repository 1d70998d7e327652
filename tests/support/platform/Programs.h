#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace Testing {

/// Whether a program of this name is on the PATH.
bool IsInstalled(std::string_view program);

/// How a program is started: where its output goes (-1 for the test's own), which further descriptor it inherits,
/// the folder that it starts in (empty for the test's own) and what it has in its environment besides the test's.
struct ProgramSettings {
    int Output = -1;
    int Errors = -1;
    int KeepOpen = -1;
    std::filesystem::path Folder;
    /// Such as "NAME=value".
    std::vector<std::string> Environment;
};

/// Starts a program with these arguments, without a shell. Throws when it cannot be started.
pid_t StartProgram(const std::vector<std::string>& arguments, const ProgramSettings& settings = {});

/// A program that has run to its end: its exit code (or 128 and the signal that ended it) and all it printed, its
/// errors too.
struct Finished {
    int ExitCode = 0;
    std::string Printed;
};

/// Runs a program to its end and gathers what it printed; the settings' outputs are not used.
Finished RunProgram(const std::vector<std::string>& arguments, ProgramSettings settings = {});

/// Waits for a program started with `StartProgram`, at most that long; nothing if it still runs.
std::optional<int> WaitForProgram(pid_t program, std::chrono::milliseconds longest);

}  // namespace Testing
