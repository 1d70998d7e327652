#pragma once

#include <map>
#include <optional>
#include <string>

#include "enemies/EnemyValues.h"
#include "enemies/EnemyVisualData.h"
#include "frame/sound/SoundPlayer.h"
#include "units/contracts/UnitEvents.h"

namespace Platform {
class RandomSource;
class Scheduler;
}  // namespace Platform
namespace Game::BattleUnit {
class UnitAnimator;
}
namespace Game::Common {
class GameConstants;
}
namespace Game::Sound {
class SfxManager;
}
namespace Game {
class BattleUnits;
}

namespace Game::Enemies {

/// Whether an enemy is seen, and the disappearance of its body after death: 5 s for the fall, then it vanishes, its
/// animation starts to stand it up again unseen, and two frames later it is ready for its pool.
class EnemyAppearance {
public:
    static constexpr float DISAPPEAR_TIMER = 5;

    EnemyAppearance(UnitMessenger& unitMessenger, EnemyVisualData& visualData, BattleUnit::UnitAnimator& unitAnimator,
                    Scheduler& scheduler, const ::Game::Common::GameConstants& constants);
    EnemyAppearance(const EnemyAppearance&) = delete;

    bool IsShown() const { return _isShown; }
    void SetRenderActivity(bool isVisible);
    void ShowRequest();
    void HideRequest();

private:
    void OnDeath();

    UnitMessenger& _unitMessenger;
    BattleUnit::UnitAnimator& _unitAnimator;
    Scheduler& _scheduler;
    Handle<Object> _visualRoot;
    int _normalLayer = 0;
    int _untouchableLayer = -1;
    std::vector<Handle<Visual>> _renderers;
    bool _isShown = false;
    Subscriptions _disappearance;
    Subscriptions _subscriptions;
};

/// The enemy's spawn, hit and death effects, and those its animation switches by name.
class EnemyFx {
public:
    EnemyFx(EnemyVisualData& enemyVisualData, UnitMessenger& unitMessenger);
    EnemyFx(const EnemyFx&) = delete;

private:
    static void SwitchFx(ParticleSystem& fx, FxActivation action);
    void OnVfxEvent(const BattleUnit::VfxEvent& evnt);

    EnemyVisualData& _enemyVisualData;
    std::map<std::string, VfxEventConfig, std::less<>> _vfxConfigs;
    Subscriptions _subscriptions;
};

/// The enemy's spawn, hit, footstep, death and anger sounds, played where its body is.
class EnemySounds {
public:
    static constexpr float SPECIAL_ACTION_SOUND_FADEOUT_TIME = 0.2f;

    EnemySounds(EnemyVisualData& enemyVisualData, Sound::SfxManager& sfxManager, UnitMessenger& unitMessenger,
                RandomSource& random);
    EnemySounds(const EnemySounds&) = delete;

private:
    std::optional<SoundStopper> Play(const AudioFxInfo& sounds, float pitch);

    EnemyVisualData& _enemyVisualData;
    Sound::SfxManager& _sfxManager;
    RandomSource& _random;
    std::optional<SoundStopper> _angerStopper;
    Subscriptions _subscriptions;
};

/// Turns a newly spawned enemy to face the hero from its first frame.
class EnemyVisualStartInitializer {
public:
    EnemyVisualStartInitializer(EnemyVisualData& enemyVisualData, BattleUnits& battleUnits,
                                const EnemyFacadeValue& enemyGetter);
    EnemyVisualStartInitializer(const EnemyVisualStartInitializer&) = delete;

private:
    Subscription _subscription;
};

}  // namespace Game::Enemies
