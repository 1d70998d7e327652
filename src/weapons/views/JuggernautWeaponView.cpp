/*
 * Lays a burning strip behind a rushing boss and hurts units that touch it. A FireTrail start
 * event takes a trail from the pool and activates it at the owner's position; OnFrame then drags
 * its far end to the owner until the action stops, the owner dies or the settings go. The trail's
 * own timer runs from activation, so it may outlive a short rush or end during a long one. The
 * view keeps just a pointer to it, which ForgetTrail clears when the trail returns to its pool.
 */
#include "weapons/views/JuggernautWeaponView.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Line.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "records/EnemySettings.h"
#include "units/effects/UnitEffects.h"

namespace Game::Weapons::Juggernaut {

namespace {

/// Shorter than this, a strip has no direction to keep.
constexpr float MinDirectionLengthSquared = 1e-6f;

}  // namespace

// The trail

void DamagingTrail::OnCreate() {
    // Without a capsule the trail is drawn but hurts nobody.
    if (!_capsuleCollider) return;
    _colliderTransform = &_capsuleCollider->GetObject();
    _capsuleCollider->SetTrigger(true);
    Own(_capsuleCollider->TriggerEntered().Subscribe(this, &DamagingTrail::OnTargetColliderCatch));
    Own(_capsuleCollider->TriggerExited().Subscribe(this, &DamagingTrail::OnTargetColliderLost));
}

void DamagingTrail::Activate(Vec3 startPosition, float lifeTime, float width, DamageInfo damageInfo,
                             float damageFrequency) {
    _activatedAt = GetWorld().Clock().Time();
    _positions[0] = _positions[1] = startPosition;
    if (_lineRenderer) {
        _lineRenderer->SetPoints({startPosition, startPosition});
        _lineRenderer->SetWidth(width);
    }
    if (_capsuleCollider) _capsuleCollider->SetRadius(width / 2);
    _damageInfo = damageInfo;
    // A frequency of 2 gives an interval of 0.5 seconds; zero or less gives 1 second.
    _damageInterval = damageFrequency > 0 ? 1 / damageFrequency : 1;
    _lifeTimer = After(lifeTime, [this] { ReturnToPool(); });
    Redraw();
    // Switched on last, so that a unit caught at once gets this use's damage, width and interval.
    if (_capsuleCollider) _capsuleCollider->SetEnabled(true);
}

void DamagingTrail::SetEndPosition(Vec3 endPosition) {
    const Vec3 start = _positions[0];
    const Vec3 strip = _positions[1] - start;
    const bool settled = GetWorld().Clock().Time() - _activatedAt >= RECENTLY_ACTIVATED_THRESHOLD;
    // A strip that has not yet left its start has no direction to keep: it takes the first one it gets.
    if (settled && LengthSquared(strip) > MinDirectionLengthSquared) {
        // Projects the new end onto the strip's line, so a settled strip changes its length but
        // does not swing. From a start at (0, 0, 0) and an end at (4, 0, 0), a request for (6, 0,
        // 2) gives 24 / 16 = 1.5 and an end at (6, 0, 0).
        endPosition = start + strip * (glm::dot(endPosition - start, strip) / LengthSquared(strip));
    }
    _positions[1] = endPosition;
    if (_lineRenderer) _lineRenderer->SetPoint(1, endPosition);
    Redraw();
}

void DamagingTrail::Redraw() {
    if (!_colliderTransform || !_capsuleCollider) return;
    const Vec3 start = _positions[0];
    const Vec3 end = _positions[1];
    // The capsule sits at the middle and is as high as the strip is long: ends at x = 0 and x = 6
    // put it at 3 with a height of 6.
    _colliderTransform->SetPosition((start + end) * 0.5f);
    _capsuleCollider->SetHeight(Distance(start, end));
    if (LengthSquared(end - start) > MinDirectionLengthSquared) {
        _colliderTransform->SetRotation(FacingRotation(end - start));
    }
}

void DamagingTrail::OnTargetColliderCatch(Collider* collider) {
    IEffectTarget* target = collider->GetObject().FindAbove<IEffectTarget>();
    if (!target) return;
    // One effect per unit, however many of its colliders touch the strip.
    if (std::ranges::any_of(_targetsTouched, [target](const auto& each) { return each.Get() == target; })) return;
    _targetsTouched.emplace_back(target);
    target->AddEffect(
        std::make_unique<BattleUnit::Effects::PeriodicDamageEffect>(EFFECT_ID, _damageInfo, _damageInterval, -1));
}

void DamagingTrail::OnTargetColliderLost(Collider* collider) {
    IEffectTarget* target = collider->GetObject().FindAbove<IEffectTarget>();
    const auto found =
        std::ranges::find_if(_targetsTouched, [target](const auto& each) { return each.Get() == target; });
    // A null target would match an entry whose handle gives null, so it is refused even when the
    // search finds something.
    if (!target || found == _targetsTouched.end()) return;
    _targetsTouched.erase(found);
    target->CancelEffect(EFFECT_ID);
}

void DamagingTrail::OnSpawned() {
    // Clears the line of the last use, which would otherwise remain until Activate sets new
    // points.
    if (_lineRenderer) _lineRenderer->SetPoints({});
    PoolReadyComponent::OnSpawned();
}

void DamagingTrail::OnDespawned() {
    // A trail returned early must not be sent back again by its old timer during its next use.
    _lifeTimer.End();
    for (const Handle<IEffectTarget>& each : _targetsTouched) {
        if (IEffectTarget* target = each.Get()) target->CancelEffect(EFFECT_ID);
    }
    _targetsTouched.clear();
    PoolReadyComponent::OnDespawned();
    // Switched off after the list is emptied, so exits raised by this would find nobody to cancel
    // twice.
    if (_capsuleCollider) _capsuleCollider->SetEnabled(false);
}

// The boss's view

void JuggernautWeaponView::Construct(UnitMessenger& unitMessenger, TrailPools& trailCollection,
                                     const Property<Handle<IBattleUnit>>& ownerGetter,
                                     const ::Game::Enemies::EnemySettingsValue& enemySettingsGetter) {
    _trailPool = trailCollection.GetPool(_flamingTrailTemplate.Address, nullptr, 3);
    _subscriptions += ownerGetter.Subscribe([this](const Handle<IBattleUnit>& owner) { _owner = owner; });
    _subscriptions += enemySettingsGetter.Subscribe(this, &JuggernautWeaponView::OnGotEnemySettings);
    _subscriptions +=
        unitMessenger.Subscribe<SpecialActionStartEvent>(this, &JuggernautWeaponView::OnSpecialActionEnabled);
    _subscriptions +=
        unitMessenger.Subscribe<SpecialActionStopEvent>(this, &JuggernautWeaponView::OnSpecialActionDisabled);
    // A boss felled in its rush lays no more: its trail lies where it fell.
    _subscriptions += unitMessenger.Subscribe<UnitIsDeadEvent>([this] { _rushActivated = false; });
}

void JuggernautWeaponView::OnGotEnemySettings(const std::shared_ptr<const Settings::EnemySettings>& settings) {
    if (!settings) {
        _rushActivated = false;
        ForgetTrail();
        return;
    }
    if (const auto* boss = settings->GetSpecialEnemySettings<Config::JuggernautBossSettings>()) {
        // A copy, so the view does not rely on the settings object living on.
        _juggernautBossSettings = *boss;
    } else {
        _juggernautBossSettings.reset();
        Log::Error("{}: Juggernout weapon can belong to Juggernout enemy only", GetObject().Path());
    }
}

void JuggernautWeaponView::OnSpecialActionEnabled(const SpecialActionStartEvent& evnt) {
    if (evnt.ActionType != SpecialActionType::FireTrail) return;
    IBattleUnit* owner = _owner.Get();
    if (!_juggernautBossSettings || !_trailPool || !owner) return;
    DamagingTrail* trail = _trailPool->GetObject();
    if (!trail) return;
    // Done once a new trail is in hand: when the pool gives none, the view keeps the trail it had.
    ForgetTrail();
    _trail = trail;
    // A trail that its life ends while it is still being laid lies idle in its pool: it must not be dragged on.
    _trailReturned = trail->ReturnToPoolSignal().Once([this](auto*) { ForgetTrail(); });
    const Config::JuggernautBossSettings& settings = *_juggernautBossSettings;
    trail->Activate(owner->Position(), settings.TrailLifeTime, settings.TrailWidth,
                    DamageInfo{.Damage = settings.TrailDamage, .Type = settings.TrailDamageType},
                    settings.TrailDamageFrequency);
    _rushActivated = true;
}

void JuggernautWeaponView::OnSpecialActionDisabled(const SpecialActionStopEvent& evnt) {
    if (evnt.ActionType != SpecialActionType::FireTrail) return;
    // The strip stops following the owner but burns on until its life ends.
    _rushActivated = false;
}

void JuggernautWeaponView::ForgetTrail() {
    // Without this, the return of an earlier trail would make the view forget the one it is laying
    // now.
    _trailReturned.End();
    _trail = nullptr;
}

void JuggernautWeaponView::OnFrame() {
    if (!_rushActivated || !_trail) return;
    if (IBattleUnit* owner = _owner.Get()) _trail->SetEndPosition(owner->Position());
}

}  // namespace Game::Weapons::Juggernaut
