/*
 * Turns a span of whole seconds into display text, either with unit labels or as colon-separated
 * numbers. Both forms split the span the same way and let the largest unit above zero choose the
 * layout.
 */
#include "frame/tools/Tools.h"

#include <array>

#include <fmt/format.h>

#include "frame/GameConstants.h"

namespace Game::Extensions {

namespace {

struct Parts {
    long long Days, Hours, Minutes, Seconds;
};

// Days are not wrapped, the smaller units are: 93784 seconds give 1 day, 2 hours, 3 minutes and 4
// seconds.
Parts Split(std::chrono::seconds timeSpan) {
    const long long total = timeSpan.count();
    return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
}

}  // namespace

std::string ToShortFormat(std::chrono::seconds timeSpan, std::string_view dhms) {
    std::array<std::string_view, 4> labels{"d", "h", "m", "s"};
    // The fifth slot exists to notice too many labels. Unless exactly four parts are found, the
    // default labels stay.
    std::array<std::string_view, 5> found{};
    size_t count = 0;
    for (size_t start = 0; count < found.size();) {
        const size_t end = dhms.find(GameConstants::TimeDelimiter, start);
        found[count++] = dhms.substr(start, end == std::string_view::npos ? end : end - start);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (count == 4) std::copy_n(found.begin(), 4, labels.begin());

    const Parts parts = Split(timeSpan);
    if (parts.Days > 0) return fmt::format("{}{} {}{}", parts.Days, labels[0], parts.Hours, labels[1]);
    if (parts.Hours > 0) return fmt::format("{}{} {}{}", parts.Hours, labels[1], parts.Minutes, labels[2]);
    // Above 30 minutes the seconds are left out: 31 minutes 5 seconds reads "31m", but 30 minutes
    // 5 seconds reads "30m 5s".
    if (parts.Minutes > 30) return fmt::format("{}{}", parts.Minutes, labels[2]);
    if (parts.Minutes == 0) return fmt::format("{}{}", parts.Seconds, labels[3]);
    return fmt::format("{}{} {}{}", parts.Minutes, labels[2], parts.Seconds, labels[3]);
}

std::string ToShortFormatColon(std::chrono::seconds timeSpan) {
    const Parts parts = Split(timeSpan);
    // Units below the largest stay even at zero, so 3600 seconds read "01:00:00". Two digits are a
    // minimum width, so 100 days show in full.
    if (parts.Days > 0) {
        return fmt::format("{:02}:{:02}:{:02}:{:02}", parts.Days, parts.Hours, parts.Minutes, parts.Seconds);
    }
    if (parts.Hours > 0) return fmt::format("{:02}:{:02}:{:02}", parts.Hours, parts.Minutes, parts.Seconds);
    if (parts.Minutes > 0) return fmt::format("{:02}:{:02}", parts.Minutes, parts.Seconds);
    return fmt::format("{:02}", parts.Seconds);
}

}  // namespace Game::Extensions
