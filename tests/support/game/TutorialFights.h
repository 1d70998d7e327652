#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/container/Scope.h"
#include "platform/reactive/Subscription.h"
#include "support/game/HeroStage.h"

namespace Game::Services {
class TutorialService;
}

namespace Testing {

/// The tutorial's four battle stages, bound in their order with the tutorial's service in a scope below the
/// project's, and what the tutorial's run rule does with them: whenever none runs, the first that may start is run,
/// and it is marked passed when its last step has ended.
class TutorialFights {
public:
    explicit TutorialFights(HeroWorld& world);
    ~TutorialFights();

    /// What the profile's load does: the passed stages are read, then every stage hears that the profile has loaded.
    void Load(std::vector<std::string> passed);
    /// The run rule, once.
    void Pump();
    /// The world's frames with the run rule in each; false when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 20);
    void RunSeconds(float seconds);

    Game::Services::TutorialService& Service() const { return _service; }
    /// The id of the stage that runs now; empty when none.
    const std::string& Running() const;
    bool Passed(std::string_view id) const;
    /// The text key of the text hint on screen; empty when none shows.
    std::string HintText() const;

private:
    static Platform::Scope& Compose(Platform::Scope& scope);

    HeroWorld& _world;
    Platform::Scope _composed;
    Platform::Scope& _stages;
    Game::Services::TutorialService& _service;
    Platform::Subscription _run;
};

}  // namespace Testing
