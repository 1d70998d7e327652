#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/messages/Messengers.h"
#include "frame/pools/ComponentPool.h"
#include "frame/pools/PoolReady.h"
#include "platform/assets/Asset.h"
#include "platform/physics/Collider.h"
#include "platform/render/Line.h"
#include "records/Damage.h"
#include "records/EnemyRecords.h"
#include "units/contracts/UnitContracts.h"
#include "units/movers/UnitMovers.h"

namespace Game::Weapons::Juggernaut {

/// A burning strip on the ground from where it was laid to where its end has been put since. Whoever stands in it
/// burns at its rate until stepping out, or until the strip goes back to its pool at the end of its life. After its
/// first moments it keeps the direction it then had: a later end only lengthens or shortens it along that line.
class DamagingTrail final : public ::Skaltools::Pools::PoolReadyComponent {
public:
    static constexpr float RECENTLY_ACTIVATED_THRESHOLD = 0.2f;
    static constexpr const char* EFFECT_ID = "flameDamage";

    void Activate(Vec3 startPosition, float lifeTime, float width, DamageInfo damageInfo, float damageFrequency);
    void SetEndPosition(Vec3 endPosition);

    Vec3 Start() const { return _positions[0]; }
    Vec3 End() const { return _positions[1]; }
    /// Those burning in it now.
    int TargetsTouched() const { return static_cast<int>(_targetsTouched.size()); }

    void OnSpawned() override;
    void OnDespawned() override;

    FIELDS(DamagingTrail, (PoolReadyComponent), _lineRenderer, _capsuleCollider);

private:
    void OnCreate() override;
    void OnTargetColliderCatch(Collider* collider);
    void OnTargetColliderLost(Collider* collider);
    void Redraw();

    Line* _lineRenderer = nullptr;
    CapsuleCollider* _capsuleCollider = nullptr;
    Vec3 _positions[2]{Vec3(0), Vec3(0)};
    Subscription _lifeTimer;
    DamageInfo _damageInfo;
    float _damageInterval = 1;
    std::vector<Handle<IEffectTarget>> _targetsTouched;
    Object* _colliderTransform = nullptr;
    double _activatedAt = 0;
};

/// The trails of a battle, one pool per template.
using TrailPools = ::Skaltools::Pools::TemplatePoolCollection<DamagingTrail>;

/// The juggernaut's fire trail: each fire-trail action lays a new `DamagingTrail` where the boss stands and drags
/// its end after the boss until the action stops; the trail then burns where it lies until its life ends.
class JuggernautWeaponView final : public Component {
public:
    void Construct(UnitMessenger& unitMessenger, TrailPools& trailCollection,
                   const Property<Handle<IBattleUnit>>& ownerGetter,
                   const ::Game::Enemies::EnemySettingsValue& enemySettingsGetter);

    /// The trail being laid, if any.
    DamagingTrail* Trail() const { return _trail; }
    bool IsRushActivated() const { return _rushActivated; }

    FIELDS(JuggernautWeaponView, (Component), _flamingTrailTemplate);

private:
    void OnGotEnemySettings(const std::shared_ptr<const Settings::EnemySettings>& settings);
    void OnSpecialActionEnabled(const SpecialActionStartEvent& evnt);
    void OnSpecialActionDisabled(const SpecialActionStopEvent& evnt);
    void ForgetTrail();
    void OnFrame() override;

    TemplateRef _flamingTrailTemplate;
    ::Skaltools::Pools::ComponentPool<DamagingTrail>* _trailPool = nullptr;
    Handle<IBattleUnit> _owner;
    DamagingTrail* _trail = nullptr;
    Subscription _trailReturned;
    std::optional<Config::JuggernautBossSettings> _juggernautBossSettings;
    bool _rushActivated = false;
    Subscriptions _subscriptions;
};

}  // namespace Game::Weapons::Juggernaut
