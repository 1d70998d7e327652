#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "enemies/ai/AiBases.h"
#include "enemies/ai/AiMemory.h"
#include "frame/messages/Messengers.h"
#include "records/EnemyRecords.h"
#include "units/contracts/UnitContracts.h"
#include "units/movers/IUnitMover.h"
#include "weapons/model/UnitWeaponModel.h"

namespace Game {
class VisibilityChecker;
}
namespace Game::Services {
class ZoneService;
}

// Each sensor turns one fact into one value of the decision graph. Distances are compared in squares; a target or
// weapon that is missing makes a test false.

namespace Game::AiResearch::Sensors {

using TargetGetter = Property<Handle<IBattleUnit>>;
using WeaponGetter = Property<Handle<IUnitWeaponModel>>;

/// A bool sensor that tests something about the current target every frame.
class TargetBoolSensor : public SensorBoolBase {
public:
    void Update() override;

protected:
    TargetBoolSensor(const TargetGetter& targetGetter, Enemies::IUnitMover& mover);
    virtual bool Test(const IBattleUnit& target) const = 0;

    Handle<IBattleUnit> _target;
    Enemies::IUnitMover& _unitMover;

    float SquaredDistance(const IBattleUnit& target) const {
        return LengthSquared(target.Position() - _unitMover.Position());
    }
};

/// A target-based test that also needs the current weapon.
class TargetWeaponBoolSensor : public TargetBoolSensor {
protected:
    TargetWeaponBoolSensor(const TargetGetter& targetGetter, Enemies::IUnitMover& mover,
                           const WeaponGetter& weaponGetter);
    bool Test(const IBattleUnit& target) const final;
    virtual bool Test(const IBattleUnit& target, const IUnitWeaponModel& weapon) const = 0;

    const WeaponGetter& _weaponGetter;
};

class PlayerInSightBoolSensor final : public TargetBoolSensor {
public:
    PlayerInSightBoolSensor(const TargetGetter& targetGetter, Enemies::IUnitMover& mover, float sightDistance);

private:
    bool Test(const IBattleUnit& target) const override;
    float _squaredSightDistance;
};

class TargetIsBehindBoolSensor final : public TargetBoolSensor {
public:
    TargetIsBehindBoolSensor(const TargetGetter& targetGetter, Enemies::IUnitMover& mover)
        : TargetBoolSensor(targetGetter, mover) {}

private:
    bool Test(const IBattleUnit& target) const override;
};

class BelowMaxAttackRangeBoolSensor final : public TargetWeaponBoolSensor {
public:
    BelowMaxAttackRangeBoolSensor(const TargetGetter& t, Enemies::IUnitMover& m, const WeaponGetter& w)
        : TargetWeaponBoolSensor(t, m, w) {}

private:
    bool Test(const IBattleUnit& target, const IUnitWeaponModel& weapon) const override;
};

class AboveMinAttackRangeBoolSensor final : public TargetWeaponBoolSensor {
public:
    AboveMinAttackRangeBoolSensor(const TargetGetter& t, Enemies::IUnitMover& m, const WeaponGetter& w)
        : TargetWeaponBoolSensor(t, m, w) {}

private:
    bool Test(const IBattleUnit& target, const IUnitWeaponModel& weapon) const override;
};

/// Within half the weapon's attack cone, on the ground plane; the edge counts as inside.
class EnemyInAttackAngleBoolSensor final : public TargetWeaponBoolSensor {
public:
    EnemyInAttackAngleBoolSensor(const TargetGetter& t, Enemies::IUnitMover& m, const WeaponGetter& w);

private:
    bool Test(const IBattleUnit& target, const IUnitWeaponModel& weapon) const override;
    float _attackAngleCos = 0;
};

/// The move target within the weapon's whole attack angle (not halved).
class TargetPointInAttackAngleBoolSensor final : public SensorBoolBase {
public:
    TargetPointInAttackAngleBoolSensor(AiMemory& memory, Enemies::IUnitMover& mover, const WeaponGetter& weaponGetter);
    void Update() override;

private:
    AiMemory& _memory;
    Enemies::IUnitMover& _unitMover;
    const WeaponGetter& _weaponGetter;
    float _attackAngleCos = 0;
};

class AnimatorIsIdleBoolSensor final : public SensorBoolBase {
public:
    explicit AnimatorIsIdleBoolSensor(const IBattleUnit& owner) : _actionFreeGetter(owner.IsActionFree()) {}
    void Update() override;

private:
    const Property<bool>& _actionFreeGetter;
};

class MoverStoppedBoolSensor final : public SensorBoolBase {
public:
    explicit MoverStoppedBoolSensor(Enemies::IUnitMover& mover) : _unitMover(mover) {}
    void Update() override;

private:
    Enemies::IUnitMover& _unitMover;
};

/// Slower than half a unit a second.
class MoverCantMoveSensor final : public SensorBoolBase {
public:
    static constexpr float StuckVelocityMaxSquared = 0.5f;
    explicit MoverCantMoveSensor(Enemies::IUnitMover& mover) : _unitMover(mover) {}
    void Update() override;

private:
    Enemies::IUnitMover& _unitMover;
};

/// Whether the zone of the trigger that spawned the enemy is active; without such a zone it stays as it is.
class ZoneActivatedBoolSensor final : public SensorBoolBase {
public:
    /// Without a zone service there are no zones, and it stays off.
    ZoneActivatedBoolSensor(const std::string& triggerId, Services::ZoneService* zoneService);
    void Update() override;

private:
    Services::ZoneService* _zoneService;
    std::string _enemyZoneId;
};

class UnitHiddenBoolSensor final : public SensorBoolBase {
public:
    explicit UnitHiddenBoolSensor(IVisible* self) : _self(self) {}
    void Update() override;

private:
    Handle<IVisible> _self;
};

class AboveMaxHeroDistanceBoolSensor final : public TargetBoolSensor {
public:
    AboveMaxHeroDistanceBoolSensor(const TargetGetter& t, Enemies::IUnitMover& m,
                                   const Config::HybridBossSettings& settings)
        : TargetBoolSensor(t, m), _hybridBossSettings(settings) {}

private:
    bool Test(const IBattleUnit& target) const override;
    const Config::HybridBossSettings& _hybridBossSettings;
};

/// The target wears the stun of the hybrid boss's log.
class TargetIsLogStunnedBoolSensor final : public SensorBoolBase {
public:
    static constexpr std::string_view LogStunId = "LogStun";
    explicit TargetIsLogStunnedBoolSensor(const TargetGetter& targetGetter);
    void Update() override;

private:
    Handle<IBattleUnit> _target;
};

class TargetNavMeshReachableBoolSensor final : public TargetBoolSensor {
public:
    TargetNavMeshReachableBoolSensor(const TargetGetter& t, Enemies::IUnitMover& m, const VisibilityChecker& v)
        : TargetBoolSensor(t, m), _visibility(v) {}

private:
    bool Test(const IBattleUnit& target) const override;
    const VisibilityChecker& _visibility;
};

class TargetPointNavMeshReachableBoolSensor final : public SensorBoolBase {
public:
    TargetPointNavMeshReachableBoolSensor(const Property<std::optional<Vec3>>& point, Enemies::IUnitMover& mover,
                                          const VisibilityChecker& visibility)
        : _target(point), _unitMover(mover), _visibility(visibility) {}
    void Update() override;

private:
    const Property<std::optional<Vec3>>& _target;
    Enemies::IUnitMover& _unitMover;
    const VisibilityChecker& _visibility;
};

/// A clear line of fire from the shot point to where attackers aim at the target.
class TargetPhysReachableBoolSensor final : public SensorBoolBase {
public:
    TargetPhysReachableBoolSensor(const TargetGetter& targetGetter, Object* shotPoint,
                                  const VisibilityChecker& visibility);
    void Update() override;

private:
    Handle<Object> _shotPoint;
    Handle<IBattleUnit> _target;
    const VisibilityChecker& _visibility;
};

class TargetPointPhysReachableBoolSensor final : public SensorBoolBase {
public:
    TargetPointPhysReachableBoolSensor(const Property<std::optional<Vec3>>& point, Object* shotPoint,
                                       const VisibilityChecker& visibility)
        : _target(point), _shotPoint(shotPoint), _visibility(visibility) {}
    void Update() override;

private:
    const Property<std::optional<Vec3>>& _target;
    Handle<Object> _shotPoint;
    const VisibilityChecker& _visibility;
};

/// Reads one flag of the current weapon.
class WeaponFlagBoolSensor : public SensorBoolBase {
public:
    void Update() override;

protected:
    WeaponFlagBoolSensor(const WeaponGetter& weaponGetter, bool (*test)(const IUnitWeaponModel&));

private:
    Handle<IUnitWeaponModel> _weapon;
    bool (*_test)(const IUnitWeaponModel&);
};

class FireBurstAwaitingBoolSensor final : public WeaponFlagBoolSensor {
public:
    explicit FireBurstAwaitingBoolSensor(const WeaponGetter& weaponGetter);
};

class WeaponLoadedBoolSensor final : public WeaponFlagBoolSensor {
public:
    explicit WeaponLoadedBoolSensor(const WeaponGetter& weaponGetter);
};

/// Follows the wound flag of the memory, whether on or not.
class WoundBoolSensor final : public SensorBoolBase {
public:
    explicit WoundBoolSensor(const Property<std::optional<bool>>& isWounded);
};

class FearBoolSensor final : public SensorBoolBase {
public:
    explicit FearBoolSensor(const AiMemory& memory) : _aiMemory(memory) {}
    void Update() override;

private:
    const AiMemory& _aiMemory;
};

/// A boss's phase, from 1 up, by the thresholds that its health fraction falls to; it never goes back.
class BehaviorPhaseSensor final : public SensorIntBase {
public:
    BehaviorPhaseSensor(std::function<float()> behaviorProgress, std::vector<float> progressThresholds);
    void Update() override;
    void SetActive(bool isActive) override { _isActive = isActive; }

private:
    void Check();

    std::function<float()> _behaviorProgress;
    std::vector<float> _progressThresholds;
};

/// Which attack of a boss's cycle comes next: every reload, minion call, rush and earthquake counts one.
class AttackNumberSensor final : public SensorIntBase {
public:
    AttackNumberSensor(int attackLimit, UnitMessenger& unitMessenger);
    void SetActive(bool isActive) override { _isActive = isActive; }

private:
    void OnDispose() override { _attackCounter = 1; }
    void Count();

    int _attackLimit;
    int _attackCounter = 1;
};

/// Fires whenever the idle time left falls below 0.
class IdleTimeoutTriggerSensor final : public SensorTriggerBase {
public:
    explicit IdleTimeoutTriggerSensor(const Property<std::optional<float>>& currentTimeInIdle);
};

/// Fires on each hit that took more than the threshold.
class DamageTriggerSensor final : public SensorTriggerBase {
public:
    DamageTriggerSensor(UnitMessenger& unitMessenger, float damageThreshold);
};

}  // namespace Game::AiResearch::Sensors
