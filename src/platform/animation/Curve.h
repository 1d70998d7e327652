#pragma once

#include <string_view>
#include <vector>

namespace Platform {

/// A value over a clip's progress from 0 to 1, through keys.
class Curve {
public:
    /// Reads keys such as "0 40 -10 0", spread evenly, or "0 .2:40 .3:-10 0", where some name their progress. The
    /// curve is smooth and never overshoots a key, unless the text starts with "linear" or "step". In a looping
    /// clip the first key comes again at the end, unless there is a key at 1. Throws `std::invalid_argument`.
    Curve(std::string_view text, bool loop);

    float At(float progress) const;

private:
    enum class Shape { Smooth, Linear, Step };

    struct Key {
        float Time;
        float Value;
        float Slope = 0;
    };

    void SpreadUntimedKeys();
    void FitSlopes(bool loop);

    Shape _shape = Shape::Smooth;
    std::vector<Key> _keys;
};

}  // namespace Platform
