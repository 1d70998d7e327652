/*
 * Loads a decision graph and refuses one that its own modules cannot serve. ReadFrom creates the
 * modules, lets them declare their vocabulary, writes the declared parameters into a copy of the
 * JSON and has an AnimationController read that copy. CheckActions then compares the action kinds
 * that the states ask for with the same vocabulary, so a missing binding shows at load and not as
 * a warning during play.
 */
#include "enemies/ai/AiGraph.h"

#include <algorithm>

#include <fmt/format.h>

#include "enemies/ai/StateBehaviours.h"
#include "platform/assets/Codec.h"
#include "platform/assets/Reader.h"

namespace Game::AiResearch {
namespace {

// Fails on the entry itself, so the error points at the exact kind: with only WalkTarget and
// AttackTarget bound, a list holding RushMove fails at RushMove.
template <class Kind>
void RequireBound(const Reader& list, const std::vector<Kind>& bound) {
    for (size_t index = 0; index < list.ArraySize(); ++index) {
        const Reader entry = list.At(index);
        Kind kind{};
        entry.Read(kind);
        if (std::ranges::find(bound, kind) == bound.end()) entry.Fail("no module of this graph binds this action");
    }
}

/// Each behaviour of each state asks only for what the modules bind.
void CheckActions(const Reader& states, const AiVocabulary& vocabulary) {
    for (size_t state = 0; state < states.ObjectSize(); ++state) {
        const Reader behaviours = states.At(state);
        if (!behaviours.Has("behaviours")) continue;
        const Reader list = behaviours.At("behaviours");
        for (size_t index = 0; index < list.ArraySize(); ++index) {
            const Reader behaviour = list.At(index);
            // A behaviour is written either as a bare type name or as an object with a "type"
            // member.
            const std::string type = behaviour.Value().IsText() ? behaviour.Text() : behaviour.At("type").Text();
            if (type == "SimpleActionsBehaviour") {
                for (const char* key : {"ActionsEnter", "ActionsUpdate", "ActionsExit"}) {
                    if (behaviour.Has(key)) RequireBound(behaviour.At(key), vocabulary.Simple);
                }
            } else if (type == "StateActionsBehaviour" && behaviour.Has("Actions")) {
                RequireBound(behaviour.At("Actions"), vocabulary.State);
            } else if (type == "ChooseBossWeapon" &&
                       std::ranges::find(vocabulary.Special,
                                         ParametrisedActions::ParametrisedActionType::SwitchWeapon) ==
                           vocabulary.Special.end()) {
                // This behaviour lists no kinds in the file, so its need for SwitchWeapon is
                // derived from its type alone.
                behaviour.Fail("no module of this graph switches weapons");
            }
        }
    }
}

}  // namespace

void AiGraph::ReadFrom(const Reader& in) {
    if (!in.Has("modules")) in.Fail("names no modules");
    // Refused because the block built below would silently replace anything written here.
    if (in.Has("parameters")) in.At("parameters").Fail("the modules bring the parameters");
    in.At("modules").Read(Modules);
    for (const auto& module : Modules) module->Declare(Vocabulary);

    // Edited as a copy, so the source document stays as it was; "modules" is taken out because it
    // belongs to this reader and not to the animation controller.
    Json machine = in.Value();
    machine.Remove("modules");
    Json& parameters = machine.Set("parameters", Json::Object());
    for (const auto& parameter : Vocabulary.Parameters) {
        const std::string name(parameter.ParameterName);
        const std::string kind = EnumName(parameter.ParameterType);
        // Modules may share a parameter if they agree on its kind: two that both declare "counter"
        // with one kind yield a single entry, while differing kinds fail the load.
        if (const Json* earlier = parameters.Find(name)) {
            if (earlier->Text() != kind) in.At("modules").Fail(fmt::format("two modules give \"{}\" two kinds", name));
            continue;
        }
        parameters.Set(name, kind);
    }
    // Made only after the parameters are filled in, and given the source's context.
    const Reader graph(machine, in.Context());
    Machine = std::make_shared<AnimationController>();
    Machine->ReadFrom(graph);
    if (Machine->Layers.size() != 1) in.Fail("a decision graph has one layer");
    if (graph.Has("states")) CheckActions(graph.At("states"), Vocabulary);
}

}  // namespace Game::AiResearch
