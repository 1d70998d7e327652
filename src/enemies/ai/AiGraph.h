#pragma once

#include <memory>
#include <vector>

#include "enemies/ai/AiModules.h"
#include "platform/animation/AnimationController.h"

namespace Game::AiResearch {

/// An enemy kind's decisions, a file under `assets/ai`: the modules that its AI is made of, and the states and
/// transitions of the graph that reads their parameters and asks for their actions. The parameters come from the
/// modules; a graph that names a parameter or an action kind that none of its modules provides does not load.
struct AiGraph {
    static constexpr std::string_view AssetFolder = "ai";

    std::vector<std::unique_ptr<AiModules::AiModule>> Modules;
    std::shared_ptr<AnimationController> Machine;
    AiVocabulary Vocabulary;

    void ReadFrom(const Reader& in);
};

}  // namespace Game::AiResearch
