/*
 * Passes each text to the newest live redirect, or to standard error with a prefix for its level
 * when there is none.
 */
#include "platform/core/Log.h"

#include <mutex>
#include <vector>

namespace Platform::Log {
namespace {

// Recursive because the lock is held while a sink runs: a sink that comes back to the log on the
// same thread would otherwise deadlock.
std::recursive_mutex sinksMutex;
std::vector<const Redirect::Sink*> sinks;

}  // namespace

void Write(Level level, std::string_view text) {
    const std::scoped_lock lock(sinksMutex);
    if (!sinks.empty()) return (*sinks.back())(level, text);
    constexpr std::string_view prefixes[] = {"", "warning: ", "error: "};
    std::fputs(fmt::format("{}{}\n", prefixes[static_cast<int>(level)], text).c_str(), stderr);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments) {
    Write(level, fmt::vformat(format, arguments));
}

Redirect::Redirect(Sink sink) : _sink(std::move(sink)) {
    const std::scoped_lock lock(sinksMutex);
    sinks.push_back(&_sink);
}

Redirect::~Redirect() {
    const std::scoped_lock lock(sinksMutex);
    std::erase(sinks, &_sink);
}

}  // namespace Platform::Log
