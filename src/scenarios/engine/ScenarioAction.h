#pragma once

#include <memory>
#include <string>

#include "platform/reactive/Routine.h"
#include "scenarios/engine/SavedParameters.h"

namespace Game::Scenarios {

/// Holds the store that the running sequence hands in.
class IContainerHandler {
public:
    virtual ~IContainerHandler() = default;
    virtual const std::shared_ptr<SavedParameters>& GetSavedParameters() const = 0;
    virtual void SetSavedParameters(std::shared_ptr<SavedParameters> parameters) = 0;
};

/// One step of a script. Its routine lasts at least one frame: it ends one frame after its work is done, so the next
/// step begins in the frame in which this one ends.
class IScenarioAction : public IContainerHandler {
public:
    /// For the log.
    virtual std::string Id() const = 0;
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
    /// A new run of the step; its routine must not outlive the step.
    virtual ::Platform::Routine GetAction() = 0;
    /// Armed again: waits listen anew, counters and flags are back at their start.
    virtual void Reset() = 0;
    /// Finishes at its next resume without its effect, until the next reset or disposal.
    virtual void Skip() = 0;
    /// Lets go of its subscriptions.
    virtual void Dispose() = 0;
};

/// What every step but the sequence shares.
class ScenarioActionBase : public IScenarioAction {
public:
    std::string Id() const override { return _id; }
    bool Active() const override { return _active; }
    void SetActive(bool active) override { _active = active; }
    ::Platform::Routine GetAction() override;
    /// Also inactive again: an interrupted step does not count as running until it is reached anew.
    void Reset() override {
        _skipping = false;
        _active = false;
    }
    void Skip() override { _skipping = true; }
    void Dispose() override { _skipping = false; }

    const std::shared_ptr<SavedParameters>& GetSavedParameters() const override { return _savedParameters; }
    void SetSavedParameters(std::shared_ptr<SavedParameters> parameters) override {
        _savedParameters = std::move(parameters);
    }

protected:
    explicit ScenarioActionBase(std::string id) : _id(std::move(id)) {}

    bool Skipping() const { return _skipping; }

private:
    std::shared_ptr<SavedParameters> _savedParameters;
    std::string _id;
    bool _active = false;
    bool _skipping = false;
};

}  // namespace Game::Scenarios
