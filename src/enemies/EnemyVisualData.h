#pragma once

#include <string>
#include <vector>

#include "frame/sound/AudioFxInfo.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Visual.h"
#include "units/contracts/UnitContracts.h"
#include "units/sound/UnitSoundEvents.h"

namespace Game::Enemies {

/// What an animation's effect event does to its effect.
enum class FxActivation { Disable = 0, DisableHard = 1, Enable = 2 };
ENUM_NAMES(FxActivation, Disable, DisableHard, Enable);

/// An effect that the enemy's animation switches by name.
struct VfxEventConfig {
    std::string Id;
    ParticleSystem* Fx = nullptr;
    FxActivation Action = FxActivation::Enable;

    FIELDS(VfxEventConfig, (), Id, Fx, Action);
};

/// The parts of an enemy's model that its code needs, and its sounds and effects. Set on the enemy's template.
class EnemyVisualData final : public IRootPointData, public ISoundEventsData {
public:
    const AudioFxInfo& SpawnSounds() const { return _spawnSounds; }
    const AudioFxInfo& DeathSounds() const { return _deathSounds; }
    const AudioFxInfo& HitSounds() const { return _hitSounds; }
    const AudioFxInfo& FootStepSounds() const { return _footStepSounds; }
    const AudioFxInfo& AngerSound() const { return _angerSound; }
    /// The model's root: the movers turn it, its layer says whether shots may strike it.
    Object* VisualRoot() const override { return _visualRoot; }
    /// Where attackers aim; none for the root raised a little.
    Object* AttackPoint() const { return _attackPoint; }
    ParticleSystem* SpawnFx() const { return _spawnFx; }
    ParticleSystem* DeathFx() const { return _deathFx; }
    ParticleSystem* HitFx() const { return _hitFx; }
    /// Where its decisions look from.
    Object* ShotPoint() const { return _shotPoint ? _shotPoint : _visualRoot; }
    /// The sounds that its animation names.
    std::vector<SoundEventConfig>& SoundEvents() override { return _soundEvents; }
    const std::vector<VfxEventConfig>& VfxEvents() const { return _vfxEvents; }
    /// Those switched for show and hide; when none are named, all under the visual root.
    const std::vector<Visual*>& Renderers() const { return _renderers; }

    AudioFxInfo _spawnSounds;
    AudioFxInfo _deathSounds;
    AudioFxInfo _hitSounds;
    AudioFxInfo _footStepSounds;
    AudioFxInfo _angerSound;
    Object* _visualRoot = nullptr;
    Object* _attackPoint = nullptr;
    ParticleSystem* _spawnFx = nullptr;
    ParticleSystem* _deathFx = nullptr;
    ParticleSystem* _hitFx = nullptr;
    Object* _shotPoint = nullptr;
    std::vector<SoundEventConfig> _soundEvents;
    std::vector<VfxEventConfig> _vfxEvents;
    std::vector<Visual*> _renderers;

    FIELDS(EnemyVisualData, (), _spawnSounds, _deathSounds, _hitSounds, _footStepSounds, _angerSound, _visualRoot,
           _attackPoint, _spawnFx, _deathFx, _hitFx, _shotPoint, _soundEvents, _vfxEvents, _renderers);
};

}  // namespace Game::Enemies
