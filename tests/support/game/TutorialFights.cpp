/*
 * Gives a test short calls onto the world and onto the tutorial service, which is fetched once
 * from the project scope and kept by reference, so the world must outlive this object.
 */
#include "support/game/TutorialFights.h"

#include "scenarios/tutorial/TutorialService.h"
#include "support/game/PassedTutorial.h"
#include "ui/tutorial/TutorialHints.h"

namespace Testing {

using Game::Services::TutorialService;

TutorialFights::TutorialFights(HeroWorld& world)
    : _world(world), _service(world.ProjectScope().Get<TutorialService>()) {}

void TutorialFights::Load(std::vector<std::string> passed) {
    LoadTutorial(_world.ProjectScope(), std::move(passed));
}

bool TutorialFights::RunUntil(const std::function<bool()>& condition, float seconds) {
    return _world.RunUntil(condition, seconds);
}

void TutorialFights::RunSeconds(float seconds) {
    _world.RunSeconds(seconds);
}

// Hands out a reference to the service's own value, so copy it to compare stages across frames.
const std::string& TutorialFights::Running() const {
    return _service.TutorialRunning().Value();
}

bool TutorialFights::Passed(std::string_view id) const {
    return _service.IsTutorialPassed(std::string(id));
}

// The view is looked up afresh on each call.
std::string TutorialFights::HintText() const {
    auto* hint = _world.Find<Game::UI::Views::TutorialTextHintView>();
    return hint ? hint->Data().Body : std::string();
}

}  // namespace Testing
