#include "support/game/MenuTutorial.h"

#include "frame/GameConstants.h"
#include "frame/messages/GameMessages.h"
#include "platform/scene/Object.h"
#include "records/PlayerData.h"
#include "scenarios/tutorial/TutorialMenuStages.h"
#include "ui/chests/ChestViews.h"
#include "ui/tutorial/TutorialHints.h"

namespace Testing {

using namespace Game;
using namespace Game::Scenarios::Tutorial;

const std::vector<std::string> BattleStagesBeforeTheLevel = {"TutorialFirstFight", "TutorialHeroUpgrade",
                                                             "TutorialFightWeaponReload", "TutorialFightAbilityFill",
                                                             "TutorialFightAbilityUse"};

void ForwardedProgress::Follow(ITutorialProgress& target) {
    _target = &target;
    _relay = target.OnTutorialFinished().Subscribe([this](const std::string& id) { _finished.Emit(id); });
}

void StageRunner::Tick() {
    if (Paused || !_service.CanStartScenarios()) return;
    if (!_service.ActiveTutorial()) _service.InitActiveTutorial();
    ITutorialScenario* active = _service.ActiveTutorial();
    if (!active || active->IsRunning()) return;
    Started.push_back(active->Id());
    _run = active->Run([this, active] {
        if (_service.ActiveTutorial() != active) return;
        _service.SetActiveTutorialPassed();
        active->Dispose();
        _service.ClearActiveTutorial();
    });
}

MenuWorld::Options MenuTutorial::Options(MenuWorld::Options options) {
    options.Bind = [bind = std::move(options.Bind)](Scope& scope) {
        scope.Add<ForwardedProgress>().As<ITutorialProgress>();
        if (bind) bind(scope);
    };
    return options;
}

MenuTutorial::MenuTutorial(MenuWorld& world) : Stages(world.GetScheduler(), &world.ProjectScope()), _world(world) {
    Stages.Add<TutorialContext>();
    Stages.Add<TutorialHeroUpgrade>().As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
    Stages.Add<TutorialPlayerLevelUp>().As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
    Stages.Add<TutorialOpenChest>().As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
    Stages.Add<TutorialWeaponUpgrade>().As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
    Stages.Add<TutorialNewHeroSelect>().As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
    Stages.Add<TutorialNewWeaponAssign>().As<ITutorialScenario, IPlayerDataLoadCompleteHandler>();
    Stages.Add<TutorialScenariosProvider>();
    Stages.Add<TutorialService>().Eager();
    Stages.Add<StageRunner>();
    Stages.Start();
    _watching += world.Get<GameMessenger>().Subscribe<TutorialShowFingerOnRectRequest>(
        [this](const TutorialShowFingerOnRectRequest& request) {
            _pointedAt = request.ScreenRect;
            ++_pointers;
        });
}

void MenuTutorial::Begin(std::vector<std::string> passed) {
    _world.Get<ForwardedProgress>().Follow(Service());
    PlayerData data;
    data.TutorialPassed = std::move(passed);
    Service().LoadPlayerData(data);
    for (IPlayerDataLoadCompleteHandler* stage : Stages.GetAll<IPlayerDataLoadCompleteHandler>())
        stage->OnPlayerDataLoaded();
    _world.Go(GameConstants::MenuSceneName);
}

bool MenuTutorial::Play(const std::string& stage, float seconds) {
    return PlayUntil([&] { return Service().IsTutorialPassed(stage); }, seconds);
}

bool MenuTutorial::PlayUntil(const std::function<bool()>& done, float seconds) {
    for (float played = 0; played < seconds; played += 0.1f) {
        if (done()) return true;
        if (auto* speech = Shown<TutorialBigSpeechView>()) {
            _world.RunSeconds(0.4f);
            _world.Tap(*speech->GetObject().FindNamed("Bubble"));
        } else if (_pointers > _tapped && Shown<TutorialFingerArrowView>()) {
            // Popups take a third of a second to open; touches pass once the finger has settled.
            _world.RunSeconds(0.4f);
            _tapped = _pointers;
            TapAt(_world, _pointedAt.Center());
        } else if (auto* chest = Shown<ChestOpenView>()) {
            _world.RunSeconds(0.6f);
            _world.Tap(*chest->GetObject().FindNamed("Next"));
        }
        _world.RunSeconds(0.1f);
    }
    return done();
}

}  // namespace Testing
