/*
 * Runs a melee attack in two steps: the weapon's attack signal plays a sound and announces the
 * attack, and the later `MeleeAttack` animation point tries to deal the damage. Reach and facing
 * are tested at that second step, so a target that has moved away in between is spared. The weapon
 * bindings are renewed at each selection and dropped when the unit dies.
 */
#include "weapons/views/MeleeWeaponView.h"

#include "frame/sound/SfxManager.h"
#include "platform/scene/Object.h"

namespace Game::Weapons {

using namespace ::Game::Battle::Weapons;

void MeleeWeaponView::Construct(UnitMessenger& unitMessenger, WeaponViewMessenger& weaponViewMessenger,
                                SfxManager& sfxManager, ::Game::Enemies::IUnitMover& mover,
                                const Property<Handle<IBattleUnit>>& ownerGetter, RandomSource& random) {
    _unitMessenger = &unitMessenger;
    _sfxManager = &sfxManager;
    _mover = &mover;
    _random = &random;
    Own(weaponViewMessenger.Subscribe<SuitableWeaponSelectedEvent>(this, &MeleeWeaponView::OnSuitableWeaponSelected));
    Own(weaponViewMessenger.Subscribe<ActiveWeaponAnimationPointEvent>(this, &MeleeWeaponView::OnAnimationPointEvent));
    // Death cuts the attack signal and the range updates; the next selected weapon binds them
    // again.
    Own(unitMessenger.Subscribe<UnitIsDeadEvent>([this] { _weaponSubscriptions.Clear(); }));
    Own(ownerGetter.Subscribe([this](const Handle<IBattleUnit>& owner) { _owner = owner; }));
}

void MeleeWeaponView::OnSuitableWeaponSelected(const SuitableWeaponSelectedEvent& evnt) {
    _weaponSubscriptions.Clear();
    if (!evnt.Weapon) return;
    _weaponSubscriptions += evnt.Weapon->AttackObservable().Subscribe([this] { StartAttack(); });
    // The range is stored squared so that `Strike` can compare it with a squared distance and
    // needs no root: a range of 3 is kept as 9.
    _weaponSubscriptions += evnt.Weapon->Parameters().MaxAttackRange().Subscribe(
        [this](float range) { _maxSqrAttackRange = range * range; });
}

void MeleeWeaponView::StartAttack() {
    if (_attackSounds.HasClips()) {
        _sfxManager->PlaySfxSound(_attackSounds.GetClip(*_random), GetObject().Position(), false, nullptr, 1,
                                  &_attackSounds);
    }
    _unitMessenger->RaiseEvent(UnitMeleeAttackStartEvent());
}

void MeleeWeaponView::OnAnimationPointEvent(const ActiveWeaponAnimationPointEvent& evnt) {
    if (evnt.Point == AnimationPoint::MeleeAttack) Strike();
}

void MeleeWeaponView::Strike() {
    IDamageable* target = Target.Get();
    if (!target) return;
    const Vec3 targetPosition = target->Position();
    // The distance is taken in three dimensions from the mover, so a difference in height uses up
    // reach too.
    const Vec3 toTarget = targetPosition - _mover->Position();
    if (LengthSquared(toTarget) > _maxSqrAttackRange) return;
    // The dot product of two unit vectors is the cosine of the angle between them, so a larger
    // value means closer to straight ahead. If `AttackAngleCos` were 0.5, targets up to 60° to
    // either side of the facing would be struck.
    if (glm::dot(Normalized(toTarget), _mover->Forward()) < AttackAngleCos) return;
    target->TakeDamage(DamageInfo, targetPosition, _owner.Get());
}

}  // namespace Game::Weapons
