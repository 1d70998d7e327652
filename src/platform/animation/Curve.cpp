/*
 * Turns a text of keys into a curve and reads its value at a given progress. The constructor
 * parses the keys, closes a loop, gives times to untimed keys and then fits slopes, in that order,
 * as each step relies on the one before. Afterwards the keys are sorted by strictly rising time,
 * which At needs to find its segment and to divide by its span.
 */
#include "platform/animation/Curve.h"

#include <cmath>
#include <stdexcept>

#include "platform/animation/Words.h"

namespace Platform {
namespace {

// Cannot clash with a written time, which must lie from 0 to 1.
constexpr float Untimed = -1;

}  // namespace

Curve::Curve(std::string_view text, bool loop) {
    for (const std::string_view word : Words::Split(text)) {
        if (_keys.empty() && (word == "linear" || word == "step")) {
            _shape = word == "step" ? Shape::Step : Shape::Linear;
        } else if (const size_t colon = word.find(':'); colon != std::string_view::npos) {
            const float time = Words::Number(word.substr(0, colon));
            if (time < 0 || time > 1) throw std::invalid_argument("a key's time is a share of the clip, from 0 to 1");
            _keys.push_back({time, Words::Number(word.substr(colon + 1))});
        } else {
            _keys.push_back({_keys.empty() ? 0 : Untimed, Words::Number(word)});
        }
    }
    if (_keys.empty()) throw std::invalid_argument("a curve needs a key");
    // Comes before the last key is given time 1. Otherwise a looping "0 40 -10" would end on -10
    // instead of returning to 0.
    if (loop && _keys.back().Time != 1) _keys.push_back({1, _keys.front().Value});
    if (_keys.back().Time == Untimed) _keys.back().Time = 1;
    SpreadUntimedKeys();
    FitSlopes(loop);
}

void Curve::SpreadUntimedKeys() {
    size_t timed = 0;
    for (size_t index = 1; index < _keys.size(); ++index) {
        if (_keys[index].Time == Untimed) continue;
        if (_keys[index].Time <= _keys[timed].Time) throw std::invalid_argument("the keys' times must rise");
        // With "0 .2:40 -10 0" the third key lies between .2 and 1, two steps apart, so the gap is
        // .4 and its time .6.
        const float gap = (_keys[index].Time - _keys[timed].Time) / static_cast<float>(index - timed);
        for (size_t between = timed + 1; between < index; ++between)
            _keys[between].Time = _keys[between - 1].Time + gap;
        timed = index;
    }
}

// The harmonic mean of the neighbouring slopes, and flat at a turning point, keeps the curve between its keys.
void Curve::FitSlopes(bool loop) {
    // Two keys keep slopes of 0, so a smooth curve eases out of one and into the other.
    if (_keys.size() < 3) return;
    const size_t last = _keys.size() - 1;
    const auto fit = [this](size_t before, size_t after) {
        const auto slope = [this](size_t from) {
            return (_keys[from + 1].Value - _keys[from].Value) / (_keys[from + 1].Time - _keys[from].Time);
        };
        const float product = slope(before) * slope(after);
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Asking for a positive product also avoids
        // dividing by 0.
        return product > 0 ? 2 * product / (slope(before) + slope(after)) : 0;
    };
    for (size_t index = 1; index < last; ++index) _keys[index].Slope = fit(index - 1, index);
    // Both ends take one slope, from the last and first segments, so the loop has no kink at its
    // seam.
    if (loop) _keys.front().Slope = _keys.back().Slope = fit(last - 1, 0);
}

float Curve::At(float progress) const {
    if (progress <= _keys.front().Time) return _keys.front().Value;
    if (progress >= _keys.back().Time) return _keys.back().Value;
    // The checks above ensure that a later key exists, so the search ends within the list.
    const Key* to = _keys.data() + 1;
    while (to->Time <= progress) ++to;
    const Key& from = to[-1];
    if (_shape == Shape::Step) return from.Value;

    const float span = to->Time - from.Time;
    const float t = (progress - from.Time) / span;
    const float rise = to->Value - from.Value;
    if (_shape == Shape::Linear) return from.Value + rise * t;
    // A cubic through both keys with their slopes, scaled by span because they are per unit of
    // progress. With flat slopes, a rise of 40 has reached 6.25 at t = .25.
    return from.Value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * (from.Slope * (1 - t) - to->Slope * t);
}

}  // namespace Platform
