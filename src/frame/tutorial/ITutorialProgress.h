#pragma once

#include <string>

#include "platform/reactive/Property.h"
#include "platform/reactive/Stream.h"
#include "records/Namespaces.h"

namespace Game::Services {

/// What the interface may ask of the tutorial's progress: which stages are passed, which runs now, which finish.
class ITutorialProgress {
public:
    virtual ~ITutorialProgress() = default;
    /// A stage is known by its class's name.
    virtual bool IsTutorialPassed(const std::string& id) const = 0;
    /// The running stage's id; empty when none.
    virtual const Property<std::string>& TutorialRunning() const = 0;
    /// The id of each stage whose run completes.
    virtual const Stream<std::string>& OnTutorialFinished() const = 0;
};

}  // namespace Game::Services
