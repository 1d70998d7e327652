/*
 * Builds the player's hero from the selected configuration and runs its life in battle. A spawner
 * counts down ticks and places the hero's template, whose installer registers the parts in one
 * scope; the parts then react to each other largely through a shared UnitMessenger. A hit enters
 * at PlayerHero, passes through HeroLife to the health controller, and comes back as an event that
 * drives the hit sounds and the flash. When health runs out, the session is asked about a revive,
 * and a refusal raises the death event that freezes the body and stops the walk cycle.
 */
#include "battle/hero/HeroUnit.h"

#include "battle/hero/HeroAttackControl.h"
#include "battle/hero/HeroMovement.h"
#include "battle/powerups/PowerUps.h"
#include "battle/registries/MarkSelectedTargetsService.h"
#include "frame/sound/SfxManager.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "platform/animation/Animator.h"
#include "platform/assets/TypeTable.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "units/effects/UnitEffects.h"
#include "units/events/PlayerEventsAggregator.h"
#include "weapons/model/UnitEquipment.h"

namespace Game {

// Life

HeroLife::HeroLife(const Property<Handle<IBattleUnit>>& ownerGetter, GameMessenger& gameMessenger,
                   Services::Common::BattleSessionService& battleSessionService, BattleMessenger& battleMessenger,
                   UnitMessenger& unitMessenger, HealthController& healthController)
    : _battleMessenger(battleMessenger),
      _gameMessenger(gameMessenger),
      _battleSessionService(battleSessionService),
      _unitMessenger(unitMessenger),
      _healthController(healthController),
      _isAlive(healthController.IsAlive().Value()) {
    // The owner arrives by subscription because PlayerHero needs a finished HeroLife in its own
    // constructor and publishes itself at the end of it, so no owner from there can exist yet.
    _subscriptions += ownerGetter.Subscribe([this](const Handle<IBattleUnit>& owner) { _owner = owner; });
    _subscriptions += _healthController.IsAlive().Subscribe(this, &HeroLife::OnLiveStatusChanged);
}

void HeroLife::TakeDamage(DamageInfo damageInfo, Vec3 hitPosition, std::optional<Vec3> impulse, IBattleUnit* attacker) {
    DamageInfo taken = damageInfo;
    _healthController.TakeDamage(taken);
    // A hit that leaves less than 1 damage raises neither event, so it causes no flash and no hit
    // sound. The events carry the local copy that went through the health controller, not the
    // caller's argument.
    if (taken.Damage < 1) return;
    _unitMessenger.RaiseEvent(BattleUnit::OwnerTakesDamageEvent(attacker, taken, hitPosition, impulse));
    _battleMessenger.RaiseEvent(UnitTakesDamageEvent(_owner.Get(), attacker, taken));
}

void HeroLife::Heal(int absoluteValue) {
    // A hero that has died for good stays dead: a pickup during the defeat's delay must not bring it back.
    if (!_isAlive.Value()) return;
    // PlayerHero::Heal() without an argument arrives here as 0. Every other number, negative ones
    // included, goes to the controller unchanged.
    if (absoluteValue == 0) {
        _healthController.Heal();
    } else {
        _healthController.Heal(absoluteValue);
    }
}

void HeroLife::Heal(float normalizedValue) {
    // The flag stays true while a revive is on offer, so a heal in that interval still reaches the
    // controller; it is refused once HandleRevive has cleared the flag.
    if (!_isAlive.Value()) return;
    _healthController.Heal(normalizedValue);
}

// Handles the drop to zero health and ignores the return to life, which HandleRevive announces
// itself. _isAlive is deliberately left alone here: the hero counts as alive until the answer
// comes.
void HeroLife::OnLiveStatusChanged(bool isAlive) {
    if (isAlive) return;
    // Listen before asking: the answer may come inside the question.
    _reviveSubscription = _battleSessionService.OnHeroReviveTry().Subscribe(this, &HeroLife::HandleRevive);
    _gameMessenger.RaiseEvent(Battle::Messages::MainHeroIsNearDeathEvent());
}

void HeroLife::HandleRevive(bool isRevived) {
    // One answer settles one near death, so the subscription goes first. Cleared at the end
    // instead, it could wipe out a new one made by OnLiveStatusChanged during the calls below.
    _reviveSubscription = {};
    if (isRevived) {
        // Healing precedes the event so that listeners to the revival find the health already
        // restored.
        _healthController.Heal();
        _unitMessenger.RaiseEvent(BattleUnit::OwnerRevivedEvent());
        return;
    }
    // Final death is told to the unit, then to the battle, then to the game, and the flag changes
    // last. Listeners to these three events therefore still read IsAlive() as true, while
    // observers of the flag run after all of them.
    _unitMessenger.RaiseEvent(BattleUnit::UnitIsDeadEvent());
    _battleMessenger.RaiseEvent(MainHeroIsDeadEvent());
    _gameMessenger.RaiseEvent(GameMessages::LevelFinishedEvent(true));
    _isAlive.Set(false);
}

// Physics

HeroPhysics::HeroPhysics(UnitMessenger& unitMessenger, Body& rigidbody) : _rigidbody(&rigidbody) {
    // A kinematic body no longer answers to forces, so the dead hero stays where it fell.
    _subscriptions += unitMessenger.Subscribe<BattleUnit::UnitIsDeadEvent>([this] {
        if (_rigidbody) _rigidbody->SetKinematic(true);
    });
    // The end of a stun sets the drag to 0 rather than to its earlier value, so a drag set
    // elsewhere does not outlast a stun.
    _subscriptions += unitMessenger.Subscribe<BattleUnit::UnitStunEvent>([this](const BattleUnit::UnitStunEvent& evnt) {
        if (_rigidbody) _rigidbody->SetDrag(evnt.StunnedStatus ? StunnedDrag : 0);
    });
}

void HeroPhysics::Push(Vec3 force) {
    if (_rigidbody) _rigidbody->AddVelocity(force);
}

// The unit

PlayerHero::PlayerHero(HeroVisualData& visualData, BattleMessenger& battleMessenger, HeroLife& heroLife,
                       HeroPhysics& heroPhysics, HeroMovement& heroMovement, UnitMessenger& unitMessenger,
                       BattleUnit::UnitParameters& unitParameters, UnitEffectController& unitEffectController,
                       BattleUnit::UnitAnimator& unitAnimator, Property<Handle<IBattleUnit>>& owner,
                       const Property<Handle<IUnitWeaponModel>>& currentWeapon, IdSource& ids)
    : _currentWeapon(currentWeapon),
      _visualTransform(visualData.VisualRoot()),
      _attackPoint(visualData.AttackPoint() ? visualData.AttackPoint() : visualData.VisualRoot()),
      _battleMessenger(battleMessenger),
      _heroLife(heroLife),
      _heroPhysics(heroPhysics),
      _heroMovement(heroMovement),
      _unitMessenger(unitMessenger),
      _unitParameters(unitParameters),
      _unitEffectController(unitEffectController),
      _unitAnimator(unitAnimator) {
    // The attack point falls back to the visual root, so this one check guarantees both pointers.
    // It comes before the subscription and the publishing below, so a hero without a root is never
    // handed to others.
    if (!_visualTransform) throw std::logic_error("A hero needs its visual root");
    _weaponSubscription = _currentWeapon.Subscribe(this, &PlayerHero::OnWeaponChange);
    _uid = ids.NewGuid();
    // Publishing comes last because subscribers such as HeroLife receive a pointer to this object;
    // its id and weapon subscription must be in place by then.
    owner.Set(this);
}

void PlayerHero::Initialize() {
    // The hero is announced under two event types, so listeners interested in allies learn of it
    // without knowing the hero's own event. The owner property was already set in the constructor.
    _battleMessenger.RaiseEvent(PlayerHeroSpawnedEvent(this));
    _battleMessenger.RaiseEvent(PlayerAllySpawnedEvent(this));
}

Vec3 PlayerHero::Forward() const {
    return _heroMovement.Forward();
}

void PlayerHero::TakeDamage(DamageInfo damageInfo, Vec3 hitPosition, IBattleUnit* attacker,
                            std::optional<Vec3> impulse) {
    // HeroLife takes the impulse before the attacker, the reverse of this method's order.
    _heroLife.TakeDamage(damageInfo, hitPosition, impulse, attacker);
}

// The stun decides the whole push: if the effect controller refuses it, the hero takes no damage
// and is not moved either. The damage uses the body's position as the hit point and carries no
// impulse, since the movement is applied separately through HeroPhysics.
void PlayerHero::Push(Vec3 force, DamageInfo damageInfo, float stunTime, float newStunProtectTime,
                      IBattleUnit* attacker) {
    auto stun = std::make_unique<BattleUnit::Effects::StunEffect>("stun", stunTime, newStunProtectTime);
    if (!_unitEffectController.AddEffect(std::move(stun))) return;
    _heroLife.TakeDamage(damageInfo, _visualTransform->Position(), std::nullopt, attacker);
    _heroPhysics.Push(force);
}

bool PlayerHero::AddEffect(std::unique_ptr<BattleUnit::Effects::UnitEffectBase> effect) {
    return _unitEffectController.AddEffect(std::move(effect));
}

void PlayerHero::CancelEffect(std::string_view effectId) {
    _unitEffectController.CancelEffect(effectId);
}

bool PlayerHero::HasEffect(std::string_view effectId) const {
    return _unitEffectController.HasEffectWithId(effectId);
}

void PlayerHero::ReloadWeapon() {
    _unitMessenger.RaiseEvent(BattleUnit::WeaponForceReloadRequestEvent());
}

void PlayerHero::Heal() {
    // The literal has to stay an int: 0.0f would select the normalized overload instead of the
    // full heal.
    _heroLife.Heal(0);
}

void PlayerHero::Heal(float normalizedValue) {
    _heroLife.Heal(normalizedValue);
}

// Keeps a pointer to the weapon's own parameters, not a copy, so it must be replaced on each
// change and becomes null when the weapon is taken away.
void PlayerHero::OnWeaponChange(const Handle<IUnitWeaponModel>& weapon) {
    _currentWeaponParameters = weapon ? &weapon->Parameters() : nullptr;
}

// The scene's handle on the hero

void PlayerHeroMono::Construct(IPlayerHero& hero, View::IMoveSpeedInfo& moveSpeedInfo, UnitMessenger& unitMessenger,
                               BattleUnit::PowerUps::UnitPowerUpsController& powerUpsController) {
    // The forwarding methods use these pointers without a null check, so Construct must run before
    // level objects call them; until then Owner() returns null.
    _owner = &hero;
    _moveSpeedInfo = &moveSpeedInfo;
    _unitMessenger = &unitMessenger;
    _powerUpsController = &powerUpsController;
}

bool PlayerHeroMono::ApplyPowerUp(PowerUpType type, std::string_view powerUpId, std::function<void()> onFinish) {
    return _powerUpsController->ApplyPowerUp(type, powerUpId, std::move(onFinish));
}

// Sounds

HeroSounds::HeroSounds(HeroVisualData& heroVisualData, UnitMessenger& unitMessenger, Sound::SfxManager& sfxManager,
                       IPlayerHero& playerHero, RandomSource& random)
    : _sfxManager(sfxManager), _playerHero(playerHero), _heroVisualData(heroVisualData), _random(random) {
    // Death and hit sounds start at the body's position with no target to follow, while footsteps
    // pass the hero as their target.
    _subscriptions +=
        unitMessenger.Subscribe<BattleUnit::UnitIsDeadEvent>([this] { Play(_heroVisualData.DeathSounds(), nullptr); });
    _subscriptions += unitMessenger.Subscribe<BattleUnit::OwnerTakesDamageEvent>(
        [this] { Play(_heroVisualData.HitSounds(), nullptr); });
    // Footstep clips are checked once, here, so a hero without them never subscribes to the
    // frequent event. The other two lists are checked at each play.
    if (_heroVisualData.FootStepSounds().HasClips()) {
        _subscriptions += unitMessenger.Subscribe<BattleUnit::FootstepEvent>(
            [this] { Play(_heroVisualData.FootStepSounds(), &_playerHero); });
    }
}

void HeroSounds::Play(const AudioFxInfo& sounds, IPositioned* followTarget) {
    if (!sounds.HasClips()) return;
    // PlaySfxSound needs a mutable pointer, while the getters return const references. The lists
    // themselves live in a non-const HeroVisualData, which is what makes the cast valid.
    _sfxManager.PlaySfxSound(sounds.GetClip(_random), _heroVisualData.VisualRoot()->Position(), false, followTarget, 1,
                             &const_cast<AudioFxInfo&>(sounds));
}

// Hit display

void HeroDamageDisplay::Construct(UnitMessenger& unitMessenger, Sound::SfxManager& sfxManager,
                                  HeroVisualData& rootPointData, RandomSource& random) {
    _sfxManager = &sfxManager;
    _rootPointData = &rootPointData;
    _random = &random;
    _ownerPositioned.SetTransform(rootPointData.VisualRoot());
    // Subscribes last, since OnDamage uses all the pointers set above. HeroSounds listens to the
    // same event with its own hit clips, so a template that fills both lists plays two sounds per
    // hit.
    _subscription = unitMessenger.Subscribe<BattleUnit::OwnerTakesDamageEvent>([this] { OnDamage(); });
}

void HeroDamageDisplay::OnDamage() {
    static const ParameterId blink("Blink");
    // Flash and sound are independent: without an animator the sound still plays, and without
    // clips the hero still flashes.
    if (_heroFxAnimator) _heroFxAnimator->SetTrigger(blink);
    if (!_damageSounds.HasClips()) return;
    _sfxManager->PlaySfxSound(_damageSounds.GetClip(*_random), _ownerPositioned.Position(), false, &_ownerPositioned, 1,
                              &_damageSounds);
}

// Walk cycle

MoveAnimatorSwitcher::MoveAnimatorSwitcher(View::WalkAnimator* walkAnimator, UnitMessenger& unitMessenger) {
    // A hero without a walk cycle is allowed: the installer shares the animator only if the
    // template has one, and then nothing is subscribed here.
    if (!walkAnimator) return;
    Handle<View::WalkAnimator> walk(walkAnimator);
    _subscriptions += unitMessenger.Subscribe<BattleUnit::UnitStunEvent>([walk](const BattleUnit::UnitStunEvent& evnt) {
        if (walk) walk->SetActivity(!evnt.StunnedStatus);
    });
    _subscriptions += unitMessenger.Subscribe<BattleUnit::UnitIsDeadEvent>([walk] {
        if (walk) walk->SetActivity(false);
    });
}

// Composition

void HeroInstaller::Construct(Services::GameConfigService& gameConfig, Services::HeroService& heroService) {
    _gameConfig = &gameConfig;
    _heroService = &heroService;
}

void HeroInstaller::InstallBindings(Scope& scope) {
    // Checked before the first registration, so a missing selection throws with the scope still
    // untouched, and the configuration can be dereferenced freely further down.
    const std::shared_ptr<Services::HeroDataModel> hero = _heroService->GetSelectedHero();
    if (!hero || !hero->CurrentHeroConfig) throw std::logic_error("No hero is selected for the battle");

    scope.Add<PlayerHero>().As<IPlayerHero, IBattleUnit, IDamageable, IPositioned, IEffectTarget>();
    // This property starts empty and breaks a cycle: HeroLife needs its owner, and the owner,
    // PlayerHero, needs HeroLife.
    scope.Keep<Property<Handle<IBattleUnit>>>();
    scope.Add<UnitMessenger>();
    scope.Add<BattleUnit::PlayerEventsAggregator>();
    scope.Add<HeroLife>();
    scope.Add<HealthController>();
    scope.Add<HeroMovement>().As<IHeroMovement, View::IMoveSpeedInfo, IForwardDirection>().Eager();
    scope.Add<HeroPhysics>().Eager();
    scope.Add<BattleUnit::UnitAnimator>().As<IAnimationEventReceiver>().Eager();
    // HeroSounds works purely through the subscriptions made in its constructor, so it has to be
    // built even if no other part asks for it.
    scope.Add<HeroSounds>().Eager();
    if (_heroVisualData.HeadRoot()) scope.Share(*_heroVisualData.HeadRoot()).WithId("unitHead");
    scope.Add<UnitSoundEventPlayer>().Eager();
    scope.Keep<BattleUnit::UnitParameters>(*hero->CurrentHeroConfig);
    // The effects tick by themselves and must exist before the weapons.
    scope.Add<UnitEffectController>();
    scope.Add<BattleUnit::PowerUps::UnitPowerUpsController>().As<IPowerUpTarget>();
    std::vector<std::string> weaponIds;
    // A hero without a weapon configuration passes an empty list; the weapon parts are still
    // installed.
    if (hero->CurrentWeaponConfig) weaponIds.push_back(hero->CurrentWeaponConfig->Id);
    ::Game::Weapons::UnitWeaponsInstaller::Install(scope, {std::move(weaponIds), true});
    scope.Add<::Game::Weapons::UnitWeaponViewBuilder>().Eager();
    scope.Add<Services::BattleRules::MarkSelectedEnemyTargetPlayerRule>().Eager();
    InstallAttackController(scope);
    InstallVisualComponents(scope);
}

void HeroInstaller::InstallAttackController(Scope& scope) {
    Hero::AttackControl::HeroAttackControl::Install(scope, _gameConfig->Config().GeneralConfig.AttackControlType);
}

void HeroInstaller::InstallVisualComponents(Scope& scope) {
    Object& root = GetObject();
    // The body is required, as HeroPhysics takes it by reference. The walk cycle and the body
    // animator are optional and are shared only when present.
    scope.Share(root.Get<Body>());
    if (auto* walk = root.Find<View::WalkAnimator>()) scope.Share(*walk);
    scope.Share(_soundEventsData).As<ISoundEventsData>();
    if (_heroVisualData.BodyAnimator()) scope.Share(*_heroVisualData.BodyAnimator());
    scope.Share(_heroVisualData).As<IRootPointData, ::Game::Weapons::IUnitWeaponViewData>();
    scope.Add<MoveAnimatorSwitcher>().Eager();
}

// Spawn

PlayerHeroSpawner::PlayerHeroSpawner(Services::HeroService& heroService, World& world, Object& spawnPoint)
    : _heroService(heroService), _world(world), _spawnPoint(spawnPoint) {}

PlayerHeroSpawner::~PlayerHeroSpawner() {
    // The handle is empty if the scene ends before the countdown does or if the spawn failed.
    if (_hero) _hero->Destroy();
}

void PlayerHeroSpawner::Tick() {
    // With a delay of 2, the first tick leaves 1, the second reaches 0 and spawns, and later ticks
    // stop at this check. The spawn is thus tried once, even if it fails.
    if (_framesLeft <= 0) return;
    if (--_framesLeft == 0) SpawnHero();
}

void PlayerHeroSpawner::SpawnHero() {
    const std::shared_ptr<Services::HeroDataModel> hero = _heroService.GetSelectedHero();
    const std::string address = hero && hero->CurrentHeroConfig ? hero->CurrentHeroConfig->VisualAddress : "";
    // An empty address or one without a template is logged rather than thrown, and the battle goes
    // on with Hero() returning null.
    if (address.empty() || !_world.HasTemplate(address)) {
        Log::Error("Cannot instantiate main hero by address: {}", address);
        return;
    }
    _hero = &_world.Spawn(address, {.Position = _spawnPoint.Position(), .Rotation = _spawnPoint.Rotation()});
}

void AddHeroTypes(TypeTable& types) {
    types.Add<HeroInstaller, PlayerHeroMono, HeroDamageDisplay>();
}

}  // namespace Game
