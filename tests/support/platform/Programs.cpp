/*
 * Looks up, starts and waits for other programs by means of the POSIX process calls. RunProgram
 * does the whole round and gathers the output, while StartProgram and WaitForProgram split it for
 * a test that acts in between.
 */
#include "support/platform/Programs.h"

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

// A program ended by a signal gets 128 plus its number, so SIGKILL, 9, gives 137.
int ExitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

bool IsInstalled(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "/usr/bin:/bin";
    while (!folders.empty()) {
        const size_t colon = std::min(folders.find(':'), folders.size());
        if (access((std::filesystem::path(folders.substr(0, colon)) / program).c_str(), X_OK) == 0) return true;
        // Skips the folder and its colon; the min keeps the last folder, which has no colon, from
        // overrunning.
        folders.remove_prefix(std::min(colon + 1, folders.size()));
    }
    return false;
}

pid_t StartProgram(const std::vector<std::string>& arguments, const ProgramSettings& settings) {
    std::vector<char*> words;
    for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot start " + arguments.front());
    if (child == 0) {
        if (settings.Output >= 0) dup2(settings.Output, STDOUT_FILENO);
        if (settings.Errors >= 0) dup2(settings.Errors, STDERR_FILENO);
        // Keeps the child from holding inherited descriptors, such as a pipe end whose reader
        // waits for it to close.
        for (int descriptor = 3; descriptor < 256; ++descriptor) {
            if (descriptor != settings.KeepOpen) close(descriptor);
        }
        if (!settings.Folder.empty() && chdir(settings.Folder.c_str()) != 0) _exit(126);
        for (const std::string& variable : settings.Environment) putenv(const_cast<char*>(variable.c_str()));
        execvp(words.front(), words.data());
        // Reached if execvp failed. Unlike exit, _exit skips the exit handlers copied from the
        // parent.
        _exit(127);
    }
    return child;
}

Finished RunProgram(const std::vector<std::string>& arguments, ProgramSettings settings) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("Cannot make a pipe");
    settings.Output = settings.Errors = output[1];
    settings.KeepOpen = -1;
    const pid_t child = StartProgram(arguments, settings);
    // While the parent held this end open, the read loop below would not see the end of the
    // output.
    close(output[1]);
    Finished finished;
    char buffer[256];
    for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;) finished.Printed.append(buffer, count);
    close(output[0]);
    int status = 0;
    // Waits after the output is drained, since a child facing a full pipe would block and not
    // exit.
    waitpid(child, &status, 0);
    finished.ExitCode = ExitCodeOf(status);
    return finished;
}

// Checks at least once, even with a zero limit, then every 20 ms. On nullopt the program is still
// not reaped, so the caller may wait again.
std::optional<int> WaitForProgram(pid_t program, std::chrono::milliseconds longest) {
    const auto end = std::chrono::steady_clock::now() + longest;
    for (;;) {
        int status = 0;
        if (waitpid(program, &status, WNOHANG) == program) return ExitCodeOf(status);
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace Testing
