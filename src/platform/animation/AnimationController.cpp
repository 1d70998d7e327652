#include "platform/animation/AnimationController.h"

#include "platform/animation/StateBehaviour.h"
#include "platform/animation/Words.h"
#include "platform/assets/Codec.h"

namespace Platform {
namespace {

using Controller = AnimationController;
using Test = Controller::Condition::Test;

constexpr float DefaultFade = 0.12f;

// Those of two signs come first, as they begin like those of one.
constexpr std::pair<std::string_view, Test> Comparisons[] = {{"!=", Test::Unequal}, {"<=", Test::AtMost},
                                                             {">=", Test::AtLeast}, {"==", Test::Equal},
                                                             {"<", Test::Less},     {">", Test::Greater}};

/// Turns the names in a controller's file into places in its lists.
class ControllerReader {
public:
    explicit ControllerReader(Controller& controller) : _controller(controller) {}

    void Read(const Reader& in) {
        Words::RequireKeysAmong(in, {"parameters", "clipsFrom", "clips", "fade", "start", "any", "states", "layers"});
        Words::ReadIfPresent(in, "fade", _fade);
        _controller.Clips.ReadFrom(in);
        Words::ForEach(in, "parameters", [this](const Reader& parameter) { ReadParameter(parameter); });
        if (in.Has("states")) ReadLayer(in);
        Words::ForEach(in, "layers", [this](const Reader& layer) {
            Words::RequireKeysAmong(layer, {"additive", "start", "any", "states"});
            ReadLayer(layer);
        });
    }

private:
    void ReadParameter(const Reader& in) {
        const auto words = Words::Split(in.Text());
        const auto kind = words.empty() ? std::nullopt : ParseEnum<ParameterKind>(words[0]);
        if (!kind || words.size() > 2) in.Fail("expected Float, Int, Bool or Trigger, and perhaps a first value");
        if (_controller.FindParameter(in.Key())) in.Fail("this name cannot be told from an earlier one");
        const float initial = words.size() == 2 ? Words::Parsing(in, [&] { return Words::Number(words[1]); }) : 0;
        _controller.Parameters.push_back({in.Key(), *kind, initial});
    }

    void ReadLayer(const Reader& in) {
        const Reader states = in.At("states");
        if (states.ObjectSize() == 0) states.Fail("needs a state");
        _firstState = _controller.States.size();
        for (const std::string& name : states.Value().Keys()) _controller.States.push_back({.Name = name});
        for (size_t index = 0; index < states.ObjectSize(); ++index) {
            ReadState(states.At(index), _controller.States[_firstState + index]);
        }

        Controller::Layer& layer = _controller.Layers.emplace_back();
        layer.Start = in.Has("start") ? StateNamed(in.At("start").Text(), in.At("start")) : _firstState;
        Words::ReadIfPresent(in, "additive", layer.Additive);
        Words::ForEach(in, "any", [&](const Reader& line) { layer.FromAnyState.push_back(ReadTransition(line)); });
    }

    void ReadState(const Reader& in, Controller::State& state) {
        Words::RequireKeysAmong(in, {"clip", "blend", "blendBy", "length", "speed", "speedBy", "behaviours", "to"});
        if (in.Has("clip") && in.Has("blend")) in.Fail("has both a clip and a blend");
        if (in.Has("clip")) state.Motions.push_back(MotionOf(in.At("clip").Text(), in.At("clip")));
        if (in.Has("blend")) ReadBlend(in, state);
        Words::ReadIfPresent(in, "length", state.Length);
        Words::ReadIfPresent(in, "speed", state.Speed);
        if (state.Speed <= 0 || state.Length.value_or(1) <= 0) in.Fail("length and speed must be above 0");
        if (in.Has("speedBy")) state.SpeedBy = ParameterNamed(in.At("speedBy").Text(), in.At("speedBy"));
        Words::ForEach(in, "to", [&](const Reader& line) { state.Transitions.push_back(ReadTransition(line)); });
        Words::ForEach(in, "behaviours", [&](const Reader& behaviour) {
            // Made once here, so that a fault is reported with its place in the file.
            behaviour.As<std::unique_ptr<StateBehaviour>>();
            state.Behaviours.Add(behaviour.Value());
        });
    }

    void ReadBlend(const Reader& in, Controller::State& state) {
        const Reader by = in.At("blendBy");
        for (const std::string_view name : Words::Split(by.Text())) state.BlendBy.push_back(ParameterNamed(name, by));
        if (state.BlendBy.empty() || state.BlendBy.size() > 2) by.Fail("expected one or two parameters");
        Words::ForEach(in, "blend", [&](const Reader& point) {
            Controller::Motion motion = MotionOf(point.Key(), point);
            motion.BlendPoint = state.BlendBy.size() == 2 ? point.As<Vec2>() : Vec2(point.As<float>(), 0);
            if (std::ranges::count(state.Motions, motion.BlendPoint, &Controller::Motion::BlendPoint) > 0) {
                point.Fail("another clip has this point");
            }
            if (state.Motions.size() == Controller::MaxBlend) point.Fail("too many clips in one blend");
            state.Motions.push_back(std::move(motion));
        });
    }

    Controller::Motion MotionOf(std::string_view name, const Reader& place) {
        const auto& clip = _controller.Clips.Get(name, place);
        return {clip, clip->ListJoints(_controller.Joints)};
    }

    Controller::Transition ReadTransition(const Reader& in) const {
        const auto words = Words::Split(in.Text());
        if (words.empty()) in.Fail("expected the name of a state");
        Controller::Transition transition{.To = StateNamed(words[0], in), .Fade = _fade};
        bool inConditions = false;
        for (size_t index = 1; index < words.size(); ++index) {
            const std::string_view word = words[index];
            const auto number = [&] {
                if (++index == words.size()) in.Fail(fmt::format("\"{}\" needs a number", word));
                return Words::Parsing(in, [&] { return Words::Number(words[index]); });
            };
            if (word == "at")
                transition.AtProgress = number();
            else if (word == "after")
                transition.AfterSeconds = number();
            else if (word == "fade")
                transition.Fade = number();
            else if (word == "again")
                transition.Again = true;
            else if (word == "if")
                inConditions = true;
            else if (inConditions)
                transition.Conditions.push_back(ReadCondition(word, in));
            else
                in.Fail(fmt::format("expected if, at, after, fade or again, not \"{}\"", word));
        }
        return transition;
    }

    Controller::Condition ReadCondition(std::string_view word, const Reader& place) const {
        for (const auto& [sign, test] : Comparisons) {
            const size_t at = word.find(sign);
            if (at == std::string_view::npos) continue;
            const std::string_view number = word.substr(at + sign.size());
            const float value = Words::Parsing(place, [&] { return Words::Number(number); });
            return {ParameterNamed(word.substr(0, at), place), test, value};
        }
        if (word.starts_with('!')) return {ParameterNamed(word.substr(1), place), Test::Equal};
        return {ParameterNamed(word, place), Test::Unequal};
    }

    size_t ParameterNamed(std::string_view name, const Reader& place) const {
        const auto found = _controller.FindParameter(name);
        if (!found) place.Fail(fmt::format("no parameter \"{}\"", name));
        return *found;
    }

    size_t StateNamed(std::string_view name, const Reader& place) const {
        for (size_t index = _firstState; index < _controller.States.size(); ++index) {
            if (_controller.States[index].Name == name) return index;
        }
        place.Fail(fmt::format("no state \"{}\"", name));
    }

    Controller& _controller;
    float _fade = DefaultFade;
    size_t _firstState = 0;  // Of the layer that is being read.
};

}  // namespace

bool AnimationController::Condition::Holds(std::span<const float> parameters) const {
    const float actual = parameters[Subject];
    switch (Comparison) {
        case Test::Equal: return actual == Value;
        case Test::Unequal: return actual != Value;
        case Test::Less: return actual < Value;
        case Test::Greater: return actual > Value;
        case Test::AtMost: return actual <= Value;
        case Test::AtLeast: return actual >= Value;
    }
    return false;
}

// A motion's weight falls from 1 at its own point to 0 at each other point. On a line that is plain interpolation.
std::array<float, Controller::MaxBlend> AnimationController::State::Blend(std::span<const float> parameters) const {
    std::array<float, MaxBlend> weights{1};
    if (Motions.size() < 2) return weights;
    const Vec2 point(parameters[BlendBy[0]], BlendBy.size() > 1 ? parameters[BlendBy[1]] : 0);
    float sum = 0;
    for (size_t index = 0; index < Motions.size(); ++index) {
        const Vec2 own = Motions[index].BlendPoint;
        float weight = 1;
        for (const Motion& other : Motions) {
            const Vec2 way = other.BlendPoint - own;
            if (way != Vec2(0)) weight = std::min(weight, 1 - glm::dot(point - own, way) / LengthSquared(way));
        }
        sum += weights[index] = std::max(weight, 0.0f);
    }
    for (float& weight : weights) weight /= sum;
    return weights;
}

std::optional<size_t> AnimationController::FindParameter(ParameterId id) const {
    const auto found = std::ranges::find(Parameters, id, &Parameter::Id);
    return found == Parameters.end() ? std::nullopt : std::optional<size_t>(found - Parameters.begin());
}

void AnimationController::ReadFrom(const Reader& in) {
    ControllerReader(*this).Read(in);
}

}  // namespace Platform
