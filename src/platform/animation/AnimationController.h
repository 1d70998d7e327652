#pragma once

#include <optional>
#include <span>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Parameters.h"
#include "platform/assets/Json.h"
#include "platform/core/Math.h"

namespace Platform {

/// The parameters, states and transitions that animators share. docs/animation.md describes how it is written.
/// Its parts refer to each other by their places in its lists.
struct AnimationController {
    static constexpr std::string_view AssetFolder = "animations";
    static constexpr size_t MaxBlend = 9;

    struct Parameter {
        ParameterId Id;
        ParameterKind Kind = ParameterKind::Float;
        float Initial = 0;
    };

    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater, AtMost, AtLeast };

        size_t Subject = 0;
        Test Comparison = Test::Unequal;
        float Value = 0;

        bool Holds(std::span<const float> parameters) const;
    };

    struct Transition {
        size_t To = 0;
        std::vector<Condition> Conditions;
        float AtProgress = 0;
        float AfterSeconds = 0;
        float Fade = 0;
        /// Whether a transition from any state may also leave the state that it leads to.
        bool Again = false;
    };

    /// A clip, tied to this controller's joints.
    struct Motion {
        std::shared_ptr<const AnimationClip> Clip;
        std::vector<size_t> JointOfTrack;
        Vec2 BlendPoint{0};
    };

    struct State {
        std::string Name;
        /// None, one, or several to blend.
        std::vector<Motion> Motions;
        std::vector<size_t> BlendBy;
        /// Takes the place of the clips' length.
        std::optional<float> Length;
        float Speed = 1;
        std::optional<size_t> SpeedBy;
        std::vector<Transition> Transitions;
        /// As written, for each animator to make its own from.
        Json Behaviours = Json::Array();

        /// The share of each motion; together they make 1.
        std::array<float, MaxBlend> Blend(std::span<const float> parameters) const;
    };

    /// States of which one is current. A later layer takes over, or adds to, the channels that its clips move.
    struct Layer {
        size_t Start = 0;
        std::vector<Transition> FromAnyState;
        bool Additive = false;
    };

    std::vector<Parameter> Parameters;
    std::vector<State> States;
    std::vector<Layer> Layers;
    std::vector<std::string> Joints;
    ClipSet Clips;

    std::optional<size_t> FindParameter(ParameterId id) const;
    void ReadFrom(const Reader& in);
};

}  // namespace Platform
