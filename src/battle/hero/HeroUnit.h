#pragma once

#include "frame/animation/WalkAnimator.h"
#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "frame/sound/AudioFxInfo.h"
#include "platform/container/Participants.h"
#include "platform/physics/Body.h"
#include "platform/scene/Installer.h"
#include "units/animation/UnitAnimator.h"
#include "units/contracts/UnitContracts.h"
#include "units/contracts/UnitEvents.h"
#include "units/effects/UnitEffectController.h"
#include "units/health/HealthController.h"
#include "units/sound/UnitSoundEvents.h"
#include "weapons/model/UnitWeaponModel.h"
#include "weapons/views/WeaponViewBuilder.h"

namespace Platform {
class Animator;
class IdSource;
class RandomSource;
class TypeTable;
}  // namespace Platform

namespace Game::Services {
class GameConfigService;
class HeroService;
}  // namespace Game::Services
namespace Game::Services::Common {
class BattleSessionService;
}
namespace Game::Sound {
class SfxManager;
}
namespace Game::BattleUnit::PowerUps {
class UnitPowerUpsController;
}

namespace Game {

class HeroMovement;

/// The points of the hero's body that others need, and its sounds. Set on the hero's template.
struct HeroVisualData final : IRootPointData, ::Game::Weapons::IUnitWeaponViewData {
    /// Its position is the hero's, its forward the hero's facing; the movement turns it.
    Object* VisualRoot() const override { return _visualRoot; }
    Object* HeadRoot() const { return _headRoot; }
    /// Where enemies aim.
    Object* AttackPoint() const { return _attackPoint; }
    /// Where the view of the current weapon is put.
    Object* WeaponSlot() const override { return _weaponSlot; }
    const AudioFxInfo& DeathSounds() const { return _deathSounds; }
    const AudioFxInfo& HitSounds() const { return _hitSounds; }
    const AudioFxInfo& FootStepSounds() const { return _footStepSounds; }
    Animator* BodyAnimator() const { return _animator; }

    Object* _visualRoot = nullptr;
    Object* _headRoot = nullptr;
    Object* _attackPoint = nullptr;
    Object* _weaponSlot = nullptr;
    AudioFxInfo _deathSounds;
    AudioFxInfo _hitSounds;
    AudioFxInfo _footStepSounds;
    Animator* _animator = nullptr;

    FIELDS(HeroVisualData, (), _visualRoot, _headRoot, _attackPoint, _weaponSlot, _deathSounds, _hitSounds,
           _footStepSounds, _animator);
};

/// The hero's life. Health at 0 is near death: the hero still counts as alive while the player is offered a revive;
/// a refusal is the final death, after which nothing heals or hurts it again.
class HeroLife {
public:
    HeroLife(const Property<Handle<IBattleUnit>>& ownerGetter, GameMessenger& gameMessenger,
             Services::Common::BattleSessionService& battleSessionService, BattleMessenger& battleMessenger,
             UnitMessenger& unitMessenger, HealthController& healthController);
    HeroLife(const HeroLife&) = delete;

    /// The hero's own flag: false only after the final death.
    const Property<bool>& IsAlive() const { return _isAlive; }
    const Property<int>& Health() const { return _healthController.Health(); }
    const Property<int>& MaxHealth() const { return _healthController.MaxHealth(); }

    void TakeDamage(DamageInfo damageInfo, Vec3 hitPosition, std::optional<Vec3> impulse, IBattleUnit* attacker);
    /// 0 heals fully.
    void Heal(int absoluteValue);
    void Heal(float normalizedValue);

private:
    void OnLiveStatusChanged(bool isAlive);
    void HandleRevive(bool isRevived);

    BattleMessenger& _battleMessenger;
    GameMessenger& _gameMessenger;
    Services::Common::BattleSessionService& _battleSessionService;
    UnitMessenger& _unitMessenger;
    HealthController& _healthController;
    Property<bool> _isAlive;
    Handle<IBattleUnit> _owner;
    Subscription _reviveSubscription;
    Subscriptions _subscriptions;
};

/// The hero's body: continuous against walls, frozen by the final death, dragged while stunned.
class HeroPhysics {
public:
    static constexpr float StunnedDrag = 3.5f;

    HeroPhysics(UnitMessenger& unitMessenger, Body& rigidbody);
    HeroPhysics(const HeroPhysics&) = delete;

    /// An instantaneous change of velocity, whatever the mass.
    void Push(Vec3 force);

private:
    Handle<Body> _rigidbody;
    Subscriptions _subscriptions;
};

/// The player's hero as the rest of the battle sees it.
class PlayerHero final : public IPlayerHero, public Initializable {
public:
    PlayerHero(HeroVisualData& visualData, BattleMessenger& battleMessenger, HeroLife& heroLife,
               HeroPhysics& heroPhysics, HeroMovement& heroMovement, UnitMessenger& unitMessenger,
               BattleUnit::UnitParameters& unitParameters, UnitEffectController& unitEffectController,
               BattleUnit::UnitAnimator& unitAnimator, Property<Handle<IBattleUnit>>& owner,
               const Property<Handle<IUnitWeaponModel>>& currentWeapon, IdSource& ids);
    PlayerHero(const PlayerHero&) = delete;

    void Initialize() override;

    void Push(Vec3 force, DamageInfo damageInfo, float stunTime, float newStunProtectTime,
              IBattleUnit* attacker) override;
    const std::string& Uid() const override { return _uid; }
    Vec3 Forward() const override;
    Game::Attitude Attitude() const override { return Game::Attitude::PlayerHero; }
    const Property<Handle<IUnitWeaponModel>>& CurrentWeapon() const override { return _currentWeapon; }
    const Property<bool>& IsActionFree() const override { return _unitAnimator.IsActionFree(); }
    const BattleUnit::IUnitParametersRead& UnitParameters() const override { return _unitParameters; }
    const Property<int>& MaxHealth() const override { return _heroLife.MaxHealth(); }
    const Property<int>& Health() const override { return _heroLife.Health(); }
    const Property<bool>& IsAlive() const override { return _heroLife.IsAlive(); }
    Vec3 AttackPosition() const override { return _attackPoint->Position(); }
    void TakeDamage(DamageInfo damageInfo, Vec3 hitPosition, IBattleUnit* attacker,
                    std::optional<Vec3> impulse = std::nullopt) override;
    Vec3 Position() const override { return _visualTransform->Position(); }
    bool AddEffect(std::unique_ptr<BattleUnit::Effects::UnitEffectBase> effect) override;
    void CancelEffect(std::string_view effectId) override;
    bool HasEffect(std::string_view effectId) const override;
    bool CanBeTarget() const override { return true; }
    void SetCanBeTarget(bool) override {}
    void ShowRequest() override {}
    void HideRequest() override {}
    bool IsShown() const override { return true; }
    void ReloadWeapon() override;
    void Heal() override;
    void Heal(float normalizedValue) override;

    /// None while the hero has no weapon.
    const ::Game::Weapons::IWeaponParametersRead* CurrentWeaponParameters() const { return _currentWeaponParameters; }

private:
    void OnWeaponChange(const Handle<IUnitWeaponModel>& weapon);

    const Property<Handle<IUnitWeaponModel>>& _currentWeapon;
    std::string _uid;
    Object* _visualTransform;
    Object* _attackPoint;
    BattleMessenger& _battleMessenger;
    HeroLife& _heroLife;
    HeroPhysics& _heroPhysics;
    HeroMovement& _heroMovement;
    UnitMessenger& _unitMessenger;
    BattleUnit::UnitParameters& _unitParameters;
    UnitEffectController& _unitEffectController;
    BattleUnit::UnitAnimator& _unitAnimator;
    const ::Game::Weapons::IWeaponParametersRead* _currentWeaponParameters = nullptr;
    Subscription _weaponSubscription;
};

/// The hero as level objects find it among the colliders they touch: pickups, traps, rams, the tutorial.
class PlayerHeroMono final : public Component,
                             public IDamageable,
                             public IEffectTarget,
                             public View::IMoveSpeedInfo,
                             public IPowerUpTarget,
                             public IPlayerHeroPart {
public:
    void Construct(IPlayerHero& hero, View::IMoveSpeedInfo& moveSpeedInfo, UnitMessenger& unitMessenger,
                   BattleUnit::PowerUps::UnitPowerUpsController& powerUpsController);

    IPlayerHero* Owner() const override { return _owner; }
    const Property<int>& MaxHealth() const override { return _owner->MaxHealth(); }
    const Property<int>& Health() const override { return _owner->Health(); }
    const Property<bool>& IsAlive() const override { return _owner->IsAlive(); }
    Vec3 AttackPosition() const override { return _owner->AttackPosition(); }
    void TakeDamage(DamageInfo damageInfo, Vec3 hitPosition, IBattleUnit* attacker,
                    std::optional<Vec3> impulse = std::nullopt) override {
        _owner->TakeDamage(damageInfo, hitPosition, attacker, impulse);
    }
    Vec3 Position() const override { return _owner->Position(); }
    float MaxSpeed() const override { return _moveSpeedInfo->MaxSpeed(); }
    bool AddEffect(std::unique_ptr<BattleUnit::Effects::UnitEffectBase> effect) override {
        return _owner->AddEffect(std::move(effect));
    }
    void CancelEffect(std::string_view effectId) override { _owner->CancelEffect(effectId); }
    bool HasEffect(std::string_view effectId) const override { return _owner->HasEffect(effectId); }
    bool ApplyPowerUp(PowerUpType type, std::string_view powerUpId, std::function<void()> onFinish) override;

    FIELDS(PlayerHeroMono, (Component));

private:
    IPlayerHero* _owner = nullptr;
    View::IMoveSpeedInfo* _moveSpeedInfo = nullptr;
    UnitMessenger* _unitMessenger = nullptr;
    BattleUnit::PowerUps::UnitPowerUpsController* _powerUpsController = nullptr;
};

/// The hero's death, hit and footstep sounds, played where its body is.
class HeroSounds {
public:
    HeroSounds(HeroVisualData& heroVisualData, UnitMessenger& unitMessenger, Sound::SfxManager& sfxManager,
               IPlayerHero& playerHero, RandomSource& random);
    HeroSounds(const HeroSounds&) = delete;

private:
    void Play(const AudioFxInfo& sounds, IPositioned* followTarget);

    Sound::SfxManager& _sfxManager;
    IPlayerHero& _playerHero;
    HeroVisualData& _heroVisualData;
    RandomSource& _random;
    Subscriptions _subscriptions;
};

/// Shows each hit that takes health: the hero flashes (the trigger "Blink") and a damage sound plays at its body.
class HeroDamageDisplay final : public Component {
public:
    void Construct(UnitMessenger& unitMessenger, Sound::SfxManager& sfxManager, HeroVisualData& rootPointData,
                   RandomSource& random);

    FIELDS(HeroDamageDisplay, (Component), _heroFxAnimator, _damageSounds);

private:
    void OnDamage();

    Animator* _heroFxAnimator = nullptr;
    AudioFxInfo _damageSounds;
    Sound::SfxManager* _sfxManager = nullptr;
    HeroVisualData* _rootPointData = nullptr;
    RandomSource* _random = nullptr;
    TransformPlaceableWrapper _ownerPositioned;
    Subscription _subscription;
};

/// Parks the walk cycle while the hero is stunned, and for good once it is dead.
class MoveAnimatorSwitcher {
public:
    MoveAnimatorSwitcher(View::WalkAnimator* walkAnimator, UnitMessenger& unitMessenger);
    MoveAnimatorSwitcher(const MoveAnimatorSwitcher&) = delete;

private:
    Subscriptions _subscriptions;
};

/// Composes the hero on its template object: its unit, life, body, movement, weapon, attack control and sounds,
/// from the selected hero's current configuration.
class HeroInstaller final : public Installer {
public:
    void Construct(Services::GameConfigService& gameConfig, Services::HeroService& heroService);
    void InstallBindings(Scope& scope) override;

    FIELDS(HeroInstaller, (Installer), _soundEventsData, _heroVisualData);

private:
    void InstallAttackController(Scope& scope);
    void InstallVisualComponents(Scope& scope);

    /// The sounds that the hero's animation names.
    SoundEventsData _soundEventsData;
    HeroVisualData _heroVisualData;
    Services::GameConfigService* _gameConfig = nullptr;
    Services::HeroService* _heroService = nullptr;
};

/// Puts the selected hero into the battle at the level's spawn point, two frames after the scene has started, and
/// takes it away with the scene.
class PlayerHeroSpawner final : public Initializable, public Ticker {
public:
    static constexpr int SpawnDelayFrames = 2;

    PlayerHeroSpawner(Services::HeroService& heroService, World& world, Object& spawnPoint);
    PlayerHeroSpawner(const PlayerHeroSpawner&) = delete;
    ~PlayerHeroSpawner() override;

    void Initialize() override {}
    void Tick() override;
    /// The hero's object, once spawned.
    Object* Hero() const { return _hero.Get(); }

private:
    void SpawnHero();

    Services::HeroService& _heroService;
    World& _world;
    Object& _spawnPoint;
    int _framesLeft = SpawnDelayFrames;
    Handle<Object> _hero;
};

/// Lets assets name the hero's components.
void AddHeroTypes(TypeTable& types);

}  // namespace Game
