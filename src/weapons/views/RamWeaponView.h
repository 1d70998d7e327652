#pragma once

#include <optional>

#include "frame/messages/Messengers.h"
#include "frame/sound/AudioFxInfo.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Component.h"
#include "records/EnemyRecords.h"
#include "units/contracts/UnitContracts.h"
#include "units/movers/UnitMovers.h"

namespace Game::View {
class PhysCollisionDetector;
}
namespace Game::Sound {
class SfxManager;
}

namespace Game::Weapons::Ram {

/// The rushing enemy's horns. Between the unit's rush start and its rush end, each contact of its body with the hero
/// shoves the hero aside of the way the unit faces, stuns it and deals the unit's current weapon damage; a second
/// contact in the same rush does it again. A unit without a current weapon (a dead one) pushes nothing.
class RamWeaponView final : public Component {
public:
    void Construct(View::PhysCollisionDetector& physCollisionDetector,
                   const ::Game::Enemies::EnemySettingsValue& enemySettings, ::Game::Enemies::IUnitMover& mover,
                   const Property<Handle<IEnemy>>& ownerGetter, UnitMessenger& unitMessenger,
                   ::Game::Sound::SfxManager* sfxManager, RandomSource& random);

    bool IsRushActivated() const { return _rushActivated; }
    /// The push a contact would give now: the facing turned by the push angle, as long as the push force.
    Vec3 PushForce() const;

    FIELDS(RamWeaponView, (Component), _pushSounds);

private:
    void OnGotEnemySettings(const std::shared_ptr<const Settings::EnemySettings>& settings);
    void OnCollisionEnter(const Contact& contact);

    /// Heard where a push lands.
    AudioFxInfo _pushSounds;
    std::optional<Config::RamSettings> _ramSettings;
    ::Game::Sound::SfxManager* _sfxManager = nullptr;
    RandomSource* _random = nullptr;
    ::Game::Enemies::IUnitMover* _mover = nullptr;
    Handle<IEnemy> _owner;
    bool _rushActivated = false;
    Subscriptions _subscriptions;
};

}  // namespace Game::Weapons::Ram
