#pragma once

#include "platform/container/Scope.h"
#include "platform/scene/Object.h"

namespace Game {

/// Gives objects made during a battle the battle's services. Pools run it on each copy they make, so a pooled
/// shot, strike or enemy is injected once, however often it is reused.
class BattleObjectInjector {
public:
    explicit BattleObjectInjector(Scope& container) : _container(container) {}
    BattleObjectInjector(const BattleObjectInjector&) = delete;

    /// Runs the object's installers and the `Construct` of it and all below it, where that has not happened yet.
    void Inject(Object& object) { object.Inject(_container); }

    Scope& Container() const { return _container; }

private:
    Scope& _container;
};

}  // namespace Game
