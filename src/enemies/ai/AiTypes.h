#pragma once

namespace Platform {
class TypeTable;
}

namespace Game::AiResearch {

/// Lets enemy templates, decision graphs and levels name the AI's components, modules and state behaviours.
void AddAiTypes(Platform::TypeTable& types);

}  // namespace Game::AiResearch
