#pragma once

#include <functional>
#include <string>

#include "platform/core/Handle.h"
#include "records/Namespaces.h"

namespace Game {
class IBattleUnit;
}

namespace Game::BattleUnit::Effects {

class UnitEffectController;

/// Something that changes one unit for a while. Its user makes it and hands it to the unit's `AddEffect`.
class UnitEffectBase {
public:
    explicit UnitEffectBase(std::string id) : _id(std::move(id)) {}
    virtual ~UnitEffectBase() = default;
    UnitEffectBase(const UnitEffectBase&) = delete;

    /// Its identity for stacking, cancelling and queries.
    const std::string& Id() const { return _id; }
    /// The unit it acts on; empty once that has gone.
    IBattleUnit* Unit() const { return _unit.Get(); }
    /// Only once the effect has been added.
    UnitEffectController& Controller() const { return *_controller; }
    bool IsAdded() const { return _controller != nullptr; }

    void Init(UnitEffectController& controller, Handle<IBattleUnit> unit) {
        _controller = &controller;
        _unit = std::move(unit);
    }
    /// False refuses the effect, which must then have changed nothing.
    virtual bool Apply() { return true; }

private:
    std::string _id;
    Handle<IBattleUnit> _unit;
    UnitEffectController* _controller = nullptr;
};

/// An effect that the controller keeps until its time is up; one with a negative duration is eternal.
class LongingUnitEffect : public UnitEffectBase {
public:
    LongingUnitEffect(std::string id, float duration, std::function<void()> onComplete = {})
        : UnitEffectBase(std::move(id)), _duration(duration), _onComplete(std::move(onComplete)) {}

    bool Eternal() const { return _duration < 0; }
    /// Seconds of game time left; the largest float when eternal, the whole duration until it is added.
    float TimeRemains() const;
    bool IsCompleted() const { return _completed; }

protected:
    /// Runs the completion action; an effect's own completion calls this first, then undoes its change.
    virtual void OnCompleted() {
        if (_onComplete) _onComplete();
    }

private:
    friend UnitEffectController;

    float _duration;
    double _stopTime = 0;
    std::function<void()> _onComplete;
    bool _completed = false;
};

}  // namespace Game::BattleUnit::Effects
