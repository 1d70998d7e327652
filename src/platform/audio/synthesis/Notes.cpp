/*
 * Turns the text of a phrase into notes whose starts and lengths are counted in bars.
 * `ParsePhrase` splits the text into bars, a bar into equal steps and a step into the notes of a
 * chord, all with `Words`, and `FrequencyOf` reads each name.
 */
#include "platform/audio/synthesis/Notes.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Platform {
namespace {

constexpr float SoftHit = 0.45f;

std::vector<std::string_view> Words(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        // Empty pieces are dropped, so repeated separators do no harm and `FrequencyOf` gets a
        // name with at least one character.
        if (end > 0) words.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return words;
}

float FrequencyOf(std::string_view name) {
    if (name == "x" || name == "o") return 1;
    // The position in the string is the number of semitones above C, with blanks for the altered
    // notes. For `Bb3` that is 11 - 1 - 9 - 12 = -11 from A4, about 233 Hz.
    const size_t letter = std::string_view("C D EF G A B").find(name.front());
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (letter == std::string_view::npos || (name.size() != 2 && !altered) || name.back() < '0' || name.back() > '9') {
        throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));
    }
    const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
    const int aboveA4 = static_cast<int>(letter) + accidental - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

}  // namespace

Phrase ParsePhrase(std::string_view text) {
    Phrase phrase;
    size_t firstSounding = 0;
    for (const std::string_view bar : Words(text, '|')) {
        const auto words = Words(bar, ' ');
        if (words.empty()) throw std::invalid_argument("a bar is empty; write \".\" for a silent one");
        const float step = 1 / static_cast<float>(words.size());
        for (size_t index = 0; index < words.size(); ++index) {
            if (words[index] == "-") {
                // Lengthens the whole chord, even across a bar line, by a step of the current bar.
                // In `C4 - . E4` the C4 lasts half a bar.
                for (size_t note = firstSounding; note < phrase.Notes.size(); ++note) phrase.Notes[note].Length += step;
                continue;
            }
            // Set before the check for a rest, so that a `-` after a `.` prolongs the silence and
            // not the note before it.
            firstSounding = phrase.Notes.size();
            if (words[index] == ".") continue;
            const float start = static_cast<float>(phrase.Bars) + step * static_cast<float>(index);
            for (const std::string_view name : Words(words[index], '+')) {
                phrase.Notes.push_back({start, step, FrequencyOf(name), name == "o" ? SoftHit : 1});
            }
        }
        ++phrase.Bars;
    }
    // Reached by an empty text or one of bar lines alone.
    if (phrase.Bars == 0) throw std::invalid_argument("a phrase needs a bar");
    return phrase;
}

}  // namespace Platform
