#pragma once

#include <map>
#include <optional>

#include "frame/sound/AudioFxInfo.h"
#include "frame/sound/SoundPlayer.h"
#include "platform/particles/ParticleSystem.h"
#include "weapons/views/WeaponView.h"

namespace Game::Sound {
class SfxManager;
}

namespace Game::Weapons {

/// A flamethrower. Each fire point of the unit's shot animation switches the flame on or off; while it burns, an
/// unseen flat sector before the nozzle, as long as the weapon reaches and as wide as it scatters, unfolds over the
/// weapon's appearance time, and whatever enters it burns at once and then at the weapon's rate for as long as it
/// stays within the flame's angle, until the flame goes out: at the next fire point, a reload, a weapon change or
/// the owner's death.
class FlameWeaponView final : public WeaponView {
public:
    static constexpr int FLAME_ARC_MIN_ANGLE = 10;

    void Construct(const Property<Handle<IBattleUnit>>& ownerGetter, UnitMessenger& unitMessenger,
                   ::Game::Battle::Weapons::WeaponViewMessenger& weaponViewMessenger,
                   ::Game::Sound::SfxManager* sfxManager, RandomSource& random);

    /// The flat fan of a flame of this reach and width, in degrees: the origin, then the arc from one edge to the
    /// other in steps of `FLAME_ARC_MIN_ANGLE`, the last one shorter where the width asks for it.
    static std::vector<Vec3> SectorPoints(float radius, float angle);
    /// Whether the target lies within the flame's angle on the ground, at any distance.
    bool CheckTargetInFlame(const IPositioned& target) const;

    bool IsFlaming() const { return _flaming; }
    /// The unseen volume that burns; none until the reach and the width are known.
    Object* FlameObject() const { return _flameObject.Get(); }

    FIELDS(FlameWeaponView, (WeaponView), _shotPoint, _fireFx, _flameSfx);

private:
    void OnOwnerKnown(const Handle<IBattleUnit>& owner);
    void OnSuitableWeaponSelected(const ::Game::Battle::Weapons::SuitableWeaponSelectedEvent& event);
    void OnAnimationPointEvent(const ::Game::Battle::Weapons::ActiveWeaponAnimationPointEvent& event);
    void OnReloadingStatusChanged(bool isReloading);
    void OnOwnerIsDead();
    void OnDistanceChange(float newDistance);
    void OnAngleChange(float newAngle);
    void BuildFlame();
    void SetFlame(bool flameIsActive);
    void OnColliderStaysFlame(Collider* other);
    void Burn(IDamageable& target);
    void OnFixedStep() override;
    Object& ShotPoint() const;

    Object* _shotPoint = nullptr;
    ParticleSystem* _fireFx = nullptr;
    std::optional<AudioFxInfo> _flameSfx;

    ::Game::Sound::SfxManager* _sfxManager = nullptr;
    RandomSource* _random = nullptr;
    Handle<IBattleUnit> _owner;
    float _dotDelay = 1;
    std::optional<float> _flameDistance;
    std::optional<float> _flameAngle;
    float _attackAreaAppearanceTime = 0;
    float _flameAngleCos = 1;
    Handle<Object> _flameObject;
    Vec3 _flameNormalScale{1};
    /// How far the volume has unfolded, from 0 to 1, while it grows.
    std::optional<float> _unfolding;
    bool _flaming = false;
    std::optional<SoundStopper> _soundStopper;
    Subscription _ownerSubscription;
    Subscription _flameStays;
    Subscriptions _mainSubscriptions;
    std::map<IDamageable*, std::pair<Handle<IDamageable>, Subscription>> _dotAttacks;
    Subscriptions _subscriptions;
};

}  // namespace Game::Weapons
