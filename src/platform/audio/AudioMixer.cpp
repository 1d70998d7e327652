/*
 * Reads the volume groups once, at construction, and works out a group's linear factor from the
 * decibel levels along its chain of parents.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/assets/Assets.h"

namespace Platform {

AudioMixer::AudioMixer(Assets& assets) {
    if (!assets.Has("settings", "AudioMixer")) return;
    const Document& document = assets.ReadDocument("settings", "AudioMixer");
    const ReadContext context{.Source = document.File};
    const Reader groups(document.Tree, context);
    for (size_t index = 0; index < groups.ObjectSize(); ++index) {
        const Reader in = groups.At(index);
        const auto group = in.As<Group>();
        // Asking for an earlier parent rules out cycles, which would keep `Gain` climbing without
        // end.
        if (!group.Parent.empty() && !HasGroup(group.Parent)) in.At("Parent").Fail("must be an earlier group");
        _groups.emplace(in.Key(), group);
    }
}

std::optional<float> AudioMixer::Level(std::string_view parameter) const {
    for (const auto& [name, group] : _groups) {
        // An empty name matches nothing. `SetLevel` relies on this, or it would change the groups
        // that expose no parameter.
        if (!parameter.empty() && group.Parameter == parameter) return group.Level;
    }
    return std::nullopt;
}

bool AudioMixer::SetLevel(std::string_view parameter, float decibels) {
    if (!Level(parameter)) return false;
    for (auto& [name, group] : _groups) {
        if (group.Parameter == parameter) group.Level = decibels;
    }
    return true;
}

float AudioMixer::Gain(std::string_view group) const {
    const auto found = _groups.find(group);
    if (found == _groups.end()) return 1;
    const float level = found->second.Level;
    // At -80 dB or below the factor is exactly 0 and the parents no longer matter. A group at -20
    // dB under one at -6 dB gets about 0.1 * 0.5 = 0.05.
    return level <= Silent ? 0 : std::pow(10.0f, level / 20) * Gain(found->second.Parent);
}

}  // namespace Platform
