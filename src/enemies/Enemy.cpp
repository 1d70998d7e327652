/*
 * Presents an enemy to the rest of the battle and turns its damage and death into messages. A hit
 * enters at EnemyMono in the scene, passes to the current owner and from Enemy to EnemyLife, which
 * writes it to the health controller and announces it; death comes back as a change of IsAlive.
 * EnemyPhysics switches the colliders by the unit's messages, and IdleAnimationCatcher reports
 * when the idle animation starts and ends. The owner arrives through a subscription and may be
 * empty, so it is checked before use.
 */
#include "enemies/Enemy.h"

#include "enemies/EnemyAppearance.h"
#include "platform/core/RandomSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "units/animation/UnitAnimator.h"

namespace Game::Enemies {

using namespace BattleUnit;

namespace {

// The id getters return references, so the empty id must be an object that outlives the call; a
// temporary would leave them dangling.
const std::string NoId;

}  // namespace

// Life

EnemyLife::EnemyLife(const EnemyFacadeValue& ownerGetter, BattleMessenger& battleMessenger,
                     UnitMessenger& unitMessenger, HealthController& healthController, GameMessenger& gameMessenger)
    : _battleMessenger(battleMessenger),
      _unitMessenger(unitMessenger),
      _healthController(healthController),
      _gameMessenger(gameMessenger) {
    // The owner is followed before the health, because OnAliveStatusChanged does nothing without
    // an owner.
    _subscriptions += ownerGetter.Subscribe([this](const Handle<IEnemy>& owner) { _owner = owner; });
    _subscriptions += _healthController.IsAlive().Subscribe(this, &EnemyLife::OnAliveStatusChanged);
}

void EnemyLife::TakeDamage(DamageInfo damageInfo, IBattleUnit* attacker, std::optional<Vec3> impulse) {
    // A hit on a dead unit is dropped whole, so no damage is announced for it.
    if (!IsAlive().Value()) return;
    // The owner may go inside the write: the death ends effects, and a hit may come from one of them.
    Handle<IEnemy> owner = _owner;
    DamageInfo taken = damageInfo;
    // A lethal hit runs OnAliveStatusChanged inside this call, so the death messages go out before
    // the damage messages below.
    _healthController.TakeDamage(taken);
    // Judged on the damage as it stands after the write: a hit left with 0 or less is announced to
    // nobody.
    if (taken.Damage <= 0) return;
    const Vec3 position = owner ? owner->Position() : Vec3(0);
    _unitMessenger.RaiseEvent(OwnerTakesDamageEvent(attacker, taken, position, impulse));
    _battleMessenger.RaiseEvent(UnitTakesDamageEvent(owner.Get(), attacker, taken));
}

void EnemyLife::OnAliveStatusChanged(bool isAlive) {
    // Only the change to dead is announced. The unit's own listeners hear of it first, then the
    // battle, then the game.
    if (isAlive || !_owner) return;
    IEnemy* owner = _owner.Get();
    _unitMessenger.RaiseEvent(UnitIsDeadEvent());
    _battleMessenger.RaiseEvent(EnemyDestroyedEvent(owner));
    _gameMessenger.RaiseEvent(GameMessages::EnemyDestroyedGameEvent());
}

// The facade

Enemy::Enemy(EnemyLife& enemyLife, const Property<Handle<IUnitWeaponModel>>& currentWeapon, Object& visualRoot,
             EnemyVisualData& enemyVisualData, IUnitMover& unitMover, UnitEffectController& unitEffectController,
             BattleUnit::UnitAnimator& unitAnimator, EnemyAppearance& enemyAppearance,
             const BattleUnit::IUnitParametersRead& unitParameters, const EnemySettingsValue& settingsGetter,
             IdSource& ids)
    : _uid(ids.NewGuid()),
      _enemyLife(enemyLife),
      _currentWeapon(currentWeapon),
      _visualRoot(&visualRoot),
      _unitMover(unitMover),
      _unitEffectController(unitEffectController),
      _unitAnimator(unitAnimator),
      _unitParameters(unitParameters),
      _enemyAppearance(enemyAppearance),
      _enemyVisualData(enemyVisualData) {
    // Until the first settings arrive, the id getters below answer with the empty NoId.
    _subscriptions += settingsGetter.Subscribe(
        [this](const std::shared_ptr<const Settings::EnemySettings>& settings) { _enemySettings = settings; });
}

const Property<bool>& Enemy::IsActionFree() const {
    return _unitAnimator.IsActionFree();
}

Vec3 Enemy::AttackPosition() const {
    if (Object* point = _enemyVisualData.AttackPoint()) return point->Position();
    // Without an attack point of its own, the enemy is aimed at 0.3 above its position along
    // WorldUp.
    return Position() + WorldUp * 0.3f;
}

// The hit position is left unnamed because it goes no further: EnemyLife reports the owner's
// position with the damage instead.
void Enemy::TakeDamage(DamageInfo damageInfo, Vec3, IBattleUnit* attacker, std::optional<Vec3> impulse) {
    _enemyLife.TakeDamage(damageInfo, attacker, impulse);
}

Vec3 Enemy::Position() const {
    // The visual root takes precedence; the mover's position serves only when the root is gone.
    if (Object* root = _visualRoot.Get()) return root->Position();
    return _unitMover.Position();
}

bool Enemy::AddEffect(std::unique_ptr<BattleUnit::Effects::UnitEffectBase> effect) {
    return _unitEffectController.AddEffect(std::move(effect));
}

void Enemy::CancelEffect(std::string_view effectId) {
    _unitEffectController.CancelEffect(effectId);
}

bool Enemy::HasEffect(std::string_view effectId) const {
    return _unitEffectController.HasEffectWithId(effectId);
}

void Enemy::ShowRequest() {
    _enemyAppearance.ShowRequest();
}

void Enemy::HideRequest() {
    _enemyAppearance.HideRequest();
}

bool Enemy::IsShown() const {
    return _enemyAppearance.IsShown();
}

const std::string& Enemy::SpawnRequestId() const {
    return _enemySettings ? _enemySettings->SpawnRequestId() : NoId;
}

const std::string& Enemy::SpawnTriggerId() const {
    return _enemySettings ? _enemySettings->TriggerSpawnedId() : NoId;
}

const std::string& Enemy::SpawnerId() const {
    return _enemySettings ? _enemySettings->SpawnerId() : NoId;
}

const std::string& Enemy::WaveSpawnInfoId() const {
    return _enemySettings ? _enemySettings->WaveSpawnInfoId() : NoId;
}

// Colliders

EnemyPhysics::EnemyPhysics(UnitMessenger& unitMessenger, Object& transform) {
    for (Collider* collider : transform.FindAllBelow<Collider>()) {
        // Only colliders enabled at this moment are gathered, so one that was off from the start
        // is never switched on by the messages below.
        if (collider->IsEnabled()) _enemyColliders.emplace_back(collider);
    }
    // Must follow the gathering, which goes by the enabled state. The unit then cannot be touched
    // until it has appeared or is shown.
    SetCollidersActive(false);
    _subscriptions += unitMessenger.Subscribe<UnitAnimationPointEvent>([this](const UnitAnimationPointEvent& point) {
        // Other animation points pass through the same event and leave the colliders alone.
        if (point.Point == AnimationPoint::HasAppeared) SetCollidersActive(true);
    });
    _subscriptions += unitMessenger.Subscribe<UnitShownEvent>([this] { SetCollidersActive(true); });
    _subscriptions += unitMessenger.Subscribe<UnitHiddenEvent>([this] { SetCollidersActive(false); });
    _subscriptions += unitMessenger.Subscribe<UnitIsDeadEvent>([this] { SetCollidersActive(false); });
}

void EnemyPhysics::SetCollidersActive(bool isActive) {
    for (const Handle<Collider>& collider : _enemyColliders) {
        // The handle may be empty if a collider has been destroyed since it was gathered.
        if (Collider* each = collider.Get()) each->SetEnabled(isActive);
    }
}

// The scene's handle

void EnemyMono::Construct(const EnemyFacadeValue& ownerGetter, View::IMoveSpeedInfo& moveSpeedInfo) {
    _moveSpeedInfo = &moveSpeedInfo;
    // The component follows its owner from one life to the next, so the getters below look at the
    // owner on each call.
    _ownerSubscription = ownerGetter.Subscribe([this](const Handle<IEnemy>& owner) { _owner = owner; });
}

namespace {

// Between spawns nothing reaches it but a stray query: its colliders are off.
const Property<int> NoHealth{0};
const Property<bool> NotAlive{false};

}  // namespace

// The reference belongs to the present owner or to the fixed stand-by value. A caller that keeps
// it does not move on to the next owner and has to ask again.
const Property<int>& EnemyMono::MaxHealth() const {
    return _owner ? _owner->MaxHealth() : NoHealth;
}

const Property<int>& EnemyMono::Health() const {
    return _owner ? _owner->Health() : NoHealth;
}

const Property<bool>& EnemyMono::IsAlive() const {
    return _owner ? _owner->IsAlive() : NotAlive;
}

Vec3 EnemyMono::AttackPosition() const {
    // With no owner, the place of the scene object itself is the answer.
    return _owner ? _owner->AttackPosition() : GetObject().Position();
}

void EnemyMono::TakeDamage(DamageInfo damageInfo, Vec3 hitPosition, IBattleUnit* attacker,
                           std::optional<Vec3> impulse) {
    // With no owner, the hit is dropped.
    if (_owner) _owner->TakeDamage(damageInfo, hitPosition, attacker, impulse);
}

Vec3 EnemyMono::Position() const {
    return _owner ? _owner->Position() : GetObject().Position();
}

// Idle watch

void IdleAnimationCatcher::Construct(Animation::IAnimationEventReceiver* animationEventReceiver) {
    _animationEventReceiver = animationEventReceiver;
}

void IdleAnimationCatcher::OnEnter(Animator&, const StateInfo&) {
    // The animation may enter idle before Construct has supplied a receiver. The entry is then
    // remembered, and the first OnUpdate that finds a receiver delivers it.
    if (_animationEventReceiver) {
        SignalEnter();
    } else {
        _enterPending = true;
    }
}

void IdleAnimationCatcher::OnUpdate(Animator&, const StateInfo&) {
    if (_enterPending && _animationEventReceiver) SignalEnter();
}

void IdleAnimationCatcher::OnExit(Animator&, const StateInfo&) {
    // Forgets an entry not yet delivered, so that it cannot be signalled after idle has ended.
    _enterPending = false;
    if (_animationEventReceiver) _animationEventReceiver->OnIdleStateExit();
}

void IdleAnimationCatcher::SignalEnter() {
    // Cleared before the call, so one entry is signalled once even though OnUpdate keeps running.
    _enterPending = false;
    if (_animationEventReceiver) _animationEventReceiver->OnIdleStateEnter();
}

}  // namespace Game::Enemies
