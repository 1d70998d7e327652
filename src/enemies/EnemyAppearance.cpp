/*
 * Turns the events on an enemy's own message bus into what the player sees and hears: body
 * visibility, particle effects and sounds. The classes do not call one another; they subscribe in
 * their constructors and share the EnemyVisualData, while the start facing follows the facade
 * value instead of the bus. A life runs from UnitSpawnStartedEvent through UnitIsDeadEvent to
 * EnemyDisappearedEvent, on which the pool worker takes the object back. The same objects serve
 * many spawns, so whatever one life changes has to be undone before the next one shows.
 */
#include "enemies/EnemyAppearance.h"

#include "frame/GameConstants.h"
#include "frame/sound/SfxManager.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/reactive/Scheduler.h"
#include "units/animation/UnitAnimator.h"
#include "units/registry/BattleUnits.h"

namespace Game::Enemies {

using namespace BattleUnit;

// Appearance

EnemyAppearance::EnemyAppearance(UnitMessenger& unitMessenger, EnemyVisualData& visualData,
                                 BattleUnit::UnitAnimator& unitAnimator, Scheduler& scheduler,
                                 const ::Game::Common::GameConstants& constants)
    : _unitMessenger(unitMessenger),
      _unitAnimator(unitAnimator),
      _scheduler(scheduler),
      _visualRoot(visualData.VisualRoot()),
      _untouchableLayer(constants.UNTOUCHABLE_LAYER()) {
    // The layer is remembered here, before a death can move the body to the untouchable one; the
    // spawn start handler puts it back.
    if (Object* root = _visualRoot.Get()) _normalLayer = root->Layer();
    // A renderer list given in the visual data replaces the search altogether, so a particle
    // system listed there is switched together with the body.
    if (!visualData.Renderers().empty()) {
        for (Visual* renderer : visualData.Renderers()) _renderers.emplace_back(renderer);
    } else if (Object* root = _visualRoot.Get()) {
        // Effects are switched by their own rules, not with the body.
        for (Visual* renderer : root->FindAllBelow<Visual>(Search::InactiveToo)) {
            if (!dynamic_cast<ParticleSystem*>(renderer)) _renderers.emplace_back(renderer);
        }
    }
    _subscriptions += _unitMessenger.Subscribe<UnitSpawnStartedEvent>([this] {
        // A death's timers that have not run out belong to the life before.
        _disappearance.Clear();
        if (Object* root = _visualRoot.Get()) root->SetLayer(_normalLayer);
        SetRenderActivity(true);
    });
    _subscriptions += _unitMessenger.Subscribe<UnitShownEvent>([this] { SetRenderActivity(true); });
    _subscriptions += _unitMessenger.Subscribe<UnitHiddenEvent>([this] { SetRenderActivity(false); });
    _subscriptions += _unitMessenger.Subscribe<UnitIsDeadEvent>(this, &EnemyAppearance::OnDeath);
}

// Renderers are held by handle, so one destroyed in the meantime is skipped. The shown flag
// changes even when no renderer is left.
void EnemyAppearance::SetRenderActivity(bool isVisible) {
    for (const Handle<Visual>& renderer : _renderers) {
        if (Visual* each = renderer.Get()) each->SetEnabled(isVisible);
    }
    _isShown = isVisible;
}

// This only asks. The renderers switch when UnitShownEvent arrives, which the events aggregator
// raises at the animation's Shown point.
void EnemyAppearance::ShowRequest() {
    _unitMessenger.RaiseEvent(UnitShowRequest());
}

void EnemyAppearance::HideRequest() {
    _unitMessenger.RaiseEvent(UnitHideRequest());
}

// A negative untouchable layer leaves the body on the layer it has. Clearing the timers first
// makes a repeated death event restart the wait instead of running two disappearances side by
// side.
void EnemyAppearance::OnDeath() {
    if (Object* root = _visualRoot.Get(); root && _untouchableLayer >= 0) root->SetLayer(_untouchableLayer);
    _disappearance.Clear();
    _disappearance += _scheduler.After(DISAPPEAR_TIMER, [this] {
        if (!_visualRoot) return;
        SetRenderActivity(false);
        _unitAnimator.SetLazyAnimationFlag(false);
        _unitMessenger.RaiseEvent(BeforeEnemyDisappearedEvent());
    });
    // The body vanishes first; two frames later the object goes back to its pool.
    _disappearance += _scheduler.After(DISAPPEAR_TIMER, [this] {
        // The frame wait joins the same set as the timers, so a spawn starting within those two
        // frames cancels it as well. A death at 10 s hides the body at 15 s and announces the
        // disappearance two frames later.
        _disappearance += _scheduler.AfterFrames(2, [this] {
            if (!_visualRoot) return;
            _unitAnimator.SetLazyAnimationFlag(true);
            _unitMessenger.RaiseEvent(EnemyDisappearedEvent());
            // Undoes the hiding above, so that the object does not wait in its pool with disabled
            // renderers and a false shown flag.
            SetRenderActivity(true);
        });
    });
}

// Effects

EnemyFx::EnemyFx(EnemyVisualData& enemyVisualData, UnitMessenger& unitMessenger) : _enemyVisualData(enemyVisualData) {
    for (ParticleSystem* fx : {enemyVisualData.SpawnFx(), enemyVisualData.DeathFx(), enemyVisualData.HitFx()}) {
        if (!fx) continue;
        fx->StopAndClear();
        fx->GetObject().SetActive(false);
    }
    // The first config with an id wins. A later one with the same id is logged and skipped, so its
    // effect is not stopped here and no event can reach it.
    for (const VfxEventConfig& config : enemyVisualData.VfxEvents()) {
        if (_vfxConfigs.contains(config.Id)) {
            Object* root = enemyVisualData.VisualRoot();
            Log::Error("Duplicate animation id ({}) in animation event configs{}", config.Id,
                       root ? fmt::format(" of {}", root->Path()) : "");
            continue;
        }
        _vfxConfigs.emplace(config.Id, config);
        if (config.Fx) config.Fx->Stop();
    }
    _subscriptions += unitMessenger.Subscribe<UnitSpawnStartedEvent>([this] {
        if (ParticleSystem* fx = _enemyVisualData.SpawnFx()) {
            fx->GetObject().SetActive(true);
            fx->Play();
        }
    });
    _subscriptions += unitMessenger.Subscribe<UnitSpawnCompletedEvent>([this] {
        if (ParticleSystem* fx = _enemyVisualData.SpawnFx()) {
            fx->Stop();
            fx->GetObject().SetActive(false);
        }
    });
    _subscriptions += unitMessenger.Subscribe<OwnerTakesDamageEvent>([this] {
        if (ParticleSystem* fx = _enemyVisualData.HitFx()) {
            fx->GetObject().SetActive(true);
            // A hit that lands while the last hit's effect still plays stops it first, so the
            // effect starts anew.
            if (fx->IsPlaying()) fx->Stop();
            fx->Play();
        }
    });
    // The death effect waits for its point in the death animation, not for UnitIsDeadEvent, and is
    // switched off when the body vanishes.
    _subscriptions += unitMessenger.Subscribe<UnitAnimationPointEvent>([this](const UnitAnimationPointEvent& point) {
        if (point.Point != AnimationPoint::DeathEffectStart) return;
        if (ParticleSystem* fx = _enemyVisualData.DeathFx()) {
            fx->GetObject().SetActive(true);
            fx->Play();
        }
    });
    _subscriptions += unitMessenger.Subscribe<BeforeEnemyDisappearedEvent>([this] {
        if (ParticleSystem* fx = _enemyVisualData.DeathFx()) fx->GetObject().SetActive(false);
    });
    _subscriptions += unitMessenger.Subscribe<VfxEvent>(this, &EnemyFx::OnVfxEvent);
}

// An id without a config, or a config without an effect, is ignored silently.
void EnemyFx::OnVfxEvent(const VfxEvent& evnt) {
    auto found = _vfxConfigs.find(evnt.VfxId);
    if (found == _vfxConfigs.end() || !found->second.Fx) return;
    SwitchFx(*found->second.Fx, found->second.Action);
}

void EnemyFx::SwitchFx(ParticleSystem& fx, FxActivation action) {
    switch (action) {
        case FxActivation::Enable: fx.Play(); break;
        case FxActivation::Disable: fx.Stop(); break;
        case FxActivation::DisableHard: fx.StopAndClear(); break;
    }
}

// Sounds

EnemySounds::EnemySounds(EnemyVisualData& enemyVisualData, Sound::SfxManager& sfxManager, UnitMessenger& unitMessenger,
                         RandomSource& random)
    : _enemyVisualData(enemyVisualData), _sfxManager(sfxManager), _random(random) {
    if (enemyVisualData.SpawnSounds().HasClips()) {
        _subscriptions +=
            unitMessenger.Subscribe<UnitSpawnStartedEvent>([this] { Play(_enemyVisualData.SpawnSounds(), 1); });
    }
    if (enemyVisualData.HitSounds().HasClips()) {
        _subscriptions +=
            unitMessenger.Subscribe<OwnerTakesDamageEvent>([this] { Play(_enemyVisualData.HitSounds(), 1); });
    }
    if (enemyVisualData.FootStepSounds().HasClips()) {
        _subscriptions +=
            unitMessenger.Subscribe<FootstepEvent>([this] { Play(_enemyVisualData.FootStepSounds(), 1); });
    }
    _subscriptions += unitMessenger.Subscribe<UnitIsDeadEvent>([this] {
        if (_enemyVisualData.DeathSounds().HasClips())
            Play(_enemyVisualData.DeathSounds(), _random.Between(0.9f, 1.1f));
    });
    // Play gives nothing when there are no anger clips; the stopper is then empty and the stop
    // handlers below do nothing.
    _subscriptions += unitMessenger.Subscribe<SpecialActionStartEvent>([this](const SpecialActionStartEvent& evnt) {
        if (evnt.ActionType == SpecialActionType::Anger) _angerStopper = Play(_enemyVisualData.AngerSound(), 1);
    });
    _subscriptions += unitMessenger.Subscribe<SpecialActionStopEvent>([this](const SpecialActionStopEvent& evnt) {
        if (evnt.ActionType == SpecialActionType::Anger && _angerStopper) {
            _angerStopper->Stop(SPECIAL_ACTION_SOUND_FADEOUT_TIME);
        }
    });
    // A pooled object must not go on sounding, so the anger sound is cut here without the 0.2 s
    // fade.
    _subscriptions += unitMessenger.Subscribe<BeforeUnitReturnedToPool>([this] {
        if (_angerStopper) _angerStopper->Stop(0);
    });
}

std::optional<SoundStopper> EnemySounds::Play(const AudioFxInfo& sounds, float pitch) {
    if (!sounds.HasClips()) return std::nullopt;
    Object* root = _enemyVisualData.VisualRoot();
    return _sfxManager.PlaySfxSound(sounds.GetClip(_random), root ? root->Position() : Vec3(0), false, nullptr, pitch,
                                    const_cast<AudioFxInfo*>(&sounds));
}

// Start facing

EnemyVisualStartInitializer::EnemyVisualStartInitializer(EnemyVisualData& enemyVisualData, BattleUnits& battleUnits,
                                                         const EnemyFacadeValue& enemyGetter) {
    // Runs when the facade changes. The pool worker places the object before the facade is set, so
    // the root already stands at the spawn point. A release sets an empty facade and leaves the
    // rotation alone.
    _subscription = enemyGetter.Subscribe([&enemyVisualData, &battleUnits](const Handle<IEnemy>& enemy) {
        IPlayerHero* hero = battleUnits.PlayerHero().Value().Get();
        Object* root = enemyVisualData.VisualRoot();
        if (!enemy || !hero || !root) return;
        const Vec3 toHero = hero->Position() - root->Position();
        // Too short an offset gives no usable direction. At 0.00005 units apart the squared length
        // is 2.5e-9, below the limit, and the spawn rotation stays.
        if (LengthSquared(Flat(toHero)) < 1e-8f) return;
        root->SetRotation(FacingRotation(Flat(toHero)));
    });
}

}  // namespace Game::Enemies
