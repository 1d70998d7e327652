#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/synthesis/Notes.h"
#include "platform/audio/synthesis/Recipe.h"

namespace Platform {

/// Interleaved samples at `SampleRate`.
struct Samples {
    int ChannelCount = 1;
    std::vector<int16_t> Values;
};

/// A checked recipe with every note placed in time. Making one is quick; only `Render` takes time.
class Arrangement {
public:
    /// Throws `std::invalid_argument`, naming the faulty voice or track.
    Arrangement(Recipe recipe, const Instruments& instruments);

    float Length() const { return _length; }
    bool IsLoop() const { return _recipe.Loop > 0; }

    /// Safe on any thread. The result is stereo only when something in the recipe is panned.
    Samples Render() const;

private:
    struct Player {
        std::vector<Voice> Voices;
        std::vector<Note> Notes;
    };
    class Bus;

    void PlaceNotes();
    float BarLength() const { return 4 * 60 / _recipe.Tempo; }
    void AddVoices(Bus& bus) const;
    void AddTrack(const Track& track, const Player& player, Bus& bus) const;

    Recipe _recipe;
    std::vector<Player> _players;  // One for each track.
    float _ringOut = 0;            // When the last echo has died; a loop folds this back over its start.
    float _length = 0;
};

}  // namespace Platform
