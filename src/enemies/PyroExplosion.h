#pragma once

#include <optional>

#include "enemies/EnemyValues.h"
#include "frame/sound/AudioFxInfo.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "records/EnemySettings.h"

namespace Platform {
class Physics;
}

namespace Game::Common {
class GameConstants;
}

namespace Game::Sound {
class SfxManager;
}

namespace Game::Enemies {

/// The pyro's last act. When its enemy dies, a ring on the ground shows how far the blast will reach; after the
/// kind's delay in game time, everything that can be hurt on the default, enemy and hero layers within that reach
/// takes the blast's damage once, friend and foe alike, with a sound and an effect. A spawn that goes back to its pool
/// before then never blows, and each new spawn starts with the ring hidden.
class PyroExplosionDisplay final : public Component {
public:
    void Construct(const EnemySettingsValue& enemySettingsGetter, ::Game::Sound::SfxManager* sfxManager,
                   const EnemyFacadeValue& ownerGetter, Physics& physics,
                   const ::Game::Common::GameConstants& constants, RandomSource& random);

    /// Whether a death's countdown is running.
    bool IsCountingDown() const { return static_cast<bool>(_countdown); }

    FIELDS(PyroExplosionDisplay, (Component), _explosionFx, _explosionSfx, _potentialRadiusGO);

private:
    void OnOwnerKnown(const Handle<IEnemy>& owner);
    void ShowExplosion();
    void Explode();
    void ShowRing(bool shown);

    ParticleSystem* _explosionFx = nullptr;
    std::optional<AudioFxInfo> _explosionSfx;
    Object* _potentialRadiusGO = nullptr;

    Subscriptions _ownerSubscriptions;
    Subscription _countdown;
    Handle<IEnemy> _owner;
    const Config::PyroSettings* _pyroSettings = nullptr;
    Vec3 _radiusFxLocalScale{1};
    ::Game::Sound::SfxManager* _sfxManager = nullptr;
    Physics* _physics = nullptr;
    RandomSource* _random = nullptr;
    LayerMask _blastLayers;
};

}  // namespace Game::Enemies
