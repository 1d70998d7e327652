#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace Platform {

/// The value at `share` (0 to 1) of the way through evenly spaced `stops`; `fallback` when there are none.
template <class Value>
Value SampleCurve(const std::vector<Value>& stops, float share, Value fallback) {
    if (stops.empty()) return fallback;
    const float place = Clamp01(share) * static_cast<float>(stops.size() - 1);
    const auto stop = static_cast<size_t>(place);
    return stop + 1 < stops.size() ? Lerp(stops[stop], stops[stop + 1], place - static_cast<float>(stop))
                                   : stops.back();
}

}  // namespace Platform
