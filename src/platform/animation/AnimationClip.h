#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Curve.h"

namespace Platform {

class Reader;

/// What a curve can move on a joint. Offsets and angles add to the rest pose; scales multiply it.
enum class Channel { X, Y, Z, Pitch, Yaw, Roll, ScaleX, ScaleY, ScaleZ, Shown, Alpha, Flash };
inline constexpr size_t ChannelCount = static_cast<size_t>(Channel::Flash) + 1;

/// Curves over named joints, and events. docs/animation.md describes how it is written.
struct AnimationClip {
    struct Track {
        std::string Joint;
        Channel Moves;
        Curve Keys;
    };

    struct Event {
        float Progress = 0;
        std::string Name;
        std::string Argument;
    };

    float Length = 1;
    bool Loop = false;
    std::vector<Track> Tracks;
    std::vector<Event> Events;

    /// Adds the joints that the list lacks, and answers the place in it of each track's joint.
    std::vector<size_t> ListJoints(std::vector<std::string>& joints) const;
};

/// The clips of a file under `animations/`: those it takes through "clipsFrom", then its own "clips".
struct ClipSet {
    static constexpr std::string_view AssetFolder = "animations";

    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> Clips;

    void ReadFrom(const Reader& in);
    /// An unknown name is an error at that place.
    const std::shared_ptr<const AnimationClip>& Get(std::string_view name, const Reader& place) const;
};

}  // namespace Platform
