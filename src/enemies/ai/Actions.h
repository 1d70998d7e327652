#pragma once

#include <deque>
#include <optional>
#include <string>

#include "enemies/ai/AiBases.h"
#include "enemies/ai/AiMemory.h"
#include "frame/messages/Messengers.h"
#include "records/EnemyRecords.h"
#include "records/RangeFloat.h"
#include "units/contracts/UnitContracts.h"
#include "units/movers/IUnitMover.h"
#include "weapons/model/UnitWeaponModel.h"

namespace Platform {
class Animator;
class Navigation;
class RandomSource;
}  // namespace Platform
namespace Game::Services {
class ShelterPointService;
}
namespace Game::Weapons {
class UnitEquipment;
}
namespace Game {
class BattleUnits;
}

namespace Game::AiResearch {
class AiTimeWork;
}

// The steps that the states of a decision graph ask for: simple ones, happening at once, and those that go with a
// whole state. Missing inputs (no target, no weapon, no move target) make an action do nothing.

namespace Game::AiResearch::SimpleActions {

using TargetGetter = Property<Handle<IBattleUnit>>;
using WeaponGetter = Property<Handle<IUnitWeaponModel>>;

/// An action that keeps the current target.
class TargetingAction : public SimpleActionBase {
protected:
    explicit TargetingAction(const TargetGetter& targetGetter) {
        Subscriptions += targetGetter.Subscribe([this](const Handle<IBattleUnit>& target) { _target = target; });
    }
    Handle<IBattleUnit> _target;
};

/// Walks to the move target, at the unit's own speed or at a ratio drawn from the range at each call.
class WalkToTargetSimpleAction final : public SimpleActionBase {
public:
    WalkToTargetSimpleAction(Enemies::IUnitMover& mover, AiMemory& memory, std::optional<RangeFloat> patrolSpeedRatio,
                             RandomSource& random)
        : _unitMover(mover), _memory(memory), _patrolSpeedRatio(patrolSpeedRatio), _random(random) {}
    void Invoke() override;

private:
    Enemies::IUnitMover& _unitMover;
    AiMemory& _memory;
    std::optional<RangeFloat> _patrolSpeedRatio;
    RandomSource& _random;
};

/// A walkable point within the radius, away from the ground's edges; the unit's own place when none is found.
class ChoosePatrolPointSimpleAction final : public SimpleActionBase {
public:
    static constexpr float NavMeshEdgeTolerance = 1;
    static constexpr int SamplingTimesMax = 15;
    ChoosePatrolPointSimpleAction(AiMemory& memory, Enemies::IUnitMover& mover, float radius, Navigation& navigation,
                                  RandomSource& random)
        : _memory(memory), _mover(mover), _radius(radius), _navigation(navigation), _random(random) {}
    void Invoke() override;

private:
    AiMemory& _memory;
    Enemies::IUnitMover& _mover;
    float _radius;
    Navigation& _navigation;
    RandomSource& _random;
};

class AttackSimpleAction final : public TargetingAction {
public:
    AttackSimpleAction(const WeaponGetter& weaponGetter, const TargetGetter& targetGetter)
        : TargetingAction(targetGetter), _weaponGetter(weaponGetter) {}
    void Invoke() override;

private:
    const WeaponGetter& _weaponGetter;
};

/// Picks a point near the target over the walkable ground, by chance, into the enemy's memory.
class PointChoosingAction : public TargetingAction {
public:
    PointChoosingAction(AiMemory& memory, const TargetGetter& targetGetter, Enemies::IEnemy& owner,
                        Navigation& navigation, RandomSource& random)
        : TargetingAction(targetGetter), _aiMemory(memory), _owner(&owner), _navigation(navigation), _random(random) {}

protected:
    AiMemory& _aiMemory;
    Handle<Enemies::IEnemy> _owner;
    Navigation& _navigation;
    RandomSource& _random;
};

/// A point around the target, within the owner's weapon range, from which to start a rush.
class ChooseRamPointAroundTargetSimpleAction final : public PointChoosingAction {
public:
    using PointChoosingAction::PointChoosingAction;
    void Invoke() override;
};

/// A point to shoot from: in the weapon's range of the target, off to a side of the line to it.
class ChooseTargetNearPointSimpleAction final : public PointChoosingAction {
public:
    using PointChoosingAction::PointChoosingAction;
    void Invoke() override;
};

/// A point past the target on the line from the enemy through it.
class GetRushTargetPointSimpleAction final : public TargetingAction {
public:
    GetRushTargetPointSimpleAction(Enemies::IUnitMover& mover, const TargetGetter& targetGetter, Enemies::IEnemy& owner,
                                   AiMemory& memory, Navigation& navigation)
        : TargetingAction(targetGetter), _mover(mover), _owner(&owner), _aiMemory(memory), _navigation(navigation) {}
    void Invoke() override;

private:
    Enemies::IUnitMover& _mover;
    Handle<Enemies::IEnemy> _owner;
    AiMemory& _aiMemory;
    Navigation& _navigation;
};

/// Runs to the move target at the rush speed, whatever the unit's own speed.
class RushMoveSimpleAction final : public SimpleActionBase {
public:
    RushMoveSimpleAction(Enemies::IUnitMover& mover, Config::RamSettings ramSettings, Enemies::IEnemy& owner,
                         AiMemory& memory)
        : _unitMover(mover), _ramSettings(ramSettings), _owner(&owner), _memory(memory) {}
    void Invoke() override;

private:
    Enemies::IUnitMover& _unitMover;
    Config::RamSettings _ramSettings;
    Handle<Enemies::IEnemy> _owner;
    AiMemory& _memory;
};

/// The scout's retreat: a cover point out of the target's sight, or else a point straight away from it.
class ChooseShelterPointSimpleAction final : public TargetingAction {
public:
    static constexpr size_t LastSelectedPointsLimit = 4;
    ChooseShelterPointSimpleAction(AiMemory& memory, Enemies::IUnitMover& mover,
                                   Services::ShelterPointService* shelterPointService, const TargetGetter& targetGetter,
                                   Enemies::IEnemy& owner, const Config::ScoutSettings& scoutSettings,
                                   Navigation& navigation, const BattleUnits& battleUnits);
    void Invoke() override;

private:
    /// How far the target reaches: its weapon's range, or the hero's for a unit that carries none.
    float TargetWeaponRange(const IBattleUnit& target) const;

    AiMemory& _aiMemory;
    std::deque<const Object*> _lastSelectedPoints;
    Enemies::IUnitMover& _mover;
    Handle<Enemies::IEnemy> _owner;
    Config::ScoutSettings _scoutSettings;
    Services::ShelterPointService* _shelterPointService;
    Navigation& _navigation;
    const BattleUnits& _battleUnits;
};

/// Raises a notice on the unit's bus.
template <class Notice>
class NoticeSimpleAction final : public SimpleActionBase {
public:
    explicit NoticeSimpleAction(UnitMessenger& unitMessenger) : _unitMessenger(unitMessenger) {}
    void Invoke() override { _unitMessenger.RaiseEvent(Notice{}); }

private:
    UnitMessenger& _unitMessenger;
};

using EnableRushSimpleAction = NoticeSimpleAction<BattleUnit::RushEnabledEvent>;
using DisableRushSimpleAction = NoticeSimpleAction<BattleUnit::RushDisabledEvent>;
using SignalRushPreparing = NoticeSimpleAction<BattleUnit::RushPreparingEvent>;
using SpawnMinionsAction = NoticeSimpleAction<BattleUnit::DemandMinionsSpawnEvent>;

/// Puts an endless haste on the owner; refused while one of its id lasts.
class HastenSimpleAction final : public SimpleActionBase {
public:
    HastenSimpleAction(Enemies::IEnemy& owner, float hasteRatio, std::string effectId)
        : _owner(&owner), _hasteRatio(hasteRatio), _effectId(std::move(effectId)) {}
    void Invoke() override;

private:
    Handle<Enemies::IEnemy> _owner;
    float _hasteRatio;
    std::string _effectId;
};

class DoNotHasten final : public SimpleActionBase {
public:
    DoNotHasten(Enemies::IEnemy& owner, std::string hasteEffectId)
        : _owner(&owner), _hasteEffectId(std::move(hasteEffectId)) {}
    void Invoke() override;

private:
    Handle<Enemies::IEnemy> _owner;
    std::string _hasteEffectId;
};

/// Raises the earthquake and makes the AI wait while the worm hides.
class EarthQuakeSimpleAction final : public SimpleActionBase {
public:
    EarthQuakeSimpleAction(UnitMessenger& unitMessenger, AiTimeWork& aiTimeWork,
                           const Config::WormBossSettings& wormBossSettings)
        : _unitMessenger(unitMessenger), _aiTimeWork(aiTimeWork), _hidingTime(wormBossSettings.EarthQuakeHidingTime) {}
    void Invoke() override;

private:
    UnitMessenger& _unitMessenger;
    AiTimeWork& _aiTimeWork;
    float _hidingTime;
};

/// Sets the graph's "counter" to 0.
class ResetCounterSimpleAction final : public SimpleActionBase {
public:
    explicit ResetCounterSimpleAction(Animator& aiAnimator) : _aiAnimator(aiAnimator) {}
    void Invoke() override;

private:
    Animator& _aiAnimator;
};

/// Adds 1 to whatever the graph's "counter" holds.
class IncrementCounterSimpleAction final : public SimpleActionBase {
public:
    explicit IncrementCounterSimpleAction(Animator& aiAnimator) : _aiAnimator(aiAnimator) {}
    void Invoke() override;

private:
    Animator& _aiAnimator;
};

}  // namespace Game::AiResearch::SimpleActions

namespace Game::AiResearch::StateActions {

/// Counts the time left in an idle state down from the stay time; forgets it on leaving.
class NoteDownIdleTimeStateAction final : public StateActionBase {
public:
    NoteDownIdleTimeStateAction(AiMemory& memory, float stayTime) : _memory(memory), _stayTime(stayTime) {}
    void InvokeActionEnter() override { _memory.CurrentTimeInIdle.Set(_stayTime); }
    void Update(float dt) override;
    void InvokeActionExit() override { _memory.CurrentTimeInIdle.Set(std::nullopt); }

private:
    AiMemory& _memory;
    float _stayTime;
};

/// A multi-step action is under way from entry until the interval has run out.
class TimerStateAction final : public StateActionBase {
public:
    TimerStateAction(float timeInterval, AiMemory& memory) : _timeInterval(timeInterval), _memory(memory) {}
    void InvokeActionEnter() override;
    void Update(float dt) override;

private:
    float _timeInterval;
    AiMemory& _memory;
    float _timeRemains = 0;
};

/// A haste for as long as the state lasts.
class HasteEffectAction final : public StateActionBase {
public:
    HasteEffectAction(Enemies::IEnemy& owner, float value, std::string effectId)
        : _owner(&owner), _effectId(std::move(effectId)), _value(value) {}
    void InvokeActionEnter() override;
    void InvokeActionExit() override;

private:
    Handle<Enemies::IEnemy> _owner;
    std::string _effectId;
    float _value;
};

/// Keeps facing the current target while the state lasts.
class TrackRotateToPositionedStateAction final : public StateActionBase {
public:
    TrackRotateToPositionedStateAction(Enemies::IUnitMover& mover, const Property<Handle<IBattleUnit>>& targetGetter);
    void InvokeActionEnter() override { _unitMover.HoldInSight(_target.Get()); }
    void Update(float) override { _unitMover.HoldInSight(_target.Get()); }
    void InvokeActionExit() override { _unitMover.ClearSight(); }

private:
    Enemies::IUnitMover& _unitMover;
    Handle<IBattleUnit> _target;
};

}  // namespace Game::AiResearch::StateActions

namespace Game::AiResearch::ParametrisedActions {

/// Makes the unit's weapon of the given `WeaponType` current.
class SwitchWeaponParametrisedAction final : public ParametrisedActionBase {
public:
    explicit SwitchWeaponParametrisedAction(UnitEquipment& unitEquipment) : _unitEquipment(unitEquipment) {}
    void Invoke(std::span<const std::any> parameters) override;

private:
    UnitEquipment& _unitEquipment;
};

}  // namespace Game::AiResearch::ParametrisedActions
