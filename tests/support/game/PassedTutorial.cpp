/*
 * Puts the tutorial of a test's game into a chosen state through the services and settings that
 * govern it: everything passed, switched off, or loaded with a given list of stages.
 */
#include "support/game/PassedTutorial.h"

#include "frame/lifecycle/Lifecycle.h"
#include "meta/player/MissionService.h"
#include "platform/assets/Assets.h"
#include "platform/container/Scope.h"
#include "platform/scene/World.h"
#include "records/PlayerData.h"
#include "scenarios/tutorial/TutorialService.h"

namespace Testing {

using Game::Scenarios::Tutorial::ITutorialScenario;
using Game::Services::TutorialService;

void PassTutorial(Platform::Scope& project) {
    auto& tutorial = project.Get<TutorialService>();
    for (ITutorialScenario* stage : tutorial.Scenarios()) {
        tutorial.SetTutorialPassed(stage->Id());
        // The service takes the pass by id and the stage holds a flag of its own, so both are
        // written.
        stage->SetPassed(true);
    }
    auto& missions = project.Get<Game::Services::Common::MissionService>();
    for (const char* training : {"Level_Tutorial_01", "Level_Tutorial_02"}) {
        // A training mission already passed keeps the result it has.
        if (!missions.IsMissionPassed(training)) missions.SetMissionPassed(training, 3, false);
    }
    missions.InitMissionsData();
}

void SetTutorialAside(Platform::World& world) {
    world.GetAssets().Provide("settings/DebugSettings.json", R"({"IgnoreTutors": true})");
}

void LoadTutorial(Platform::Scope& project, std::vector<std::string> passed) {
    auto& tutorial = project.Get<TutorialService>();
    tutorial.ClearActiveTutorial();
    for (ITutorialScenario* stage : tutorial.Scenarios()) stage->Reset();
    Game::PlayerData data;
    data.TutorialPassed = std::move(passed);
    tutorial.LoadPlayerData(data);
    for (ITutorialScenario* stage : tutorial.Scenarios()) {
        // A second loop, so that no stage hears of the load before the data is read; a stage
        // without this handler casts to null and is skipped.
        if (auto* loaded = dynamic_cast<Game::IPlayerDataLoadCompleteHandler*>(stage)) loaded->OnPlayerDataLoaded();
    }
}

}  // namespace Testing
