/*
 * Drives an animator's blend parameters from the velocity of a moving object. OnFirstFrame chooses
 * the velocity source and settles the parameters, and OnFrame does nothing until that is done.
 * With one blend parameter the flat speed sets it; with two, the velocity is split into sideways
 * and forward shares.
 */
#include "frame/animation/WalkAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace Game::View::SpeedSources {

void RigidbodyVelocitySource::OnFixedStep() {
    Body* body = _rigidbody.Get();
    // A body that has gone counts as standing still, so no old speed lingers.
    _velocity = body ? body->Velocity() : Vec3(0);
    _flatSpeed = Length(Flat(_velocity));
}

}  // namespace Game::View::SpeedSources

namespace Game::View {

using namespace SpeedSources;

void WalkAnimator::OnFirstFrame() {
    if (!GetObject().Find<IMoveSpeedInfo>()) {
        Log::Error("There is no speed information source on game object {}", GetObject().Path());
        Remove();
        return;
    }
    if (!_rootTransform) _rootTransform = &GetObject();
    if (!_animator) _animator = GetObject().FindBelow<Animator>(Search::InactiveToo);
    switch (_speedSourceType) {
        case SpeedSourceType::Rigidbody: _velocitySource = &GetObject().Add<RigidbodyVelocitySource>(); break;
        case SpeedSourceType::NavMeshAgent: _velocitySource = &GetObject().Add<NavMeshVelocitySource>(); break;
    }
    _moveBlendParamHash = _moveBlendParameterName;
    if (_usePlaySpeedFactor) _moveBlendParameterLength2Hash = _moveBlendParameterLength;
    _blend2d = !_moveBlendParameter2Name.empty();
    if (_blend2d) {
        _moveBlendParam2Hash = _moveBlendParameter2Name;
        _walkParamHash = _walkParamName;
    }
    _ready = true;
}

void WalkAnimator::OnFrame() {
    if (!_ready || !_velocitySource || !_animator) return;
    if (!_blend2d) {
        const float share = ShareOfRun(_velocitySource->FlatSpeed());
        _animator->SetFloat(_moveBlendParamHash, share);
        if (_usePlaySpeedFactor) _animator->SetFloat(_moveBlendParameterLength2Hash, share);
        return;
    }
    // Undoing the root's rotation makes x sideways and z ahead: a root turned half round that
    // moves along world +z gets a negative z.
    const Vec3 local = glm::inverse(_rootTransform->Rotation()) * _velocitySource->Velocity();
    // The limit is on the squared speed, so it lies near 0.032: at 0.03 the square is 0.0009 and
    // both shares are set to 0.
    const bool moving = LengthSquared(local) > 0.001f;
    _animator->SetBool(_walkParamHash, moving);
    const float sideways = moving ? ShareOfRun(local.x) : 0;
    const float ahead = moving ? ShareOfRun(local.z) : 0;
    if (_usePlaySpeedFactor)
        _animator->SetFloat(_moveBlendParameterLength2Hash, std::sqrt(sideways * sideways + ahead * ahead));
    _animator->SetFloat(_moveBlendParamHash, sideways);
    _animator->SetFloat(_moveBlendParam2Hash, ahead);
}

void WalkAnimator::SetActivity(bool active) {
    SetEnabled(active);
    // The animator would otherwise keep the last share written to it.
    if (!active && _animator) _animator->SetFloat(_moveBlendParamHash, 0);
}

}  // namespace Game::View
