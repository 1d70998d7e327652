#pragma once

#include <string>
#include <string_view>

#include "platform/reactive/Stream.h"
#include "records/Namespaces.h"

namespace Game::Services {

/// What the screens may know of the tutorial: whether a stage has been passed, and each stage as it finishes.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;
    virtual bool IsTutorialPassed(std::string_view tutorialId) const = 0;
    /// The id of each stage that finishes.
    virtual const Stream<std::string>& OnTutorialFinished() const = 0;
};

/// The answer while the game has no tutorial: every stage is passed and none is left to finish.
class TutorialsPassed final : public ITutorialService {
public:
    bool IsTutorialPassed(std::string_view) const override { return true; }
    const Stream<std::string>& OnTutorialFinished() const override { return _finished; }

private:
    Stream<std::string> _finished;
};

}  // namespace Game::Services
