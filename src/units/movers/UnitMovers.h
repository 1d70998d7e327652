#pragma once

#include <memory>

#include "frame/animation/WalkAnimator.h"
#include "frame/messages/Messengers.h"
#include "platform/container/Participants.h"
#include "platform/reactive/Routine.h"
#include "records/EnemySettings.h"
#include "units/contracts/UnitContracts.h"
#include "units/contracts/UnitEvents.h"
#include "units/movers/IUnitMover.h"

namespace Platform {
class NavigationAgent;
class Scheduler;
}  // namespace Platform
namespace Game::BattleUnit {
class IUnitParametersRead;
}

namespace Game::Enemies {

/// The reactive settings of an enemy's current spawn; empty between spawns.
using EnemySettingsValue = Property<std::shared_ptr<const Settings::EnemySettings>>;

/// Spins a body about the world's up axis and turns it toward things, at the unit's aiming turn speed. Both movers
/// share it.
class BodyTurner {
public:
    BodyTurner(Scheduler& scheduler, Object& body) : _scheduler(scheduler), _body(&body) {}

    Object* Body() const { return _body.Get(); }
    bool IsSpinning() const { return _isSpinning; }
    IPositioned* SightTarget() const { return _sightTarget.Get(); }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }

    void HoldInSight(IPositioned* sightTarget);
    void ClearSight();
    void RotateDirection(float angle, float time);
    /// Turns toward the direction by at most this frame's share of the turn speed.
    void TurnToward(Vec3 direction);

private:
    Routine Spin(float angle, float time);

    Scheduler& _scheduler;
    Handle<Object> _body;
    float _angularSpeed = 0;
    bool _isSpinning = false;
    Handle<IPositioned> _sightTarget;
    Subscription _spinRoutineHandler;
};

/// Walks a unit over the navigation mesh with its agent and turns its body itself: toward what it holds in sight, else
/// along its way. Active from construction; from the unit's death until its next spawn has appeared, it ignores walk
/// orders.
class NavmeshAgentUnitMover final : public IUnitMover, public View::IMoveSpeedInfo, public Ticker {
public:
    static constexpr float PATH_REFRESH_TIME = 0.15f;
    static constexpr int NORMAL_OBSTACLE_FOR_OTHERS = 50;
    static constexpr int HARD_OBSTACLE_FOR_OTHERS = 10;

    /// `needToDisableNavMeshAgent`: switch the agent off whenever the unit stops, so that it stands as an obstacle
    /// no more. Without a body of its own the unit's object is its body; without settings it walks.
    NavmeshAgentUnitMover(const BattleUnit::IUnitParametersRead& unitParameters, UnitMessenger& unitMessenger,
                          NavigationAgent& navMeshAgent, Object& transform, Scheduler& scheduler,
                          bool needToDisableNavMeshAgent, MoverBody body, const EnemySettingsValue* settings);
    NavmeshAgentUnitMover(const NavmeshAgentUnitMover&) = delete;
    ~NavmeshAgentUnitMover() override;

    Vec3 Position() const override;
    Vec3 Forward() const override;
    Vec3 Velocity() const override;
    const Property<bool>& IsMoving() const override { return _isMoving; }
    AreaSet AreaMask() const override;
    float MaxSpeed() const override { return _maxSpeed; }
    void MoveTo(Vec3 targetPosition, float temporarySpeedRatio = 1) override;
    void TeleportTo(Vec3 targetPosition) override;
    void HoldInSight(IPositioned* sightTarget) override;
    void Pursue(IPositioned* pursueTarget) override;
    void ClearSight() override;
    void RotateDirection(float angle, float time) override;
    void Stop() override;
    bool CanGetTo(Vec3 point) const override;
    void Tick() override;

    bool IsActive() const { return _active; }
    bool AgentIsOn() const;

private:
    void EndPursuit();
    void SwitchAgent(bool on);
    void OnKnockBack(const BattleUnit::OwnerTakesDamageEvent& hit);
    void OnDeath();
    void OnRushEnabled();
    void OnRushDisabled();
    void OnSpawnCompleted();

    Property<bool> _isMoving{false};
    Handle<NavigationAgent> _navMeshAgent;
    float _normalAcceleration;
    BodyTurner _turner;
    bool _active = true;
    Handle<IPositioned> _pursueTarget;
    Subscription _pursueRenewalRoutine;
    bool _needToDisableNavMeshAgent;
    mutable Vec3 _lastKnownPosition{0};
    float _maxSpeed = 0;
    Scheduler& _scheduler;
    Subscriptions _subscriptions;
};

/// The mover of a unit that never walks: it only turns, toward what it holds in sight, and moves only when it is put
/// somewhere else at once. Inactive until the unit's first spawn and again from its death.
class StaticUnitMover final : public IUnitMover, public View::IMoveSpeedInfo, public Ticker {
public:
    StaticUnitMover(const BattleUnit::IUnitParametersRead& unitParameters, Object& transform,
                    UnitMessenger& unitMessenger, Scheduler& scheduler, MoverBody body);
    StaticUnitMover(const StaticUnitMover&) = delete;

    Vec3 Position() const override;
    Vec3 Forward() const override;
    Vec3 Velocity() const override { return Vec3(0); }
    const Property<bool>& IsMoving() const override { return _isMoving; }
    AreaSet AreaMask() const override { return AllAreas; }
    float MaxSpeed() const override { return 0; }
    void MoveTo(Vec3, float = 1) override {}
    void TeleportTo(Vec3 targetPosition) override;
    void HoldInSight(IPositioned* sightTarget) override;
    void Pursue(IPositioned*) override {}
    void ClearSight() override { _turner.ClearSight(); }
    void RotateDirection(float angle, float time) override { _turner.RotateDirection(angle, time); }
    void Stop() override {}
    bool CanGetTo(Vec3) const override { return false; }
    void Tick() override;

private:
    BodyTurner _turner;
    Handle<Object> _unit;
    Property<bool> _isMoving{false};
    bool _active = false;
    Subscriptions _subscriptions;
};

}  // namespace Game::Enemies
