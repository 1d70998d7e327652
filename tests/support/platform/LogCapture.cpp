/*
 * Stores each log line that the redirect delivers, and lets a test take out the ones it expects.
 * Whatever warnings or errors remain at destruction become test failures.
 */
#include "support/platform/LogCapture.h"

#include <gtest/gtest.h>

namespace Testing {

using Platform::Log::Level;

LogCapture::LogCapture()
    : _redirect([this](Level level, std::string_view text) {
          _lines.push_back({level, std::string(text)});
      }) {}

LogCapture::~LogCapture() {
    // Caps the report, so 500 leftover problems yield 20 failures.
    constexpr size_t mostShown = 20;
    const std::vector<std::string> problems = TakeProblems();
    for (size_t index = 0; index < std::min(problems.size(), mostShown); ++index) {
        ADD_FAILURE() << "Unexpected in the log: " << problems[index];
    }
}

int LogCapture::Take(std::string_view text) {
    return static_cast<int>(
        std::erase_if(_lines, [&](const Line& line) { return line.Text.find(text) != std::string::npos; }));
}

std::vector<std::string> LogCapture::TakeProblems() {
    std::vector<std::string> problems;
    // The predicate both collects and selects; erase_if applies it once to each line, so nothing
    // is collected twice.
    std::erase_if(_lines, [&](const Line& line) {
        if (line.Level != Level::Info) problems.push_back(line.Text);
        return line.Level != Level::Info;
    });
    return problems;
}

}  // namespace Testing
