#pragma once

#include <array>
#include <span>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace Platform {

class Object;

/// The objects that clips move, with their rest poses. A pose is made by `Begin`, then for each layer its `Mix`es
/// and an `EndLayer`, then `Apply`.
class Skeleton {
public:
    /// Finds the joints at or below `root`; a name that is empty means `root`. Those that are missing are left
    /// out, so that one clip can serve unlike models. `vital` names objects whose place matters to the game.
    Skeleton(Object& root, std::span<const std::string> joints, std::span<const std::string> vital = {});

    /// With `vitalOnly`, just the joints that carry a vital object are moved.
    void Begin(bool vitalOnly = false);
    void Mix(const AnimationClip& clip, std::span<const size_t> jointOfTrack, float progress, float weight);
    void EndLayer(bool additive);
    void Apply();

private:
    using Values = std::array<float, ChannelCount>;

    struct Joint {
        Handle<Object> Target;
        Vec3 RestPosition{0};
        Quat RestRotation = NoRotation;
        Vec3 RestScale{1};
        Values AtRest{};
        bool Vital = false;

        bool Posing = false;
        Values Posed{};
        Values Applied{};
        Values LayerSum{};
        Values LayerWeight{};

        void Apply();
    };

    std::vector<Joint> _joints;
};

}  // namespace Platform
