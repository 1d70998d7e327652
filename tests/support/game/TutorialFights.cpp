#include "support/game/TutorialFights.h"

#include "records/PlayerData.h"
#include "scenarios/tutorial/TutorialFightStages.h"
#include "scenarios/tutorial/TutorialService.h"
#include "ui/tutorial/TutorialHints.h"

namespace Testing {

using namespace Game::Scenarios::Tutorial;
using Game::Services::TutorialService;

TutorialFights::TutorialFights(HeroWorld& world)
    : _world(world),
      _composed(world.GetScheduler(), &world.ProjectScope()),
      _stages(Compose(_composed)),
      _service(_stages.Get<TutorialService>()) {}

TutorialFights::~TutorialFights() {
    _run.End();
}

Platform::Scope& TutorialFights::Compose(Platform::Scope& scope) {
    scope.Add<TutorialContext>();
    scope.Add<TutorialFirstFight>().As<ITutorialScenario, Game::IPlayerDataLoadCompleteHandler>();
    scope.Add<TutorialFightWeaponReload>().As<ITutorialScenario, Game::IPlayerDataLoadCompleteHandler>();
    scope.Add<TutorialFightAbilityFill>().As<ITutorialScenario, Game::IPlayerDataLoadCompleteHandler>();
    scope.Add<TutorialFightAbilityUse>().As<ITutorialScenario, Game::IPlayerDataLoadCompleteHandler>();
    scope.Add<TutorialScenariosProvider>();
    scope.Add<TutorialService>().Eager();
    scope.Start();
    return scope;
}

void TutorialFights::Load(std::vector<std::string> passed) {
    Game::PlayerData data;
    data.TutorialPassed = std::move(passed);
    _service.LoadPlayerData(data);
    for (Game::IPlayerDataLoadCompleteHandler* stage : _stages.GetAll<Game::IPlayerDataLoadCompleteHandler>())
        stage->OnPlayerDataLoaded();
}

void TutorialFights::Pump() {
    if (_service.ActiveTutorial()) return;
    _service.InitActiveTutorial();
    ITutorialScenario* stage = _service.ActiveTutorial();
    if (!stage) return;
    _run = stage->Run([this, stage] {
        _service.SetActiveTutorialPassed();
        stage->SetPassed(true);
        stage->SetRunning(false);
        _service.ClearActiveTutorial();
    });
}

bool TutorialFights::RunUntil(const std::function<bool()>& condition, float seconds) {
    return _world.RunUntil(
        [&] {
            Pump();
            return condition();
        },
        seconds);
}

void TutorialFights::RunSeconds(float seconds) {
    RunUntil([] { return false; }, seconds);
}

const std::string& TutorialFights::Running() const {
    return _service.TutorialRunning().Value();
}

bool TutorialFights::Passed(std::string_view id) const {
    return _service.IsTutorialPassed(std::string(id));
}

std::string TutorialFights::HintText() const {
    auto* hint = _world.Find<Game::UI::Views::TutorialTextHintView>();
    return hint ? hint->Data().Body : std::string();
}

}  // namespace Testing
