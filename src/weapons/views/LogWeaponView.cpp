/*
 * Turns an attack of the boss's weapon into an animated swing and, at one point of that animation,
 * into a stun blast around the view's own position. Selecting a weapon binds its attack signal and
 * range to this view and copies its stun numbers. The attack only starts the animation; the
 * effects wait until the `Special1` point arrives over the view messenger. Radius, chance and
 * duration are therefore read when the swing lands, not when it starts.
 */
#include "weapons/views/LogWeaponView.h"

#include "frame/GameConstants.h"
#include "frame/sound/SfxManager.h"
#include "platform/core/RandomSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include "units/animation/UnitAnimator.h"
#include "units/effects/UnitEffects.h"

namespace Game::Weapons {

using namespace ::Game::Battle::Weapons;

void LogWeaponView::Construct(BattleUnit::UnitAnimator& unitAnimator, SfxManager& sfxManager,
                              WeaponViewMessenger& weaponViewMessenger,
                              const ::Game::Enemies::EnemySettingsValue& settingsGetter,
                              const ::Game::Common::GameConstants& constants, Physics& physics, RandomSource& random) {
    _unitAnimator = &unitAnimator;
    _sfxManager = &sfxManager;
    _physics = &physics;
    _random = &random;
    // The unscaled size is kept before any range arrives, because `ChangeRadius` multiplies it
    // anew each time.
    if (_boomVfx) _boomVfxNormalScale = _boomVfx->GetObject().LocalScale();
    _targetMask = constants.PlayerLayerMask();
    Own(weaponViewMessenger.Subscribe<SuitableWeaponSelectedEvent>(this, &LogWeaponView::OnSuitableWeaponSelected));
    Own(weaponViewMessenger.Subscribe<ActiveWeaponAnimationPointEvent>(this, &LogWeaponView::OnAnimationPointEvent));
    Own(settingsGetter.Subscribe([this](const std::shared_ptr<const Settings::EnemySettings>& settings) {
        if (!settings) return;
        // Settings without a hybrid boss part leave the previous delay as it was.
        if (const auto* boss = settings->GetSpecialEnemySettings<Config::HybridBossSettings>()) {
            _stunAttackDelay = boss->StunAttackDelay;
        }
    }));
}

void LogWeaponView::OnSuitableWeaponSelected(const SuitableWeaponSelectedEvent& evnt) {
    if (!evnt.Weapon) return;
    const IWeaponParametersRead& parameters = evnt.Weapon->Parameters();
    // These last as long as the view: the next life's model replaces them.
    _weaponSubscriptions.Clear();
    // The radius follows later changes of the weapon's range, while stun duration and chance are
    // read once here and stay fixed until the next selection.
    _weaponSubscriptions += parameters.MaxAttackRange().Subscribe([this](float radius) { ChangeRadius(radius); });
    _stunDuration = parameters.StunDuration();
    _stunChance = parameters.StunChance();
    _weaponSubscriptions += evnt.Weapon->AttackObservable().Subscribe([this] { ShotStart(); });
}

void LogWeaponView::ShotStart() {
    _unitAnimator->SetTimingRequest(_stunAttackDelay);
    _unitAnimator->ShowSpecial1();
}

void LogWeaponView::OnAnimationPointEvent(const ActiveWeaponAnimationPointEvent& evnt) {
    if (evnt.Point != AnimationPoint::Special1) return;
    if (_boomVfx) _boomVfx->Play();
    if (_boomSound.HasClips()) {
        _sfxManager->PlaySfxSound(_boomSound.GetClip(*_random), GetObject().Position(), false, nullptr, 1, &_boomSound);
    }
    Blast();
}

void LogWeaponView::ChangeRadius(float newRadius) {
    _stunZoneRadius = newRadius;
    // Scaling starts from the stored size, so changes don't compound: a normal scale of 1 with
    // radius 3 and then radius 2 ends at 2, not 6.
    if (_boomVfx) _boomVfx->GetObject().SetLocalScale(_boomVfxNormalScale * newRadius);
}

void LogWeaponView::Blast() {
    std::span<Collider*> touched =
        _physics->OverlapSphere(GetObject().Position(), _stunZoneRadius, _targetMask, _touchedColliders);
    for (Collider* collider : touched) {
        // The effect target is searched from the body's object downward, so a collider without a
        // body is passed over.
        Body* body = collider->AttachedBody();
        IEffectTarget* target = body ? body->GetObject().FindBelow<IEffectTarget>() : nullptr;
        if (!target) continue;
        // Each collider draws for itself; the stun's own rules refuse a second one while one holds.
        if (_random->Value() > _stunChance) continue;
        // A roll equal to the chance still stuns: with a chance of 0.3, rolls of 0.25 and 0.3
        // reach this line and 0.31 does not.
        target->AddEffect(std::make_unique<BattleUnit::Effects::StunEffect>(StunId, _stunDuration, 1));
    }
}

}  // namespace Game::Weapons
