#pragma once

#include "frame/GameConstants.h"
#include "frame/messages/BattleMessages.h"
#include "frame/messages/Messengers.h"
#include "frame/pools/ComponentPool.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reactive/Routine.h"
#include "records/BattleRecords.h"
#include "records/Damage.h"
#include "records/Namespaces.h"

namespace Platform {
class Physics;
}
namespace Game::Services {
class GameConfigService;
}
namespace Game::Settings {
struct AssetReferenceRegistry;
}
namespace Game {
class BattleUnits;
class CameraPositionService;
}  // namespace Game

namespace Game::Battle::ViewComponents::VfxLogic {

/// A pooled effect shown at a point of the world.
class IVfxShow : public ::Skaltools::Pools::PoolReadyComponent {
public:
    virtual void Show(Vec3 position) = 0;

    FIELDS(IVfxShow, (PoolReadyComponent));
};

/// A shell that falls onto a point and bursts there, only for show; it goes back to its pool when the burst is over.
class AirStrikeCannonVfx final : public IVfxShow {
public:
    static constexpr float FALLING_HEIGHT = 40;
    static constexpr float FallTime = 0.4f;

    void Show(Vec3 position) override;
    void OnDespawned() override;
    void OnSpawned() override {}

    FIELDS(AirStrikeCannonVfx, (IVfxShow), _movingVfx, _explosionVfx);

private:
    void OnCreate() override;
    void Explosion();

    Object* _movingVfx = nullptr;
    ParticleSystem* _explosionVfx = nullptr;
    Subscription _fall;
};

using VfxShowPools = ::Skaltools::Pools::AddressPoolCollection<IVfxShow>;

}  // namespace Game::Battle::ViewComponents::VfxLogic

namespace Game::Services::BattleRules {

/// Carries out the hero's air strike: after the preparation time every active enemy is hit, wherever it is, a number
/// of times at an interval, while shells rain for show on the ground in view.
class AirStrikeAbilityBattleRule {
public:
    static constexpr std::string_view METEOR_REFERENCE_ID = "AirStrikeCannonVfx";
    static constexpr int PRE_WARM_COUNT = 10;
    static constexpr float MinShellWait = 0.15f, MaxShellWait = 0.4f;

    AirStrikeAbilityBattleRule(BattleMessenger& battleMessenger, GameConfigService& configService,
                               const Settings::AssetReferenceRegistry& assetReferenceRegistry, BattleUnits& battleUnits,
                               Battle::ViewComponents::VfxLogic::VfxShowPools& vfxPools,
                               CameraPositionService& cameraPositionService, Scheduler& scheduler, RandomSource& random,
                               Physics& physics, const GameConstants& constants);
    ~AirStrikeAbilityBattleRule();

    void DropStrikes(const AirStrikeRequestAbility& request);
    void ClearRoutines();
    void DamageAll(DamageInfo damageInfo);
    /// A point of the ground within the camera's view.
    Vec3 GetRandomViewPoint();
    bool Striking() const { return _striking; }

private:
    Routine DamageRoutine(AirStrikeConfig config);
    Routine EffectRoutine(AirStrikeConfig config);

    GameConfigService& _configService;
    BattleUnits& _battleUnits;
    ::Skaltools::Pools::ComponentPool<Battle::ViewComponents::VfxLogic::IVfxShow>* _strikeVfxPool = nullptr;
    CameraPositionService& _cameraPositionService;
    Scheduler& _scheduler;
    RandomSource& _random;
    Physics& _physics;
    const GameConstants& _constants;
    std::vector<Handle<IBattleUnit>> _enemiesActive;
    Subscriptions _allRoutines;
    bool _striking = false;
    Subscription _subscription;
};

}  // namespace Game::Services::BattleRules
