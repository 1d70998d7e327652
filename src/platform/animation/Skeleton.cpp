/*
 * Blends animation clips into a pose for a set of joints and writes it to their objects. Channel
 * values are relative to the rest pose: offsets and angles rest at 0, scale and alpha factors at
 * 1. Begin starts a pose from rest, Mix gathers weighted sums per channel, EndLayer folds those
 * sums into the pose, and Apply writes what differs from the last values written. What Mix gathers
 * has no effect on the pose until EndLayer runs.
 */
#include "platform/animation/Skeleton.h"

#include "platform/animation/AnimatedLook.h"
#include "platform/scene/Object.h"

namespace Platform {
namespace {

constexpr size_t IndexOf(Channel channel) {
    return static_cast<size_t>(channel);
}

}  // namespace

Skeleton::Skeleton(Object& root, std::span<const std::string> joints, std::span<const std::string> vital) {
    for (const std::string& name : joints) {
        Joint& joint = _joints.emplace_back();
        Object* target = name.empty() ? &root : root.FindNamed(name);
        // A missing object still takes up its slot, because tracks refer to joints by index;
        // without a target the joint is never posed.
        if (!target) continue;
        joint.Target = target;
        joint.RestPosition = target->LocalPosition();
        joint.RestRotation = target->LocalRotation();
        joint.RestScale = target->LocalScale();
        for (const Channel factor : {Channel::ScaleX, Channel::ScaleY, Channel::ScaleZ, Channel::Alpha}) {
            joint.AtRest[IndexOf(factor)] = 1;
        }
        joint.AtRest[IndexOf(Channel::Shown)] = target->IsSwitchedOn() ? 1 : 0;
        joint.Applied = joint.AtRest;
        joint.Vital = std::ranges::any_of(vital, [&](const std::string& vitalName) {
            const Object* carried = root.FindNamed(vitalName);
            return carried && carried->IsWithin(*target);
        });
    }
}

void Skeleton::Begin(bool vitalOnly) {
    for (Joint& joint : _joints) {
        // A joint passed over here keeps its Applied values, so its next pose is still compared
        // with what the object was last given.
        joint.Posing = joint.Target && (joint.Vital || !vitalOnly);
        joint.Posed = joint.AtRest;
    }
}

void Skeleton::Mix(const AnimationClip& clip, std::span<const size_t> jointOfTrack, float progress, float weight) {
    // Progress counts runs, so 2.25 in a looping clip reads the keys at 0.25.
    if (clip.Loop) progress -= std::floor(progress);
    for (size_t index = 0; index < clip.Tracks.size(); ++index) {
        Joint& joint = _joints[jointOfTrack[index]];
        if (!joint.Posing) continue;
        const AnimationClip::Track& track = clip.Tracks[index];
        joint.LayerSum[IndexOf(track.Moves)] += weight * track.Keys.At(progress);
        joint.LayerWeight[IndexOf(track.Moves)] += weight;
    }
}

void Skeleton::EndLayer(bool additive) {
    for (Joint& joint : _joints) {
        if (!joint.Posing) continue;
        const Values& replaced = additive ? joint.AtRest : joint.Posed;
        for (size_t channel = 0; channel < ChannelCount; ++channel) {
            // A key of 6 with weight 0.25 over a pose of 2 gives 2 + 1.5 - 0.5 = 3, a quarter of
            // the way. An additive layer subtracts the rest value instead, so a scale key of 1.2
            // at weight 1 adds 0.2. A channel that got no weight stays as it is.
            joint.Posed[channel] += joint.LayerSum[channel] - joint.LayerWeight[channel] * replaced[channel];
        }
        // Begin does not clear the sums, so they have to be emptied here for the next layer.
        joint.LayerSum = joint.LayerWeight = {};
    }
}

void Skeleton::Apply() {
    for (Joint& joint : _joints) {
        if (joint.Posing) joint.Apply();
    }
}

// Only what has changed is written, so whatever no clip moves is left to other code.
void Skeleton::Joint::Apply() {
    const auto changed = [this](Channel first) -> std::optional<Vec3> {
        const auto triple = [at = IndexOf(first)](const Values& from) {
            return Vec3(from[at], from[at + 1], from[at + 2]);
        };
        return triple(Posed) == triple(Applied) ? std::nullopt : std::optional(triple(Posed));
    };
    if (const auto offset = changed(Channel::X)) Target->SetLocalPosition(RestPosition + *offset);
    if (const auto angles = changed(Channel::Pitch)) Target->SetLocalRotation(RestRotation * EulerRotation(*angles));
    if (const auto scale = changed(Channel::ScaleX)) Target->SetLocalScale(RestScale * *scale);

    // The three checks above compare with Applied, so it can be replaced only after them; the
    // steps below use the old values.
    const Values before = std::exchange(Applied, Posed);
    for (const Channel channel : {Channel::Alpha, Channel::Flash}) {
        if (Posed[IndexOf(channel)] == before[IndexOf(channel)]) continue;
        if (auto* look = Target->Find<AnimatedLook>()) look->Animate(channel, Posed[IndexOf(channel)]);
    }
    const auto shown = [](const Values& values) { return values[IndexOf(Channel::Shown)] >= 0.5f; };
    if (shown(Posed) != shown(before)) Target->SetActive(shown(Posed));
}

}  // namespace Platform
