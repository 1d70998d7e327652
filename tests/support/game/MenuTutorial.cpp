/*
 * Plays the menu's tutorial as a player would, by tapping whatever is on the screen. The
 * constructor's subscriptions record started stages and the latest rectangle pointed at, and
 * PlayUntil reads that record between short runs of the world. Begin loads the passed stages and
 * enters the menu before any playing.
 */
#include "support/game/MenuTutorial.h"

#include "frame/GameConstants.h"
#include "frame/messages/GameMessages.h"
#include "meta/config/DebugSettings.h"
#include "platform/scene/Object.h"
#include "support/game/PassedTutorial.h"
#include "ui/chests/ChestViews.h"
#include "ui/items/ItemViews.h"
#include "ui/tutorial/TutorialHints.h"

namespace Testing {

using namespace Game;
using namespace Game::Scenarios::Tutorial;

const std::vector<std::string> BattleStagesBeforeTheLevel = {"TutorialFirstFight", "TutorialHeroUpgrade",
                                                             "TutorialFightWeaponReload", "TutorialFightAbilityFill",
                                                             "TutorialFightAbilityUse"};

MenuTutorial::MenuTutorial(MenuWorld& world) : Stages(world.ProjectScope()), _world(world) {
    auto& messenger = world.Get<GameMessenger>();
    _watching += messenger.Subscribe<TutorialStageStartedEvent>(
        [this](const TutorialStageStartedEvent& event) { _started.push_back(event.StageId); });
    _watching +=
        messenger.Subscribe<TutorialShowFingerOnRectRequest>([this](const TutorialShowFingerOnRectRequest& request) {
            _pointedAt = request.ScreenRect;
            ++_pointers;
        });
}

void MenuTutorial::Hold(bool held) {
    _world.Get<Settings::DebugSettings>().IgnoreTutors = held;
}

void MenuTutorial::Begin(std::vector<std::string> passed) {
    LoadTutorial(Stages, std::move(passed));
    _world.Go(GameConstants::MenuSceneName);
}

bool MenuTutorial::Play(const std::string& stage, float seconds) {
    return PlayUntil([&] { return Service().IsTutorialPassed(stage); }, seconds);
}

bool MenuTutorial::PlayUntil(const std::function<bool()>& done, float seconds) {
    float idle = 0;
    // Only the 0.1 at the end of each turn counts against the limit, not the waits before taps.
    // With a limit of 1 and a speech on every turn, about ten turns run 0.5 seconds each, some 5
    // seconds of game time.
    for (float played = 0; played < seconds; played += 0.1f) {
        if (done()) return true;
        if (auto* speech = Shown<TutorialBigSpeechView>()) {
            _world.RunSeconds(0.4f);
            _world.Tap(*speech->GetObject().FindNamed("Bubble"));
        } else if (_pointers > _tapped && Shown<TutorialFingerArrowView>()) {
            // Popups take a third of a second to open; touches pass once the finger has settled.
            _world.RunSeconds(0.4f);
            // Taken after the wait, so requests raised during it count as answered too, and one
            // tap goes to the newest rectangle. Without this the same pointer would be tapped
            // again every turn.
            _tapped = _pointers;
            TapAt(_world, _pointedAt.Center());
        } else if (auto* chest = Shown<ChestOpenView>()) {
            _world.RunSeconds(0.6f);
            _world.Tap(*chest->GetObject().FindNamed("Next"));
        } else if (auto* details = Shown<ItemInfoPopupView>(); details && (idle += 0.1f) > 2) {
            // Left open by a lesson that has ended, the weapon's details are closed as the player would.
            idle = 0;
            _world.Tap(*details->GetObject().FindNamed("Close"));
        }
        _world.RunSeconds(0.1f);
    }
    // Catches a condition that came true during the last turn.
    return done();
}

}  // namespace Testing
