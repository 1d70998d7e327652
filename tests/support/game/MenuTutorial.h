#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/tutorial/ITutorialProgress.h"
#include "platform/container/Scope.h"
#include "scenarios/tutorial/TutorialService.h"
#include "support/game/MenuWorld.h"

namespace Testing {

/// What the menu asks of the tutorial, answered by a tutorial's service once one is followed; until then every stage
/// counts as passed, as in a game that composes no tutorial.
class ForwardedProgress final : public Game::Services::ITutorialProgress {
public:
    void Follow(Game::Services::ITutorialProgress& target);
    bool IsTutorialPassed(const std::string& id) const override { return !_target || _target->IsTutorialPassed(id); }
    const Platform::Property<std::string>& TutorialRunning() const override {
        return _target ? _target->TutorialRunning() : _running;
    }
    const Platform::Stream<std::string>& OnTutorialFinished() const override { return _finished; }

private:
    Game::Services::ITutorialProgress* _target = nullptr;
    Platform::Property<std::string> _running;
    Platform::Stream<std::string> _finished;
    Platform::Subscription _relay;
};

/// Runs the first stage that may start, one at a time, and marks it passed when it ends.
class StageRunner final : public Platform::Ticker {
public:
    explicit StageRunner(Game::Services::TutorialService& service) : _service(service) {}

    void Tick() override;

    std::vector<std::string> Started;
    bool Paused = false;

private:
    Game::Services::TutorialService& _service;
    Platform::Subscription _run;
};

/// The menu's six tutorial stages over the real menu, in a scope of their own below the project's, played by a
/// player who taps only the centre of what the finger points at, the officer's bubble while he speaks, and the open
/// chest's own face.
class MenuTutorial {
public:
    /// The options of a menu that asks the tutorial's progress of a `ForwardedProgress`.
    static MenuWorld::Options Options(MenuWorld::Options options = {});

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
    StageRunner& Runner() { return Stages.Get<StageRunner>(); }
    /// How many times the finger has been shown.
    int Pointers() const { return _pointers; }

    Platform::Scope Stages;

private:
    MenuWorld& _world;
    Platform::Subscriptions _watching;
    Platform::Rect _pointedAt;
    int _pointers = 0;
    /// The pointer last tapped; a finger is tapped once.
    int _tapped = 0;
};

/// The battle stages that come before the second player level.
extern const std::vector<std::string> BattleStagesBeforeTheLevel;

}  // namespace Testing
