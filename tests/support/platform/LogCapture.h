#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Testing {

/// Collects the log. A warning or error that the test has not taken by the end fails it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Takes the lines, of any level, that contain the text, and says how many there were.
    int Take(std::string_view text);
    /// Takes all warnings and errors.
    std::vector<std::string> TakeProblems();

private:
    struct Line {
        Platform::Log::Level Level;
        std::string Text;
    };

    std::vector<Line> _lines;
    Platform::Log::Redirect _redirect;
};

}  // namespace Testing
