/*
 * Moves and turns units on orders from outside, in two ways: one walks with a navigation agent,
 * the other stands and only turns. Orders set a destination, a sight target or a spin; Tick then
 * turns the body a step each frame through the shared BodyTurner, and leaves it alone while a spin
 * routine is writing the rotation. Unit events switch the movers on and off through `_active`, and
 * parameter subscriptions feed them their speeds.
 */
#include "units/movers/UnitMovers.h"

#include <cmath>

#include "frame/GameConstants.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/reactive/Scheduler.h"
#include "units/contracts/UnitEvents.h"
#include "units/health/UnitParameters.h"

namespace Game::Enemies {

namespace {

// Compared with squared lengths, so it stands for 0.1: a speed in most places, a distance where a
// sight target is checked.
constexpr float StandingSpeedSquared = 0.01f;

Object& BodyOf(Object& transform, MoverBody body) {
    return body.Root ? *body.Root : transform;
}

}  // namespace

// Turning

void BodyTurner::HoldInSight(IPositioned* sightTarget) {
    _sightTarget = sightTarget;
    _isSpinning = false;
}

void BodyTurner::ClearSight() {
    _spinRoutineHandler = {};
    _sightTarget = nullptr;
    // A spin that is dropped midway never reaches its own last line, so the flag is cleared here;
    // otherwise Tick would go on leaving the body alone.
    _isSpinning = false;
}

void BodyTurner::RotateDirection(float angle, float time) {
    _sightTarget = nullptr;
    _isSpinning = true;
    // The old spin is dropped before the new one starts, or both would write the yaw.
    _spinRoutineHandler = {};
    _spinRoutineHandler = _scheduler.Run(Spin(angle, time));
}

void BodyTurner::TurnToward(Vec3 direction) {
    Object* body = _body.Get();
    if (!body) return;
    const Quat wanted = FacingRotation(direction);
    // At 180 degrees a second, a frame of 0.02 seconds allows 3.6 degrees.
    const float step = _angularSpeed * _scheduler.Clock().Delta();
    body->SetRotation(TurnTowards(body->Rotation(), wanted, step));
}

Routine BodyTurner::Spin(float angle, float time) {
    _isSpinning = true;
    Object* body = _body.Get();
    if (!body) co_return;
    const float start = EulerAngles(body->Rotation()).y;
    const float end = start + angle;
    float elapsed = 0;
    // With a time of 0 or less the loop is skipped, which also keeps the division below from
    // meeting 0.
    while (elapsed < time) {
        elapsed += _scheduler.Clock().Delta();
        // The cap makes the last frame land on the end: for a time of 1, an elapsed 1.02 counts as
        // 1.
        float yaw = start + (end - start) * std::min(elapsed / time, 1.0f);
        // A spin of 360 from a yaw of 90 ends at 450, which comes back as 90. An angle of 0 is
        // left out because fmod by 0 gives NaN.
        if (angle != 0) yaw = std::fmod(yaw, angle);
        // The body may go between two frames, so it is looked up anew each time; its pitch and
        // roll are read anew too and kept.
        if (Object* turning = _body.Get()) {
            const Vec3 euler = EulerAngles(turning->Rotation());
            turning->SetRotation(EulerRotation({euler.x, yaw, euler.z}));
        }
        co_await NextFrame();
    }
    _isSpinning = false;
}

// Walking

NavmeshAgentUnitMover::NavmeshAgentUnitMover(const BattleUnit::IUnitParametersRead& unitParameters,
                                             UnitMessenger& unitMessenger, NavigationAgent& navMeshAgent,
                                             Object& transform, Scheduler& scheduler, bool needToDisableNavMeshAgent,
                                             MoverBody body, const EnemySettingsValue* settings)
    : _navMeshAgent(&navMeshAgent),
      _normalAcceleration(navMeshAgent.Acceleration()),
      _turner(scheduler, BodyOf(transform, body)),
      _needToDisableNavMeshAgent(needToDisableNavMeshAgent),
      _lastKnownPosition(BodyOf(transform, body).Position()),
      _scheduler(scheduler) {
    if (settings) {
        _subscriptions += settings->Subscribe([this](const std::shared_ptr<const Settings::EnemySettings>& value) {
            // An empty value leaves the agent with the areas it had.
            if (!value || !_navMeshAgent) return;
            _navMeshAgent->SetAreas(value->IsFlying() ? GameConstants::FLYABLE_AREAS : GameConstants::WALKABLE_AREAS);
        });
    } else {
        navMeshAgent.SetAreas(GameConstants::WALKABLE_AREAS);
    }
    using namespace BattleUnit;
    _subscriptions += unitMessenger.Subscribe<OwnerTakesDamageEvent>(this, &NavmeshAgentUnitMover::OnKnockBack);
    _subscriptions += unitMessenger.Subscribe<UnitIsDeadEvent>(this, &NavmeshAgentUnitMover::OnDeath);
    _subscriptions += unitMessenger.Subscribe<UnitMeleeAttackStartEvent>(this, &NavmeshAgentUnitMover::Stop);
    _subscriptions += unitMessenger.Subscribe<RushEnabledEvent>(this, &NavmeshAgentUnitMover::OnRushEnabled);
    _subscriptions += unitMessenger.Subscribe<RushDisabledEvent>(this, &NavmeshAgentUnitMover::OnRushDisabled);
    _subscriptions += unitMessenger.Subscribe<UnitSpawnStartedEvent>([this] {
        // A unit that died while rushing has had no end of its rush: each spawn starts out of one.
        OnRushDisabled();
        SwitchAgent(false);
    });
    _subscriptions += unitMessenger.Subscribe<UnitSpawnCompletedEvent>(this, &NavmeshAgentUnitMover::OnSpawnCompleted);
    _subscriptions += unitParameters.Speed().Subscribe([this](float speed) {
        // Kept apart from the agent's own speed, which MoveTo scales for a single walk.
        _maxSpeed = speed;
        if (_navMeshAgent) _navMeshAgent->SetSpeed(speed);
    });
    _subscriptions += unitParameters.AngularSpeedShoot().Subscribe(
        [this](float angularSpeed) { _turner.SetAngularSpeed(angularSpeed); });
    navMeshAgent.SetAvoidancePriority(NORMAL_OBSTACLE_FOR_OTHERS);
}

NavmeshAgentUnitMover::~NavmeshAgentUnitMover() {
    // The renewal callback captures `this`, so it is dropped first.
    EndPursuit();
}

Vec3 NavmeshAgentUnitMover::Position() const {
    // Each read with a body refreshes the remembered place, so that callers still get the last one
    // when the body is gone.
    if (Object* body = _turner.Body()) _lastKnownPosition = body->Position();
    return _lastKnownPosition;
}

Vec3 NavmeshAgentUnitMover::Forward() const {
    Object* body = _turner.Body();
    return body ? body->Forward() : WorldForward;
}

Vec3 NavmeshAgentUnitMover::Velocity() const {
    return _navMeshAgent ? _navMeshAgent->Velocity() : Vec3(0);
}

AreaSet NavmeshAgentUnitMover::AreaMask() const {
    return _navMeshAgent ? _navMeshAgent->Areas() : GameConstants::WALKABLE_AREAS;
}

bool NavmeshAgentUnitMover::AgentIsOn() const {
    return _navMeshAgent && _navMeshAgent->IsEnabled();
}

void NavmeshAgentUnitMover::MoveTo(Vec3 targetPosition, float temporarySpeedRatio) {
    if (!_active || !_navMeshAgent) return;
    // Stop may have switched the agent off, so a walk order has to bring it back before steering
    // it.
    if (!AgentIsOn()) SwitchAgent(true);
    _navMeshAgent->SetSpeed(_maxSpeed * temporarySpeedRatio);
    // Undoes the acceleration that Stop leaves on the agent.
    _navMeshAgent->SetAcceleration(_normalAcceleration);
    _navMeshAgent->SetAvoidancePriority(NORMAL_OBSTACLE_FOR_OTHERS);
    _navMeshAgent->SetStopped(false);
    _navMeshAgent->SetDestination(targetPosition);
}

void NavmeshAgentUnitMover::TeleportTo(Vec3 targetPosition) {
    if (!_navMeshAgent) return;
    // Unlike the walk orders, a teleport does not ask for `_active`; it switches the agent on and
    // leaves it on.
    if (!AgentIsOn()) SwitchAgent(true);
    _navMeshAgent->Warp(targetPosition);
}

void NavmeshAgentUnitMover::HoldInSight(IPositioned* sightTarget) {
    if (_active) _turner.HoldInSight(sightTarget);
}

void NavmeshAgentUnitMover::Pursue(IPositioned* pursueTarget) {
    if (!_active || !pursueTarget) return;
    if (!AgentIsOn()) SwitchAgent(true);
    // Must come before the new target is stored, since it clears the target as well as the
    // routine.
    EndPursuit();
    _pursueTarget = pursueTarget;
    MoveTo(pursueTarget->Position(), 1);
    _pursueRenewalRoutine = _scheduler.Every(PATH_REFRESH_TIME, [this] {
        // Once the target is gone no new order is given, and the agent keeps the last destination
        // it got.
        if (IPositioned* target = _pursueTarget.Get()) MoveTo(target->Position(), 1);
    });
}

void NavmeshAgentUnitMover::ClearSight() {
    _turner.ClearSight();
}

void NavmeshAgentUnitMover::RotateDirection(float angle, float time) {
    _turner.RotateDirection(angle, time);
}

void NavmeshAgentUnitMover::Stop() {
    // Comes before the check of the agent: a pursuit left running would call MoveTo at its next
    // renewal and switch the agent on again.
    EndPursuit();
    if (!AgentIsOn()) return;
    _navMeshAgent->SetAcceleration(10000);
    _navMeshAgent->SetVelocity(Vec3(0));
    _navMeshAgent->ResetPath();
    _navMeshAgent->SetStopped(true);
    if (_needToDisableNavMeshAgent) SwitchAgent(false);
}

bool NavmeshAgentUnitMover::CanGetTo(Vec3 point) const {
    return _navMeshAgent && _navMeshAgent->CanReach(point);
}

void NavmeshAgentUnitMover::Tick() {
    if (!_active) return;
    // Updated before the spin check, so a spinning unit still tells whether it has a path.
    _isMoving.Set(_navMeshAgent && _navMeshAgent->HasPath());
    if (_turner.IsSpinning()) return;
    Object* body = _turner.Body();
    if (!body) return;
    if (IPositioned* target = _turner.SightTarget()) {
        const Vec3 toTarget = target->Position() - body->Position();
        // A target this close gives no steady direction; the body then keeps its facing and does
        // not turn along its way either.
        if (LengthSquared(toTarget) < StandingSpeedSquared) return;
        _turner.TurnToward(Flat(toTarget));
        return;
    }
    const Vec3 velocity = Velocity();
    if (LengthSquared(velocity) < StandingSpeedSquared) return;
    _turner.TurnToward(velocity);
}

void NavmeshAgentUnitMover::EndPursuit() {
    _pursueRenewalRoutine = {};
    _pursueTarget = nullptr;
}

void NavmeshAgentUnitMover::SwitchAgent(bool on) {
    if (!_navMeshAgent) return;
    if (on) {
        _navMeshAgent->SetEnabled(true);
        _navMeshAgent->SetStopped(false);
    } else {
        // Only an enabled agent is told to stop, so switching off twice merely repeats the
        // disabling.
        if (_navMeshAgent->IsEnabled()) _navMeshAgent->SetStopped(true);
        _navMeshAgent->SetEnabled(false);
    }
}

void NavmeshAgentUnitMover::OnKnockBack(const BattleUnit::OwnerTakesDamageEvent& hit) {
    if (!hit.Impulse || !AgentIsOn()) return;
    const Vec3 velocity = _navMeshAgent->Velocity();
    if (LengthSquared(velocity) < StandingSpeedSquared) {
        // A standing unit is shifted by at most 0.5, so an impulse of length 2 counts as 0.5; a
        // walking one gets the whole impulse added to its velocity.
        _navMeshAgent->Displace(Flat(ClampLength(*hit.Impulse, 0.5f)));
    } else {
        _navMeshAgent->SetVelocity(velocity + *hit.Impulse);
    }
}

void NavmeshAgentUnitMover::OnDeath() {
    // Cleared first, so that walk and sight orders given from here on are ignored until the next
    // spawn completes.
    _active = false;
    EndPursuit();
    ClearSight();
    if (AgentIsOn()) SwitchAgent(false);
}

void NavmeshAgentUnitMover::OnRushEnabled() {
    if (!_navMeshAgent) return;
    _navMeshAgent->SetAvoidsOthers(false);
    _navMeshAgent->SetAvoidancePriority(HARD_OBSTACLE_FOR_OTHERS);
}

void NavmeshAgentUnitMover::OnRushDisabled() {
    if (!_navMeshAgent) return;
    // A walk order may have left a scaled speed on the agent; the end of a rush returns it to the
    // unit's full speed.
    _navMeshAgent->SetSpeed(_maxSpeed);
    _navMeshAgent->SetAvoidsOthers(true);
    _navMeshAgent->SetAvoidancePriority(NORMAL_OBSTACLE_FOR_OTHERS);
}

void NavmeshAgentUnitMover::OnSpawnCompleted() {
    SwitchAgent(true);
    _active = true;
    // The unit may have been put elsewhere since the last read, so the remembered place is
    // renewed.
    if (Object* body = _turner.Body()) _lastKnownPosition = body->Position();
}

// Standing

StaticUnitMover::StaticUnitMover(const BattleUnit::IUnitParametersRead& unitParameters, Object& transform,
                                 UnitMessenger& unitMessenger, Scheduler& scheduler, MoverBody body)
    : _turner(scheduler, BodyOf(transform, body)), _unit(&transform) {
    _subscriptions += unitParameters.AngularSpeedShoot().Subscribe(
        [this](float angularSpeed) { _turner.SetAngularSpeed(angularSpeed); });
    _subscriptions += unitMessenger.Subscribe<BattleUnit::UnitIsDeadEvent>([this] {
        _active = false;
        _turner.ClearSight();
    });
    // Starts out inactive, so sight orders given before this event are dropped, not kept for
    // later.
    _subscriptions += unitMessenger.Subscribe<BattleUnit::UnitInitializedEvent>([this] { _active = true; });
}

Vec3 StaticUnitMover::Position() const {
    Object* body = _turner.Body();
    return body ? body->Position() : Vec3(0);
}

Vec3 StaticUnitMover::Forward() const {
    Object* body = _turner.Body();
    return body ? body->Forward() : WorldForward;
}

void StaticUnitMover::TeleportTo(Vec3 targetPosition) {
    // The whole unit goes, colliders and all, so that its body stands there.
    Object* unit = _unit.Get();
    Object* body = _turner.Body();
    // Shifts the unit by what its body lacks: with the unit at 10, the body at 11 and a target of
    // 20, the unit goes to 19 and the body stands at 20.
    if (unit && body) unit->SetPosition(unit->Position() + targetPosition - body->Position());
}

void StaticUnitMover::HoldInSight(IPositioned* sightTarget) {
    if (_active) _turner.HoldInSight(sightTarget);
}

void StaticUnitMover::Tick() {
    if (!_active || _turner.IsSpinning()) return;
    Object* body = _turner.Body();
    IPositioned* target = _turner.SightTarget();
    if (!body || !target) return;
    // Flattened before the length check, so a difference in height alone does not count as a
    // direction.
    const Vec3 toTarget = Flat(target->Position() - body->Position());
    // Straight above or below there is no way to face: it keeps its facing.
    if (LengthSquared(toTarget) < 1e-8f) return;
    _turner.TurnToward(toTarget);
}

}  // namespace Game::Enemies
