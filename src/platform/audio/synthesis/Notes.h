#pragma once

#include <string_view>
#include <vector>

namespace Platform {

/// A note of a phrase. Times are in bars.
struct Note {
    float Start = 0;
    float Length = 0;
    float Frequency = 1;  ///< In Hz; 1 for a drum's hit.
    float Force = 1;
};

struct Phrase {
    int Bars = 0;
    std::vector<Note> Notes;
};

/// Reads a note list such as "A3 - C4 E4 | F3+A3+C4 . | x o". Bars are parted by `|`, and the words of a bar share
/// it evenly: a note, a chord joined by `+`, `-` to hold, `.` to rest, `x` and `o` for a hard and a soft hit.
/// Throws `std::invalid_argument` on any other word.
Phrase ParsePhrase(std::string_view text);

}  // namespace Platform
