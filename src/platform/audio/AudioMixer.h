#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/Fields.h"

namespace Platform {

class Assets;
class Reader;

/// The world's tree of volume groups, from `settings/AudioMixer.json`. Groups go by their names; levels are in dB.
class AudioMixer {
public:
    static constexpr float Silent = -80;

    explicit AudioMixer(Assets& assets);

    bool HasGroup(std::string_view name) const { return _groups.contains(name); }

    /// The level of the group that exposes a parameter of that name.
    std::optional<float> Level(std::string_view parameter) const;
    /// False when no group exposes it.
    bool SetLevel(std::string_view parameter, float decibels);

    /// The factor of a group and all above it. A sound in no known group is left as it is.
    float Gain(std::string_view group) const;

private:
    struct Group {
        std::string Parent;
        float Level = 0;
        std::string Parameter;

        FIELDS(Group, (), Parent, Level, Parameter);
    };

    std::map<std::string, Group, std::less<>> _groups;
};

}  // namespace Platform
