#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frame/messages/Messengers.h"
#include "frame/pools/PoolReady.h"
#include "frame/sound/AudioFxInfo.h"
#include "platform/assets/Asset.h"
#include "records/Enums.h"

namespace Common::Vfx {
class VfxManager;
}
namespace Game::Sound {
class SfxManager;
}
namespace Platform {
class Collider;
class TypeTable;
}  // namespace Platform

// What lies on the battle ground for the hero to walk over: coins, gate keys, med kits and power-ups.

namespace Game {

class PlayerHeroMono;

/// A pickup: it notices the hero in its trigger volume, asks its kind whether it is taken, and then plays its
/// effect on the hero. Placed in the level, made by a factory, or handed out by a pool.
class CollectableBase : public ::Skaltools::Pools::PoolReadyComponent {
public:
    /// The battle's bus and managers; a pickup shown on its own, outside a battle, goes without them.
    void Construct(BattleMessenger* battleMessenger, Sound::SfxManager* sfxManager,
                   ::Common::Vfx::VfxManager* vfxManager, RandomSource& random);
    /// Moves it there, when a place is given.
    void Init(std::optional<Vec3> position);

    /// Whether a pool listens for its return: such a pickup goes back there instead of being destroyed.
    bool IsPoolSpawned() const { return ReturnToPoolSignal().SubscriberCount() > 0; }
    bool IsCollected() const { return _collected; }

    void OnSpawned() override;
    void OnDespawned() override;

    FIELDS(CollectableBase, (PoolReadyComponent), _root, _pickupSounds, _selfCollider, _pickupVfx);

protected:
    /// The kind's answer to the hero's touch: true when it is taken.
    virtual bool TryToCollect(PlayerHeroMono& hero);

    /// One of the pickup sounds, at the hero and following it.
    void PlayPickupSound(PlayerHeroMono& hero);
    /// Back to the pool, or away for good.
    void Finish();
    Object& Root() const { return _root ? *_root : GetObject(); }
    RandomSource& Random() const { return *_random; }
    Collider* SelfCollider() const { return _selfCollider; }
    BattleMessenger* Battle() const { return _battleMessenger; }
    ::Common::Vfx::VfxManager* Vfx() const { return _vfxManager; }

    void OnCreate() override;

private:
    void OnStay(Collider* other);

    Object* _root = nullptr;
    AudioFxInfo _pickupSounds;
    Collider* _selfCollider = nullptr;
    TemplateRef _pickupVfx;
    bool _collected = false;
    BattleMessenger* _battleMessenger = nullptr;
    Sound::SfxManager* _sfxManager = nullptr;
    ::Common::Vfx::VfxManager* _vfxManager = nullptr;
    RandomSource* _random = nullptr;
};

/// Gold for the mission's rewards. Touched, it flies into the hero and counts when it arrives.
class Coin final : public CollectableBase {
public:
    static constexpr float FlightTime = 0.15f;

    static constexpr float SprayTime = 0.35f;

    /// 0 keeps the single coin's worth.
    void SetGoldAmount(int goldAmount);
    int GoldAmount() const { return _goldAmount; }
    /// Rolls the coin out to a random spot within `sprayRadius` of where it was made, so that a handful of loot
    /// lies spread on the ground instead of in one stack.
    void Spray();

    FIELDS(Coin, (CollectableBase), _goldAmount, _sprayRadius);

protected:
    bool TryToCollect(PlayerHeroMono& hero) override;

private:
    int _goldAmount = 1;
    float _sprayRadius = 0;
    Subscription _spray;
};

/// An item that unlock conditions count; it counts once, whatever it was dropped with.
class GateKey final : public CollectableBase {
public:
    void SetId(std::string id) { _id = std::move(id); }
    const std::string& Id() const { return _id; }

    FIELDS(GateKey, (CollectableBase), _id);

protected:
    bool TryToCollect(PlayerHeroMono& hero) override;

private:
    std::string _id;
};

/// Heals the hero by a share of its maximum health; a hero at full health leaves it lying.
class MedKit final : public CollectableBase {
public:
    FIELDS(MedKit, (CollectableBase), _healthToRestoreNormalized);

protected:
    bool TryToCollect(PlayerHeroMono& hero) override;

private:
    float _healthToRestoreNormalized = 1;
};

/// A floating power-up over its shadow. Taken, it applies its power-up to the hero; a timed one shows its effect on
/// the hero for as long as it lasts.
class PowerUpCollectView final : public CollectableBase {
public:
    static constexpr float TurnTime = 3;
    static constexpr float FloatHeight = 1.4f;
    static constexpr float FloatTime = 1.4f;
    static constexpr float ShadowScale = 1.6f;
    /// How long the lasting effect on the hero takes to fade once its power-up has ended.
    static constexpr float EffectFadeTime = 0.5f;

    void SetPowerUpId(std::string id) { _powerUpId = std::move(id); }
    const std::string& PowerUpId() const { return _powerUpId; }
    Game::PowerUpType PowerUpType() const { return _powerUpType; }
    bool IsIdling() const { return static_cast<bool>(_rotateTween); }

    void OnSpawned() override;
    void OnDespawned() override;

    FIELDS(PowerUpCollectView, (CollectableBase), _animationObjectRoot, _shadowObjectRoot, _powerUpType, _powerUpId,
           _powerUpVfx);

protected:
    bool TryToCollect(PlayerHeroMono& hero) override;
    void OnCreate() override;

private:
    void StartIdle();
    bool IsTimed() const;

    Object* _animationObjectRoot = nullptr;
    Object* _shadowObjectRoot = nullptr;
    Game::PowerUpType _powerUpType = Game::PowerUpType::None;
    std::string _powerUpId;
    TemplateRef _powerUpVfx;
    Vec3 _modelRest{0}, _shadowRest{1};
    // The idle moves end with the object, or when the pool takes it back.
    Subscription _rotateTween, _shakeTween, _shadeTween;
};

/// Makes the battle's coins from its coin template, at a place and worth some gold.
class CoinFactory {
public:
    CoinFactory(World& world, TemplateRef coinTemplate);
    /// None when the template holds no coin.
    Coin* Create(std::optional<Vec3> position, int goldAmount);

private:
    World& _world;
    TemplateRef _template;
};

/// Makes the battle's gate keys from its key template. The count a drop names is not the key's: a key is one item.
class GateKeyFactory {
public:
    GateKeyFactory(World& world, TemplateRef keyTemplate);
    GateKey* Create(std::optional<Vec3> position, int count, std::string id);

private:
    World& _world;
    TemplateRef _template;
};

/// Lets assets name the pickups.
void AddPickupTypes(TypeTable& types);

}  // namespace Game
