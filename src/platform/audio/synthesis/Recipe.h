#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/synthesis/Voice.h"

namespace Platform {

/// What one instrument plays.
struct Track {
    std::string Instrument;
    float Level = 1;
    float Pan = 0;
    float Echo = 0;
    /// Note lists by the sections, parted by blanks, that they are played in.
    std::map<std::string, std::string> Parts;

    FIELDS(Track, (), Instrument, Level, Pan, Echo, Parts);
};

/// A sound as it is written down: voices, note lists or both. docs/sound.md describes the fields.
struct Recipe {
    float Loudness = -20;
    std::vector<Voice> Voices;
    float Pitch = 1;
    int Seed = 1;
    float Reverb = 0;
    float Loop = 0;

    float Tempo = 120;
    std::string Form = "A";
    std::vector<Track> Tracks;

    FIELDS(Recipe, (), Loudness, Voices, Pitch, Seed, Reverb, Loop, Tempo, Form, Tracks);
};

/// Voices by instrument name. Their pitches are multiples of the note's frequency.
using Instruments = std::map<std::string, std::vector<Voice>>;

}  // namespace Platform
