/*
 * Carries out blows on an area and shows the circles that mark them, all as pooled objects. A
 * strike stores its parameters and plays a timed sequence: reset, appear, wait, hit, linger,
 * return to the pool. Damage is dealt in two passes, first collecting each target once and then
 * hurting those still there. The markers size themselves from the radius and may run a timer of
 * their own, which is dropped on despawn and before each new use.
 */
#include "weapons/strikes/Strikes.h"

#include <algorithm>

#include "frame/sound/SfxManager.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Object.h"
#include "platform/tween/Changes.h"
#include "platform/tween/Tween.h"

namespace Game::Battle::Weapons {

void SimpleSplashStrike::Construct(::Game::Sound::SfxManager* sfxManager, Physics& physics, RandomSource& random) {
    _sfxManager = sfxManager;
    _physics = &physics;
    _random = &random;
    _fx = GetObject().FindBelow<ParticleSystem>(Search::InactiveToo);
    if (_fx) {
        // Hit multiplies this stored scale by the radius. Scaling the current value instead would
        // build up over reuses: radius 3 and then 2 would give 6 times the size, not 2.
        _savedFxScale = _fx->GetObject().LocalScale();
        _fx->SetAutoPlay(false);
    }
    Reset();
}

Object* SimpleSplashStrike::WarningCircle() const {
    return _warningCircle.empty() ? nullptr : GetObject().FindNamed(_warningCircle);
}

void SimpleSplashStrike::Reset() {
    GetObject().SetActive(false);
    if (_fx) _fx->GetObject().SetActive(false);
    if (Object* circle = WarningCircle()) circle->SetActive(false);
}

void SimpleSplashStrike::OnDespawned() {
    Reset();
    // Lets go of the sequence, so that a strike taken back early does not go on to its later
    // steps.
    _sequence = {};
}

void SimpleSplashStrike::Strike(Vec3 center, float radius, ::Game::Weapons::DamageInfo damageInfo, LayerMask layerMask,
                                float delay, Handle<IBattleUnit> attacker) {
    GetObject().SetPosition(center);
    _center = center;
    _radius = radius;
    _damageInfo = damageInfo;
    _attacker = std::move(attacker);
    _layerMask = layerMask;
    // Played on the strike itself, the sequence ends with it when the scene is left.
    _sequence = Tween()
                    .Call([this] { Reset(); })
                    .Call([this] {
                        GetObject().SetPosition(_center);
                        GetObject().SetActive(true);
                        if (Object* circle = WarningCircle()) circle->SetActive(false);
                    })
                    .Wait(delay)
                    .Call([this] { Hit(); })
                    .Wait(DamageCircleShowUpTime)
                    .Call([this] {
                        if (Object* circle = WarningCircle()) circle->SetActive(false);
                    })
                    .Wait(StayTime - DamageCircleShowUpTime)
                    .Call([this] { ReturnToPool(); })
                    .Play(*this);
}

void SimpleSplashStrike::DamagePass() {
    _attackedTargets.clear();
    // The results go into a fixed array of 40, and it is colliders that fill it, not targets: a
    // unit with three colliders in range takes three places.
    for (Collider* collider : _physics->OverlapSphere(_center, _radius, _layerMask, _hitResults)) {
        IDamageable* target = collider->GetObject().FindAbove<IDamageable>();
        if (!target) continue;
        // Several colliders can lead up to the same damageable, which must be hurt only once.
        const bool already = std::ranges::any_of(
            _attackedTargets, [target](const Handle<IDamageable>& attacked) { return attacked.Get() == target; });
        if (!already) _attackedTargets.emplace_back(target);
    }
    // A blow may end some of them; those that have gone are passed over.
    for (const Handle<IDamageable>& target : _attackedTargets) {
        // The attacker is looked up at the moment of the blow, so one that has gone since the call
        // is passed as null.
        if (IDamageable* alive = target.Get()) alive->TakeDamage(_damageInfo, _center, _attacker.Get());
    }
}

void SimpleSplashStrike::Hit() {
    // An exception ends here in the log, so the sequence can carry on and return the strike to its
    // pool. One thrown by the damage pass also skips the flash and the sound below.
    try {
        DamagePass();
        if (_fx) {
            // Reset switched the effect's object off, so it has to be active again before it
            // plays.
            _fx->GetObject().SetActive(true);
            _fx->GetObject().SetLocalScale(_savedFxScale * _radius);
            _fx->Play();
        }
        if (_sfxManager && _explosionSounds.HasClips()) {
            _sfxManager->PlaySfxSoundOn(_explosionSounds.GetClip(*_random), _center, false, nullptr, 1,
                                        _explosionSounds.Channel());
        }
    } catch (const std::exception& exception) {
        Log::Error("{}", exception.what());
        Log::Info("_sfxManager = {} in {}", _sfxManager ? "set" : "none", GetObject().Name());
    }
}

void DamageAround(Physics& physics, Vec3 center, float radius, LayerMask layers, ::Game::Weapons::DamageInfo damage,
                  IBattleUnit* attacker) {
    // The list is local, so a blow that sets off another DamageAround cannot disturb the targets
    // of this one. Damage waits until the list is complete.
    std::vector<Handle<IDamageable>> targets;
    for (Collider* collider : physics.OverlapSphere(center, radius, layers)) {
        IDamageable* target = collider ? collider->GetObject().FindAbove<IDamageable>() : nullptr;
        if (!target) continue;
        if (std::ranges::none_of(targets, [target](const auto& known) { return known.Get() == target; })) {
            targets.emplace_back(target);
        }
    }
    for (const Handle<IDamageable>& target : targets) {
        if (IDamageable* alive = target.Get()) alive->TakeDamage(damage, center, attacker);
    }
}

void MeteorStrike::Construct(Physics& physics) {
    _physics = &physics;
    _fx = GetObject().FindBelow<ParticleSystem>(Search::InactiveToo);
    if (_fx) _fx->SetAutoPlay(false);
    Reset();
}

Object* MeteorStrike::Child(const std::string& name) const {
    return name.empty() ? nullptr : GetObject().FindNamed(name);
}

void MeteorStrike::Reset() {
    // The rock is parked high and to one side of wherever the strike stands now, which on reuse
    // may still be its previous place.
    if (Object* rock = Child(_movingPart)) rock->SetPosition(GetObject().Position() + Vec3(10, 25, 10));
    GetObject().SetActive(false);
    if (_fx) _fx->GetObject().SetActive(false);
    if (Object* circle = Child(_warningCircle)) circle->SetActive(false);
}

void MeteorStrike::Strike(Vec3 center, float radius, ::Game::Weapons::DamageInfo damageInfo, LayerMask layerMask,
                          float delay, Handle<IBattleUnit> attacker) {
    _center = center;
    _radius = radius;
    _damageInfo = damageInfo;
    _attacker = std::move(attacker);
    _layerMask = layerMask;
    // The fall takes a full second, so a shorter delay is raised to it: 0.3 becomes 1 and the rock
    // starts at once, while 3 leaves 2 seconds of warning before the fall.
    _delay = std::max(delay, MeteorMoveTime);
    Object* rock = Child(_movingPart);
    Tween sequence = Tween()
                         .Call([this] { Reset(); })
                         .Call([this] {
                             GetObject().SetPosition(_center);
                             GetObject().SetActive(true);
                             if (Object* circle = Child(_warningCircle)) {
                                 circle->SetActive(true);
                                 // The scale is a diameter: radius 3 gives a circle 6 across, with
                                 // its height left at 1.
                                 circle->SetLocalScale({2 * _radius, 1, 2 * _radius});
                             }
                             if (Object* falling = Child(_movingPart)) {
                                 falling->SetActive(true);
                                 // Reset ran before the strike was moved, so the rock is placed
                                 // again, this time relative to the new centre.
                                 falling->SetPosition(_center + Vec3(10, 25, 10));
                             }
                         })
                         .Wait(_delay - MeteorMoveTime);
    // InQuad starts slowly and gathers speed, as a falling body does. A strike without a rock has
    // no such step.
    if (rock) sequence.Then(MoveToWorld(*rock, center, MeteorMoveTime, Ease::InQuad));
    // Played on the strike, it ends with it when the scene is left.
    _sequence = sequence.Call([this] { Hit(); }).Wait(StayTime).Call([this] { ReturnToPool(); }).Play(*this);
}

void MeteorStrike::Hit() {
    if (Object* circle = Child(_warningCircle)) circle->SetActive(false);
    // The stored centre is used and not the rock's position, so the damage does not depend on the
    // animation.
    DamageAround(*_physics, _center, _radius, _layerMask, _damageInfo, _attacker.Get());
    if (Object* rock = Child(_movingPart)) rock->SetActive(false);
    if (_fx) {
        _fx->GetObject().SetActive(true);
        _fx->Play();
    }
}

void LandMineTimeoutHitMarker::Init(Vec3 center, float radius, float selfTimeout) {
    GetObject().SetPosition(center);
    GetObject().SetActive(true);
    GetObject().SetLocalScale(Vec3(2 * radius));
    // A countdown left from an earlier use would go on scaling the ring against the new one.
    _timerSequence = {};
    Object* ring = _timerCircle.empty() ? nullptr : GetObject().FindNamed(_timerCircle);
    if (!ring) return;
    // With no countdown to show, the ring is hidden and the plain circle stays.
    if (Approximately(selfTimeout, 0)) {
        ring->SetActive(false);
        return;
    }
    ring->SetActive(true);
    // The ring is scaled relative to the marker, so 1 fills the circle whatever the radius. It
    // starts almost at nothing and grows evenly: with a timeout of 4 it is about half the full
    // width after 2 seconds.
    ring->SetLocalScale(Vec3(0.001f));
    _timerSequence = ScaleTo(*ring, 1.0f, selfTimeout, Ease::Linear).Play(*this);
}

void LandMineTimeoutHitMarker::OnDespawned() {
    _timerSequence = {};
    GetObject().SetActive(false);
}

void SplashStrikeHitMarker::Init(Vec3 center, float radius, float selfTimeout) {
    GetObject().SetPosition(center);
    GetObject().SetActive(true);
    GetObject().SetLocalScale(Vec3(2 * radius));
    // An old timer still running would send the marker back to the pool in the middle of its new
    // use.
    _lifeTimer = {};
    if (!Approximately(selfTimeout, 0)) {
        // This marker goes back by itself when the time is up; with a timeout of about 0 no timer
        // is started and it stays.
        _lifeTimer = Tween().Wait(selfTimeout).Call([this] { ReturnToPool(); }).Play(*this);
    }
}

void SplashStrikeHitMarker::OnDespawned() {
    // Covers a marker that is taken back before its time has run out.
    _lifeTimer = {};
    GetObject().SetActive(false);
}

}  // namespace Game::Battle::Weapons
