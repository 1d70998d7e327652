/*
 * Checks a recipe, lays its notes out in time and renders them to samples. The constructor adds a
 * player for each track, and `PlaceNotes` gives the players their notes and stretches `_ringOut`
 * to the last sound. `Render` sizes its bus by `_ringOut`, mixes voices and tracks into it and
 * then runs the effects on each channel. It only reads the members, so the constructor has to
 * settle all that it depends on.
 */
#include "platform/audio/synthesis/Arrangement.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/audio/synthesis/Effects.h"

namespace Platform {
namespace {

constexpr float LongestSound = 300;
// Three sixteenths of a bar: at tempo 120 a bar lasts 2 s, so the echo follows after 0.375 s.
constexpr float EchoBars = 3.f / 16;

// Notes end a little early, so that a repeated one is heard as two.
constexpr float NoteGap = 0.02f;

std::vector<std::string> Names(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Puts the place in front of an error and keeps its type, as in `Tracks[2]: pan must be from -1 to
// 1`. Other exceptions pass through unchanged.
template <class Action>
void Within(std::string_view list, size_t index, Action action) {
    try {
        action();
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("{}[{}]: {}", list, index, error.what()));
    }
}

}  // namespace

/// The channels that everything is mixed into.
class Arrangement::Bus {
public:
    Bus(int channelCount, size_t length) : Samples(channelCount, std::vector<float>(length)) {}

    size_t Length() const { return Samples.front().size(); }

    void Add(std::span<const float> samples, float level, float pan) {
        for (size_t channel = 0; channel < Samples.size(); ++channel) {
            // The squares of the two gains have the same sum at any pan, which keeps the power
            // even: the centre gives 1 and 1, hard right 0 and 1.41. A mono bus uses the left gain
            // alone, which is plain `level` because nothing is panned then.
            const float gain = level * std::sqrt(channel == 0 ? 1 - pan : 1 + pan);
            AddScaled(samples, gain, Samples[channel]);
        }
    }

    Channels Samples;
};

Arrangement::Arrangement(Recipe recipe, const Instruments& instruments) : _recipe(std::move(recipe)) {
    if (_recipe.Tempo <= 0 || _recipe.Pitch <= 0) throw std::invalid_argument("tempo and pitch must be above 0");
    for (size_t index = 0; index < _recipe.Voices.size(); ++index) {
        Within("Voices", index, [&] {
            const Voice& voice = _recipe.Voices[index];
            voice.Check();
            // No note holds these voices, so the length has to come from the voice itself.
            if (voice.Length == 0) throw std::invalid_argument("a voice outside an instrument needs a length");
            _ringOut = std::max(_ringOut, voice.End());
        });
    }
    for (size_t index = 0; index < _recipe.Tracks.size(); ++index) {
        Within("Tracks", index, [&] {
            const Track& track = _recipe.Tracks[index];
            const auto found = instruments.find(track.Instrument);
            if (found == instruments.end()) {
                throw std::invalid_argument(fmt::format("there is no instrument \"{}\"", track.Instrument));
            }
            if (std::abs(track.Pan) > 1) throw std::invalid_argument("pan must be from -1 to 1");
            for (const Voice& voice : found->second) voice.Check();
            _players.push_back({.Voices = found->second});
        });
    }
    if (!_players.empty()) PlaceNotes();
    if (_ringOut == 0) throw std::invalid_argument("a sound needs a voice or a note");

    // With a last sound ending at 3 s, 2.1 s of reverb and a loop of 4 s, 5.1 s are rendered and
    // the last 1.1 s is folded over the start. When the loop is the longer one, silence fills the
    // rest.
    _ringOut = std::max(_ringOut + ReverbTime(_recipe.Reverb), _recipe.Loop);
    if (_ringOut > LongestSound) throw std::invalid_argument("a sound may last five minutes at most");
    _length = IsLoop() ? _recipe.Loop : _ringOut;
}

// Takes two passes, because a section is as long as the longest phrase in it, which is known only
// once each track is parsed. The second pass walks the form and copies the phrases to their bars.
void Arrangement::PlaceNotes() {
    const auto form = Names(_recipe.Form);
    std::vector<std::map<std::string, Phrase>> phrases(_players.size());
    std::map<std::string, int> sectionBars;
    for (size_t index = 0; index < _players.size(); ++index) {
        Within("Tracks", index, [&] {
            for (const auto& [sections, text] : _recipe.Tracks[index].Parts) {
                for (const std::string& section : Names(sections)) {
                    if (std::ranges::count(form, section) == 0) {
                        throw std::invalid_argument(fmt::format("the form has no section \"{}\"", section));
                    }
                    const Phrase& phrase = phrases[index][section] = ParsePhrase(text);
                    sectionBars[section] = std::max(sectionBars[section], phrase.Bars);
                }
            }
        });
    }

    int start = 0;
    for (const std::string& section : form) {
        const int bars = sectionBars[section];
        if (bars == 0) throw std::invalid_argument(fmt::format("Form: no track plays in \"{}\"", section));
        for (size_t index = 0; index < _players.size(); ++index) {
            const Phrase& phrase = phrases[index][section];
            // Looking up a section that this track does not play has just created an empty phrase.
            if (phrase.Bars == 0) continue;
            // A shorter phrase repeats until the section is full: one of 2 bars is placed twice in
            // a section of 4, while one of 3 is refused.
            if (bars % phrase.Bars != 0) {
                throw std::invalid_argument(fmt::format("Tracks[{}]: {} bars do not fill the {} of \"{}\" evenly",
                                                        index, phrase.Bars, bars, section));
            }
            const float echoTime = _recipe.Tracks[index].Echo > 0 ? EchoRepeats * EchoBars * BarLength() : 0;
            for (int bar = 0; bar < bars; bar += phrase.Bars) {
                for (Note note : phrase.Notes) {
                    note.Start += static_cast<float>(start + bar);
                    _players[index].Notes.push_back(note);
                    for (const Voice& voice : _players[index].Voices) {
                        // Notes count in bars, but voices and `_ringOut` in seconds.
                        const float end = note.Start * BarLength() + voice.End(note.Length * BarLength());
                        _ringOut = std::max(_ringOut, end + echoTime);
                    }
                }
            }
        }
        start += bars;
    }
}

Samples Arrangement::Render() const {
    const auto panned = [](const auto& part) { return part.Pan != 0; };
    const bool stereo = std::ranges::any_of(_recipe.Voices, panned) || std::ranges::any_of(_recipe.Tracks, panned);
    Bus bus(stereo ? 2 : 1, SampleCount(_ringOut));
    AddVoices(bus);
    for (size_t index = 0; index < _players.size(); ++index) AddTrack(_recipe.Tracks[index], _players[index], bus);

    for (size_t index = 0; index < bus.Samples.size(); ++index) {
        std::vector<float>& channel = bus.Samples[index];
        RemoveRumble(channel);
        AddReverb(channel, _recipe.Reverb, index);
        // The fade has to follow the reverb, whose tail it ends, and come before the folding. Done
        // afterwards, it would cut a dip into a loop just before its seam. `Master` comes last
        // because folding adds samples together and so changes the loudness.
        FadeOutEnd(channel);
        if (IsLoop()) FoldIntoLoop(channel, SampleCount(_length));
    }
    return {static_cast<int>(bus.Samples.size()), Master(bus.Samples, _recipe.Loudness)};
}

void Arrangement::AddVoices(Bus& bus) const {
    auto seed = static_cast<uint32_t>(_recipe.Seed) * 1000;
    for (const Voice& voice : _recipe.Voices) {
        std::vector<float> samples(bus.Length());
        AddVoice(voice, {.Frequency = _recipe.Pitch, .Colour = _recipe.Pitch, .Seed = ++seed}, samples);
        bus.Add(samples, 1, voice.Pan);
    }
}

void Arrangement::AddTrack(const Track& track, const Player& player, Bus& bus) const {
    // A piece has thousands of notes but only some dozens of different ones.
    std::map<std::pair<float, float>, std::vector<float>> rendered;
    std::vector<float> samples(bus.Length());
    for (const Note& note : player.Notes) {
        // The force is not part of the key, as it is only a factor applied when the sound is mixed
        // in. The reference stays valid because a map does not move its entries.
        std::vector<float>& sound = rendered[{note.Frequency, note.Length}];
        if (sound.empty()) {
            // A quarter of a 2 s bar is held for 0.5 - 0.02 = 0.48 s. The new entry already counts
            // in `rendered.size()`, so with recipe seed 3 the first note starts at seed 19 and the
            // next different one at 35, which leaves 16 seeds for the voices of each.
            Stroke stroke{.Frequency = note.Frequency * _recipe.Pitch,
                          .Held = std::max(note.Length * BarLength() - NoteGap, 0.f),
                          .Seed = static_cast<uint32_t>(_recipe.Seed + 16 * rendered.size())};
            for (const Voice& voice : player.Voices) {
                sound.resize(std::max(sound.size(), SampleCount(voice.End(stroke.Held))));
                AddVoice(voice, stroke, sound);
                ++stroke.Seed;
            }
        }
        // `subspan` needs a start within the buffer. `PlaceNotes` has stretched `_ringOut`, and
        // with it the bus, for each of these notes; `AddScaled` drops any samples that rounding
        // pushes past the end.
        AddScaled(sound, note.Force, std::span(samples).subspan(SampleCount(note.Start * BarLength())));
    }
    // The echo runs over the whole track at once, so it can carry from one note into the next.
    AddEcho(samples, track.Echo, SampleCount(EchoBars * BarLength()));
    bus.Add(samples, track.Level, track.Pan);
}

}  // namespace Platform
