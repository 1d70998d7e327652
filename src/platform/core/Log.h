#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The process's log, on standard error: `Log::Warning("no holder for id:{}", id)`. Any thread may write.
namespace Platform::Log {

enum class Level { Info, Warning, Error };

/// Writes a text as it stands.
void Write(Level level, std::string_view text);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Arguments>
void Info(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Arguments>
void Warning(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Arguments>
void Error(fmt::format_string<const Arguments&...> format, const Arguments&... arguments) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(arguments...));
}

/// Sends the log elsewhere while it exists. The newest one gets the lines.
class Redirect {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Redirect(Sink sink);
    Redirect(const Redirect&) = delete;
    ~Redirect();

private:
    Sink _sink;
};

}  // namespace Platform::Log
