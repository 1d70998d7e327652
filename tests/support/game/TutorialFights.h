#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/game/HeroStage.h"

namespace Game::Services {
class TutorialService;
}

namespace Testing {

/// The tutorial as the game composes it, seen from its battle stages: the profile's record of passed stages set as a
/// test needs it, and the world run with the tutorial's own rules choosing, running and completing the stages.
class TutorialFights {
public:
    explicit TutorialFights(HeroWorld& world);

    /// What a profile's load does for the tutorial: every stage re-armed, the passed stages read, then every stage
    /// hears that the profile has loaded.
    void Load(std::vector<std::string> passed);
    /// The world's frames; false when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 20);
    void RunSeconds(float seconds);

    Game::Services::TutorialService& Service() const { return _service; }
    /// The id of the stage that runs now; empty when none.
    const std::string& Running() const;
    bool Passed(std::string_view id) const;
    /// The text key of the text hint on screen; empty when none shows.
    std::string HintText() const;

private:
    HeroWorld& _world;
    Game::Services::TutorialService& _service;
};

}  // namespace Testing
