/*
 * Carries a pickup from its making to its being taken. The trigger collider reports the touch,
 * `OnStay` looks for a hero above the touching object, and the kind's `TryToCollect` decides; a
 * true answer marks the pickup collected and a false one leaves it ready for the next touch. Coins
 * and keys then destroy themselves and raise an event on the battle's bus, while med kits and
 * power-ups go through `Finish`, which knows pooled pickups from the rest. `Construct` has to come
 * before a coin is sprayed, because the roll draws from the random source it hands over.
 */
#include "battle/pickups/Pickups.h"

#include "battle/hero/HeroUnit.h"
#include "frame/effects/VfxManager.h"
#include "frame/messages/BattleMessages.h"
#include "frame/sound/SfxManager.h"
#include "platform/assets/TypeTable.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/Changes.h"

namespace Game {

// The common base

void CollectableBase::Construct(BattleMessenger* battleMessenger, Sound::SfxManager* sfxManager,
                                ::Common::Vfx::VfxManager* vfxManager, RandomSource& random) {
    _battleMessenger = battleMessenger;
    _sfxManager = sfxManager;
    _vfxManager = vfxManager;
    _random = &random;
}

void CollectableBase::Init(std::optional<Vec3> position) {
    if (position) Root().SetPosition(*position);
}

// A collider set in the asset wins over one found on the object. Without either, the pickup stays
// in the scene but can never be collected.
void CollectableBase::OnCreate() {
    if (!_selfCollider) _selfCollider = GetObject().Find<Collider>();
    if (!_selfCollider) {
        Log::Error("The pickup {} has no collider to be touched by", GetObject().Path());
        return;
    }
    _selfCollider->SetTrigger(true);
    Own(_selfCollider->TriggerStayed().Subscribe([this](Collider* other) { OnStay(other); }));
}

// Listening to the stay rather than the entry lets a refused pickup ask again: a med kit under a
// hero at full health is taken once that hero is hurt. The owner check comes first because
// `MedKit` dereferences the owner unchecked.
void CollectableBase::OnStay(Collider* other) {
    if (_collected || !other) return;
    PlayerHeroMono* hero = other->GetObject().FindAbove<PlayerHeroMono>();
    if (!hero || !hero->Owner()) return;
    if (!TryToCollect(*hero)) return;
    if (_pickupVfx && _vfxManager) _vfxManager->Play(_pickupVfx, hero->Position(), false, &hero->GetObject());
    _collected = true;
}

bool CollectableBase::TryToCollect(PlayerHeroMono&) {
    return false;
}

void CollectableBase::PlayPickupSound(PlayerHeroMono& hero) {
    // `Construct` sets the manager and the random source together, so a manager that is present
    // means `_random` can be dereferenced below.
    if (!_sfxManager || !_pickupSounds.HasClips()) return;
    _sfxManager->PlaySfxSound(_pickupSounds.GetClip(*_random), hero.Position(), false, &hero, 1, &_pickupSounds);
}

void CollectableBase::Finish() {
    if (IsPoolSpawned()) {
        ReturnToPool();
    } else {
        Root().Destroy();
    }
}

// Undoes what `OnDespawned` did, so that the same object can be collected again in its next life.
// While it waits in the pool, both the disabled collider and the collected flag keep the hero from
// taking it.
void CollectableBase::OnSpawned() {
    if (_selfCollider) _selfCollider->SetEnabled(true);
    _collected = false;
    PoolReadyComponent::OnSpawned();
}

void CollectableBase::OnDespawned() {
    PoolReadyComponent::OnDespawned();
    if (_selfCollider) _selfCollider->SetEnabled(false);
    _collected = true;
}

// Coins

void Coin::SetGoldAmount(int goldAmount) {
    if (goldAmount != 0) _goldAmount = goldAmount;
}

void Coin::Spray() {
    if (_sprayRadius <= 0) return;
    // The circle's y becomes the world's z, which keeps the coin at its height. With a radius of
    // 2, a roll of (0.5, -0.25) moves it by (1, 0, -0.5).
    const Vec2 offset = Random().InsideUnitCircle() * _sprayRadius;
    const Vec3 spot = Root().Position() + Vec3(offset.x, 0, offset.y);
    _spray = MoveToWorld(Root(), spot, SprayTime, Ease::OutQuad).Play(*this);
}

// Answers true at once, so the coin is marked collected while it is still in flight. The flight
// aims at where the hero stood when touching it and does not follow.
bool Coin::TryToCollect(PlayerHeroMono& hero) {
    if (SelfCollider()) SelfCollider()->SetEnabled(false);
    // Ends a roll still under way; otherwise two moves would pull the same root to different
    // places.
    _spray = {};
    Handle<PlayerHeroMono> collector(&hero);
    // Played by the coin itself, so that the flight ends with it, whenever it goes.
    Own(MoveToWorld(Root(), hero.Position(), FlightTime, Ease::InCubic)
            .Call([this, collector] {
                // The hero may be gone when the coin lands, hence the handle: the sound is then
                // left out, but the gold is still reported.
                if (PlayerHeroMono* arrived = collector.Get()) PlayPickupSound(*arrived);
                Root().Destroy();
                if (Battle()) Battle()->RaiseEvent(CoinCollectedEvent(_goldAmount));
            })
            .Play(*this));
    return true;
}

// Gate keys

bool GateKey::TryToCollect(PlayerHeroMono& hero) {
    PlayPickupSound(hero);
    Root().Destroy();
    if (Battle()) Battle()->RaiseEvent(ItemCollectedEvent(_id, 1));
    return true;
}

// Med kits

bool MedKit::TryToCollect(PlayerHeroMono& hero) {
    IPlayerHero& owner = *hero.Owner();
    if (!owner.IsAlive().Value() || owner.Health().Value() == owner.MaxHealth().Value()) return false;
    owner.Heal(_healthToRestoreNormalized);
    PlayPickupSound(hero);
    Finish();
    return true;
}

// Power-ups

void PowerUpCollectView::OnCreate() {
    // The base finds the collider first. The rest poses have to be stored before `StartIdle`,
    // which puts the model and the shadow back to them.
    CollectableBase::OnCreate();
    if (_animationObjectRoot) _modelRest = _animationObjectRoot->LocalPosition();
    if (_shadowObjectRoot) _shadowRest = _shadowObjectRoot->LocalScale();
    // A pickup placed in the level, or made without a pool, idles from the start.
    if (!IsPoolSpawned()) StartIdle();
}

void PowerUpCollectView::OnSpawned() {
    CollectableBase::OnSpawned();
    StartIdle();
}

void PowerUpCollectView::OnDespawned() {
    CollectableBase::OnDespawned();
    _rotateTween = {};
    _shakeTween = {};
    _shadeTween = {};
}

// Needs both the model and the shadow; with either one unset the pickup lies still and `IsIdling`
// stays false.
void PowerUpCollectView::StartIdle() {
    if (!_animationObjectRoot || !_shadowObjectRoot) return;
    // A pickup taken back mid-move starts its next life from its resting pose.
    _animationObjectRoot->SetLocalPosition(_modelRest);
    _animationObjectRoot->SetLocalRotation(Quat(1, 0, 0, 0));
    _shadowObjectRoot->SetLocalScale(_shadowRest);
    _rotateTween = TurnBy(*_animationObjectRoot, {0, 360, 0}, TurnTime, Ease::Linear)
                       .Loop(Tween::Forever, LoopKind::Onward)
                       .Play(*this);
    // The height replaces the resting y and is not added to it: a model resting at 0.5 floats
    // between 0.5 and 1.4. One way takes 1.4 seconds, and the shadow uses the same time, so the
    // two stay in step.
    const Vec3 top(_modelRest.x, FloatHeight, _modelRest.z);
    _shakeTween = MoveTo(*_animationObjectRoot, top, FloatTime, Ease::InOutSine)
                      .Loop(Tween::Forever, LoopKind::BackAndForth)
                      .Play(*this);
    _shadeTween = ScaleTo(*_shadowObjectRoot, ShadowScale, FloatTime, Ease::InOutSine)
                      .Loop(Tween::Forever, LoopKind::BackAndForth)
                      .Play(*this);
}

// These have to be the same types that `UnitPowerUpsController::ApplyPowerUp` sends to
// `ApplyTimed`, as no other type ever calls the finish callback that stops the effect.
bool PowerUpCollectView::IsTimed() const {
    switch (_powerUpType) {
        case Game::PowerUpType::Shield:
        case Game::PowerUpType::DamageBoost:
        case Game::PowerUpType::DamageReduction:
        case Game::PowerUpType::Haste: return true;
        default: return false;
    }
}

bool PowerUpCollectView::TryToCollect(PlayerHeroMono& hero) {
    // The effect on the hero belongs to this one application, not to the pickup, which the pool may hand out again
    // long before the power-up ends.
    struct ShownEffect {
        Handle<::Common::Vfx::VfxPoolComponent> Effect;
        bool Finished = false;
    };
    // Shared between this call and the callback, which can run long after this function has
    // returned. `Finished` covers a power-up that ends before `ApplyPowerUp` returns: no effect is
    // started then, since nothing would be left to stop it.
    auto shown = std::make_shared<ShownEffect>();
    auto finish = [shown] {
        shown->Finished = true;
        if (auto* effect = shown->Effect.Get()) effect->StopGently(EffectFadeTime);
        shown->Effect = {};
    };
    if (!hero.ApplyPowerUp(_powerUpType, _powerUpId, finish)) return false;
    PlayPickupSound(hero);
    // Only a timed power-up ever finishes; an effect started for any other would loop for the rest of the battle.
    if (IsTimed() && !shown->Finished && _powerUpVfx && Vfx()) {
        auto* effect = Vfx()->Play(_powerUpVfx, hero.Position(), true, &hero.GetObject());
        shown->Effect = dynamic_cast<::Common::Vfx::VfxPoolComponent*>(effect);
    }
    // Comes last, because it may hand the pickup back to the pool, while the steps above still
    // read its sounds and its effect template.
    Finish();
    return true;
}

// Factories

CoinFactory::CoinFactory(World& world, TemplateRef coinTemplate) : _world(world), _template(std::move(coinTemplate)) {}

Coin* CoinFactory::Create(std::optional<Vec3> position, int goldAmount) {
    Object& object = _world.Spawn(_template.Address, {.Position = position});
    Coin* coin = object.FindBelow<Coin>();
    if (!coin) {
        Log::Error("The coin template \"{}\" holds no coin", _template.Address);
        object.Destroy();
        return nullptr;
    }
    // The order matters: `Spray` measures its target from the position that `Init` has just set.
    coin->Init(position);
    coin->SetGoldAmount(goldAmount);
    coin->Spray();
    return coin;
}

GateKeyFactory::GateKeyFactory(World& world, TemplateRef keyTemplate)
    : _world(world), _template(std::move(keyTemplate)) {}

// The count is left unnamed because a key reports itself as one item. The id has to be set before
// the hero can touch the key, as the collected event carries it.
GateKey* GateKeyFactory::Create(std::optional<Vec3> position, int, std::string id) {
    Object& object = _world.Spawn(_template.Address, {.Position = position});
    GateKey* key = object.FindBelow<GateKey>();
    if (!key) {
        Log::Error("The gate-key template \"{}\" holds no key", _template.Address);
        object.Destroy();
        return nullptr;
    }
    key->Init(position);
    key->SetId(std::move(id));
    return key;
}

// A new kind of pickup has to be added to this list before assets can name it.
void AddPickupTypes(TypeTable& types) {
    types.Add<Coin, GateKey, MedKit, PowerUpCollectView>();
}

}  // namespace Game
