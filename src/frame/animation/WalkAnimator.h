#pragma once

#include "platform/animation/Parameters.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Body.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "records/Namespaces.h"

namespace Platform {
class Animator;
}

namespace Game::View::SpeedSources {

/// How fast a thing moves, as its walk cycle needs it.
class IVelocitySource {
public:
    virtual ~IVelocitySource() = default;
    /// Along the ground.
    virtual float FlatSpeed() const = 0;
    virtual Vec3 Velocity() const = 0;
};

/// The velocity of its object's body, taken at each physics step.
class RigidbodyVelocitySource final : public Component, public IVelocitySource {
public:
    float FlatSpeed() const override { return _flatSpeed; }
    Vec3 Velocity() const override { return _velocity; }

    FIELDS(RigidbodyVelocitySource, (Component));

private:
    void OnCreate() override { _rigidbody = GetObject().Find<Body>(); }
    void OnFixedStep() override;

    Handle<Body> _rigidbody;
    Vec3 _velocity{0};
    float _flatSpeed = 0;
};

/// The velocity of its object's navigation agent, read when asked.
class NavMeshVelocitySource final : public Component, public IVelocitySource {
public:
    float FlatSpeed() const override { return Length(Flat(Velocity())); }
    Vec3 Velocity() const override { return _navMeshAgent ? _navMeshAgent->Velocity() : Vec3(0); }

    FIELDS(NavMeshVelocitySource, (Component));

private:
    void OnCreate() override { _navMeshAgent = GetObject().Find<NavigationAgent>(); }

    Handle<NavigationAgent> _navMeshAgent;
};

}  // namespace Game::View::SpeedSources

namespace Game::View {

/// A unit's top speed.
class IMoveSpeedInfo {
public:
    virtual ~IMoveSpeedInfo() = default;
    virtual float MaxSpeed() const = 0;
};

/// Drives a unit's locomotion blend from how fast it moves, in one or two directions.
class WalkAnimator final : public Component {
public:
    enum class SpeedSourceType { Rigidbody, NavMeshAgent };

    /// Switched off, it leaves the first blend parameter at 0.
    void SetActivity(bool active);

    NESTED_ENUM_NAMES(SpeedSourceType, Rigidbody, NavMeshAgent);
    FIELDS(WalkAnimator, (Component), _rootTransform, _speedSourceType, _moveBlendParameterName,
           _moveBlendParameter2Name, _usePlaySpeedFactor, _moveBlendParameterLength, _walkParamName, _runSpeedValue,
           _animator, _maxSpeed);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    /// The share of run speed; none while the run speed is not set.
    float ShareOfRun(float speed) const { return _runSpeedValue > 0 ? speed / _runSpeedValue : 0; }

    Object* _rootTransform = nullptr;
    SpeedSourceType _speedSourceType = SpeedSourceType::Rigidbody;
    std::string _moveBlendParameterName;
    std::string _moveBlendParameter2Name;
    bool _usePlaySpeedFactor = false;
    std::string _moveBlendParameterLength;
    std::string _walkParamName;
    float _runSpeedValue = 0;
    Animator* _animator = nullptr;
    float _maxSpeed = 0;

    SpeedSources::IVelocitySource* _velocitySource = nullptr;
    ParameterId _moveBlendParamHash, _moveBlendParam2Hash, _moveBlendParameterLength2Hash, _walkParamHash;
    bool _blend2d = false;
    bool _ready = false;
};

}  // namespace Game::View
