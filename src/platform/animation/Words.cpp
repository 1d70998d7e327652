/*
 * Splits lines of an animation file into words, turns words into numbers and rejects unknown keys;
 * the words are views into the given line, whose text must outlive them.
 */
#include "platform/animation/Words.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Platform::Words {

std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const size_t end = std::min(line.find(' '), line.size());
        // Leading or doubled spaces give an empty stretch, which is no word.
        if (end > 0) words.push_back(line.substr(0, end));
        line.remove_prefix(std::min(end + 1, line.size()));
    }
    return words;
}

float Number(std::string_view word) {
    float number = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    // The word must be used up whole, so "1.5x" fails; from_chars also accepts "inf" and "nan",
    // hence the check for finiteness.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
    }
    return number;
}

void RequireKeysAmong(const Reader& in, std::initializer_list<std::string_view> keys) {
    for (size_t index = 0; index < in.ObjectSize(); ++index) {
        const Reader member = in.At(index);
        if (std::ranges::count(keys, member.Key()) == 0) {
            member.Fail(fmt::format("unknown field; there are: {}", fmt::join(keys, " ")));
        }
    }
}

}  // namespace Platform::Words
