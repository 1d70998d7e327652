#pragma once

#include <array>

#include "frame/sound/AudioFxInfo.h"
#include "platform/particles/ParticleSystem.h"
#include "units/movers/UnitMovers.h"
#include "weapons/views/WeaponView.h"

namespace Game::BattleUnit {
class UnitAnimator;
}
namespace Game::Common {
class GameConstants;
}
namespace Game::Sound {
class SfxManager;
}

namespace Game::Weapons {

/// The boss's log: a shot of its weapon starts the boss's special swing, and where the swing lands a blast around
/// the boss may stun every hero collider in reach. It deals no damage.
class LogWeaponView final : public WeaponView {
public:
    static constexpr int MAX_TOUCHES = 32;
    static constexpr const char* StunId = "LogStun";

    void Construct(BattleUnit::UnitAnimator& unitAnimator, SfxManager& sfxManager,
                   ::Game::Battle::Weapons::WeaponViewMessenger& weaponViewMessenger,
                   const ::Game::Enemies::EnemySettingsValue& settingsGetter,
                   const ::Game::Common::GameConstants& constants, Physics& physics, RandomSource& random);

    float StunZoneRadius() const { return _stunZoneRadius; }

    FIELDS(LogWeaponView, (WeaponView), _boomSound, _boomVfx);

private:
    void OnSuitableWeaponSelected(const ::Game::Battle::Weapons::SuitableWeaponSelectedEvent& evnt);
    void OnAnimationPointEvent(const ::Game::Battle::Weapons::ActiveWeaponAnimationPointEvent& evnt);
    void ShotStart();
    void ChangeRadius(float newRadius);
    void Blast();

    AudioFxInfo _boomSound;
    ParticleSystem* _boomVfx = nullptr;
    SfxManager* _sfxManager = nullptr;
    BattleUnit::UnitAnimator* _unitAnimator = nullptr;
    Physics* _physics = nullptr;
    RandomSource* _random = nullptr;
    float _stunZoneRadius = 0;
    Vec3 _boomVfxNormalScale{1};
    float _stunDuration = 0;
    float _stunChance = 0;
    float _stunAttackDelay = 0;
    LayerMask _targetMask;
    std::array<Collider*, MAX_TOUCHES> _touchedColliders{};
    Subscriptions _weaponSubscriptions;
};

}  // namespace Game::Weapons
