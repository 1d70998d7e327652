#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/container/Scope.h"
#include "scenarios/tutorial/TutorialService.h"
#include "support/game/MenuWorld.h"

namespace Testing {

/// The menu's six tutorial stages as the game composes them, over the real menu, played by a player who taps only
/// the centre of what the finger points at, the officer's bubble while he speaks, the open chest's own face, and the
/// close button of the weapon's details when a lesson has left them open.
class MenuTutorial {
public:
    explicit MenuTutorial(MenuWorld& world);

    /// The profile has loaded with these stages passed; the menu comes up again to ask the tutorial anew.
    void Begin(std::vector<std::string> passed);
    /// Plays until the stage has passed; false when it has not within the time.
    bool Play(const std::string& stage, float seconds = 60);
    bool PlayUntil(const std::function<bool()>& done, float seconds = 60);

    template <class View>
    View* Shown() {
        for (View* view : _world.FindAll<View>()) {
            if (view->GetObject().IsActive()) return view;
        }
        return nullptr;
    }

    Game::Services::TutorialService& Service() { return Stages.Get<Game::Services::TutorialService>(); }
    /// The stages that have started, in order.
    const std::vector<std::string>& Started() const { return _started; }
    /// Keeps the tutorial from starting a stage, as the developer's switch that sets it aside does.
    void Hold(bool held);
    /// How many times the finger has been shown.
    int Pointers() const { return _pointers; }

    /// The project's scope, where the stages are bound.
    Platform::Scope& Stages;

private:
    MenuWorld& _world;
    Platform::Subscriptions _watching;
    std::vector<std::string> _started;
    Platform::Rect _pointedAt;
    int _pointers = 0;
    /// The pointer last tapped; a finger is tapped once.
    int _tapped = 0;
};

/// The battle stages that come before the second player level.
extern const std::vector<std::string> BattleStagesBeforeTheLevel;

}  // namespace Testing
