/*
 * Carries out an air strike: a request starts two routines side by side, one that damages the
 * active enemies at intervals and one that drops shells for show. The damage routine sets the
 * length of the strike and ends both after its last wait. Shells come from a pool, fall by a
 * tween, burst and return to the pool on their own, so no damage depends on them.
 */
#include "battle/abilities/AirStrike.h"

#include "battle/camera/BattleCamera.h"
#include "frame/GameConstants.h"
#include "frame/messages/BattleMessages.h"
#include "frame/registries/AssetReferenceRegistry.h"
#include "meta/config/GameConfigService.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"
#include "platform/tween/Changes.h"
#include "units/registry/BattleUnits.h"

namespace Game::Battle::ViewComponents::VfxLogic {

void AirStrikeCannonVfx::OnCreate() {
    // The end of the burst is what returns the shell. A shell without a burst effect is returned
    // by Explosion instead.
    if (_explosionVfx) Own(_explosionVfx->Stopped().Subscribe([this] { ReturnToPool(); }));
}

void AirStrikeCannonVfx::Show(Vec3 position) {
    Object& self = GetObject();
    self.SetPosition(position + WorldUp * FALLING_HEIGHT);
    if (_movingVfx) _movingVfx->SetActive(true);
    if (_explosionVfx) _explosionVfx->GetObject().SetActive(false);
    self.SetActive(true);
    // The tween is held in _fall so that OnDespawned can end it; otherwise a shell returned in
    // mid-fall could still burst after its return.
    _fall = MoveToWorld(self, position, FallTime, Ease::Linear).Call([this] { Explosion(); }).Play(*this);
}

void AirStrikeCannonVfx::Explosion() {
    if (_movingVfx) _movingVfx->SetActive(false);
    if (!_explosionVfx) return ReturnToPool();
    _explosionVfx->GetObject().SetActive(true);
    _explosionVfx->Play();
}

void AirStrikeCannonVfx::OnDespawned() {
    _fall.End();
    GetObject().SetActive(false);
}

}  // namespace Game::Battle::ViewComponents::VfxLogic

namespace Game::Services::BattleRules {

AirStrikeAbilityBattleRule::AirStrikeAbilityBattleRule(
    BattleMessenger& battleMessenger, GameConfigService& configService,
    const Settings::AssetReferenceRegistry& assetReferenceRegistry, BattleUnits& battleUnits,
    Battle::ViewComponents::VfxLogic::VfxShowPools& vfxPools, CameraPositionService& cameraPositionService,
    Scheduler& scheduler, RandomSource& random, Physics& physics, const GameConstants& constants)
    : _configService(configService),
      _battleUnits(battleUnits),
      _cameraPositionService(cameraPositionService),
      _scheduler(scheduler),
      _random(random),
      _physics(physics),
      _constants(constants) {
    _subscription = battleMessenger.Subscribe<AirStrikeRequestAbility>(this, &AirStrikeAbilityBattleRule::DropStrikes);
    // Without this entry the pool stays null: the strike still does its damage, and EffectRoutine
    // just shows no shells.
    if (const auto* entry = Settings::AssetReferenceRegistry::Find(assetReferenceRegistry.Vfx, METEOR_REFERENCE_ID)) {
        _strikeVfxPool = &vfxPools.GetPool(entry->AssetReference.Address, nullptr, PRE_WARM_COUNT);
    }
}

AirStrikeAbilityBattleRule::~AirStrikeAbilityBattleRule() {
    // Both routines use this object's members after each wait, so they must end before it does.
    ClearRoutines();
}

void AirStrikeAbilityBattleRule::DropStrikes(const AirStrikeRequestAbility& request) {
    const auto& configs = _configService.Config().AirStrikeConfigs;
    const auto config =
        std::ranges::find_if(configs, [&](const AirStrikeConfig& each) { return each.Id == request.ConfigId; });
    if (config == configs.end()) {
        Log::Error("no config for {}. Canceled.", request.ConfigId);
        return;
    }
    // One strike at a time: a new one replaces the one still running.
    ClearRoutines();
    _striking = true;
    _allRoutines += _scheduler.Run(DamageRoutine(*config));
    _allRoutines += _scheduler.Run(EffectRoutine(*config));
}

void AirStrikeAbilityBattleRule::ClearRoutines() {
    _striking = false;
    _allRoutines.Clear();
}

// The record is taken by value because a coroutine copies its parameters into its frame, where
// they last through the waits.
Routine AirStrikeAbilityBattleRule::DamageRoutine(AirStrikeConfig config) {
    co_await Seconds(config.PrepareTime);
    // The comparison is in float, so a count of 2.5 gives three passes: 0, 1 and 2. The wait
    // follows the last pass too: with 1 second of preparation, 3 passes and a delay of 0.5, hits
    // fall at 1, 1.5 and 2, and the strike ends at 2.5.
    for (int pass = 0; static_cast<float>(pass) < config.Count; ++pass) {
        DamageAll(DamageInfo{.Damage = static_cast<int>(config.Damage), .Type = DamageType::Physical});
        co_await Seconds(config.DelayBetweenStrikes);
    }
    // Ends the shells too, and this routine with them.
    ClearRoutines();
}

Routine AirStrikeAbilityBattleRule::EffectRoutine(AirStrikeConfig config) {
    co_await Seconds(config.PrepareTime);
    // Has no end of its own; it runs until ClearRoutines drops it.
    while (true) {
        if (_strikeVfxPool) {
            if (auto* shell = _strikeVfxPool->GetObject()) shell->Show(GetRandomViewPoint());
        }
        co_await Seconds(_random.Between(MinShellWait, MaxShellWait));
    }
}

void AirStrikeAbilityBattleRule::DamageAll(DamageInfo damageInfo) {
    // Works on a copy of the list, because a hit may kill an enemy and change the registry's list
    // during the loop. The handles are checked again below, as an earlier hit may have removed a
    // later enemy.
    for (const Handle<IEnemy>& enemy : _battleUnits.EnemiesActive()) _enemiesActive.emplace_back(enemy.Get());
    for (const Handle<IBattleUnit>& enemy : _enemiesActive) {
        if (IBattleUnit* alive = enemy.Get()) alive->TakeDamage(damageInfo, Vec3(0), nullptr);
    }
    _enemiesActive.clear();
}

Vec3 AirStrikeAbilityBattleRule::GetRandomViewPoint() {
    auto onGround = [](const Camera::Ray& ray) {
        if (std::abs(ray.Direction.y) < 1e-6f) return ray.Origin;
        // Solves for height 0 along the ray: from height 20 with a direction of -0.5 in y, the
        // ground is 40 along it. A nearly level ray would divide by almost zero, so its origin is
        // used above.
        return ray.PointAt(-ray.Origin.y / ray.Direction.y);
    };
    const Vec3 topLeft = onGround(_cameraPositionService.GetRayFromViewPoint3d({0, 1}));
    const Vec3 bottomRight = onGround(_cameraPositionService.GetRayFromViewPoint3d({1, 0}));
    const float x = _random.Between(topLeft.x, bottomRight.x);
    const float z = _random.Between(bottomRight.z, topLeft.z);
    // Looks straight down from the falling height to height 0 for the real ground; where nothing
    // is hit, the point at height 0 serves.
    if (auto hit = _physics.CastLine({x, Battle::ViewComponents::VfxLogic::AirStrikeCannonVfx::FALLING_HEIGHT, z},
                                     {x, 0, z}, _constants.GroundLayerMask())) {
        return hit->Point;
    }
    return {x, 0, z};
}

}  // namespace Game::Services::BattleRules
