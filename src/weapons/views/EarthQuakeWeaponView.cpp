/*
 * Opens damaging areas in the ground around a boss and takes them back when their time is up. A
 * start event runs a routine that picks a place, shows a marker, waits, then places an area from
 * the pool. From then on the area follows its own timer and returns itself, while its trigger
 * events put a periodic effect on units and cancel it again. Running routines are held in one
 * list, and clearing it stops the ruptures still to come but not the areas already open.
 */
#include "weapons/views/EarthQuakeWeaponView.h"

#include <algorithm>

#include "frame/GameConstants.h"
#include "frame/sound/SfxManager.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/navigation/Navigation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "records/EnemySettings.h"
#include "units/contracts/UnitEvents.h"
#include "units/effects/UnitEffects.h"

namespace Game::Weapons::WormBoss {

// The rupture

void PeriodicDamageArea::OnCreate() {
    for (Collider* collider : GetObject().FindAllBelow<Collider>(Search::InactiveToo)) {
        collider->SetTrigger(true);
        Own(collider->TriggerEntered().Subscribe(this, &PeriodicDamageArea::OnEnter));
        Own(collider->TriggerExited().Subscribe(this, &PeriodicDamageArea::OnExit));
    }
}

void PeriodicDamageArea::Place(Vec3 position, DamageInfo damage, float damagePeriod, float existTime, float radius) {
    Object& object = GetObject();
    object.SetPosition(position);
    // Doubled because the scale is a width: a radius of 3 gives 6 along x and z. The height is
    // kept as it was.
    const Vec3 scale(2 * radius, object.LocalScale().y, 2 * radius);
    _damage = damage;
    _damagePeriod = damagePeriod;
    object.SetLocalScale(Vec3(0, scale.y, 0));
    // Activated before the search below, which, unlike the one in OnCreate, does not ask for
    // inactive objects.
    object.SetActive(true);
    // Played on the area itself, its life ends whenever the area goes back to its pool or is gone.
    for (ParticleSystem* fx : object.FindAllBelow<ParticleSystem>()) fx->StopAndClear();
    // Growth comes first and existTime is counted after it, so with 4 seconds the area goes back
    // 4.25 seconds after Place. At a share of 0.5 an area of radius 3 is 3 wide.
    _lifeTimer =
        Tween([&object, scale](float share) { object.SetLocalScale(Vec3(scale.x * share, scale.y, scale.z * share)); },
              OpeningTime, Ease::OutQuad)
            .Call([&object] {
                // Its effects are made for its full width.
                for (ParticleSystem* fx : object.FindAllBelow<ParticleSystem>()) fx->Play();
            })
            .Wait(existTime)
            .Call([this] { ReturnToPool(); })
            .Play(*this);
}

void PeriodicDamageArea::OnEnter(Collider* other) {
    IEffectTarget* target = other ? other->GetObject().FindAbove<IEffectTarget>() : nullptr;
    if (!target) return;
    // Several colliders may lead to the same target; it gets the effect once.
    if (std::ranges::any_of(_targets, [target](const auto& each) { return each.Get() == target; })) return;
    _targets.emplace_back(target);
    target->AddEffect(
        std::make_unique<BattleUnit::Effects::PeriodicDamageEffect>(RUPTURE_ID, _damage, _damagePeriod, -1));
}

void PeriodicDamageArea::OnExit(Collider* other) {
    IEffectTarget* target = other ? other->GetObject().FindAbove<IEffectTarget>() : nullptr;
    const auto found = std::ranges::find_if(_targets, [target](const auto& each) { return each.Get() == target; });
    // The null test is needed even after the search: an entry whose handle gives null would match
    // a null target, and the cancel below would go through a null pointer.
    if (!target || found == _targets.end()) return;
    _targets.erase(found);
    target->CancelEffect(RUPTURE_ID);
}

void PeriodicDamageArea::OnDespawned() {
    // Taken first: cancelling an effect may call back into the list.
    std::vector<Handle<IEffectTarget>> targets = std::move(_targets);
    _targets.clear();
    for (const Handle<IEffectTarget>& target : targets) {
        if (IEffectTarget* each = target.Get()) each->CancelEffect(RUPTURE_ID);
    }
    // An area sent back early must not keep a timer that would resize it or return it again during
    // its next use.
    _lifeTimer = {};
    GetObject().SetActive(false);
}

// The earthquake

void EarthQuakeWeaponView::Construct(UnitMessenger& unitMessenger, RupturePools& trailCollection,
                                     const Property<Handle<IBattleUnit>>& ownerGetter,
                                     const ::Game::Enemies::EnemySettingsValue& enemySettingsGetter,
                                     MarkerPools& markerPoolCollection, Navigation& navigation, RandomSource& random,
                                     ::Game::Sound::SfxManager* sfxManager) {
    _navigation = &navigation;
    _random = &random;
    _sfxManager = sfxManager;
    _rupturePool = trailCollection.GetPool(_periodicDamageAreaTemplate.Address, nullptr, PoolSize);
    _markerPool = markerPoolCollection.GetPool(_ruptureMarker.Address, nullptr, PoolSize);
    _subscriptions += ownerGetter.Subscribe([this](const Handle<IBattleUnit>& owner) { _owner = owner; });
    _subscriptions += enemySettingsGetter.Subscribe(this, &EarthQuakeWeaponView::OnGotEnemySettings);
    _subscriptions +=
        unitMessenger.Subscribe<BattleUnit::EarthquakeStartEvent>(this, &EarthQuakeWeaponView::OnSpecialActionEnabled);
    // The dead open no more ground.
    _subscriptions += unitMessenger.Subscribe<BattleUnit::UnitIsDeadEvent>([this] { EndQuakes(); });
}

void EarthQuakeWeaponView::OnGotEnemySettings(const std::shared_ptr<const Settings::EnemySettings>& settings) {
    if (!settings) {
        EndQuakes();
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    // Null for settings of another kind, and OnSpecialActionEnabled then ignores start events.
    _wormBossSettings = settings->GetSpecialEnemySettings<Config::WormBossSettings>();
    if (!_wormBossSettings) Log::Error("Earhquake weapon can belong to worm enemy only ({})", GetObject().Path());
}

bool EarthQuakeWeaponView::IsQuaking() const {
    // A finished quake stays in the list as an empty subscription until the next start, so the
    // list's size alone does not tell.
    return std::ranges::any_of(_quakes, [](const Subscription& quake) { return static_cast<bool>(quake); });
}

void EarthQuakeWeaponView::OnSpecialActionEnabled() {
    if (!_wormBossSettings || !_rupturePool || !_markerPool) return;
    std::erase_if(_quakes, [](const Subscription& quake) { return !quake; });
    _quakes.push_back(RunOwned(Ruptures()));
}

Routine EarthQuakeWeaponView::Ruptures() {
    // With a count of 3 and a delay of 2 seconds, markers show at 0, 2 and 4 seconds and ruptures
    // open at 2, 4 and 6.
    for (int rupture = 0; _wormBossSettings && rupture < _wormBossSettings->RuptureCount; ++rupture) {
        IBattleUnit* owner = _owner.Get();
        if (!owner) co_return;
        const Config::WormBossSettings& settings = *_wormBossSettings;
        // Chosen around where the owner stands now, and kept across the wait so that the rupture
        // opens where its marker showed.
        const Vec3 place = GetRupturePosition(owner->Position(), settings.RuptureSpreadRadius);
        if (auto* marker = _markerPool->GetObject())
            marker->Init(place, settings.RuptureRadius, settings.RuptureDelayTimer);
        co_await Seconds(settings.RuptureDelayTimer);
        // Settings of another kind clear the pointer without ending the quakes, so it is checked
        // again after the wait.
        if (!_wormBossSettings) co_return;
        if (PeriodicDamageArea* area = _rupturePool->GetObject()) {
            area->Place(place, {.Damage = settings.RuptureDamage, .Type = DamageType::Physical},
                        settings.RuptureDamagePeriod, settings.RuptureExistTimer, settings.RuptureRadius);
        }
        if (_sfxManager && _ruptureSfx.HasClips()) {
            _sfxManager->PlaySfxSound(_ruptureSfx.GetClip(*_random), place, false, 1, &_ruptureSfx);
        }
    }
}

Vec3 EarthQuakeWeaponView::GetRupturePosition(Vec3 center, float radius) {
    for (int attempt = 0; attempt < PositionTries; ++attempt) {
        const Vec2 offset = _random->InsideUnitCircle() * radius;
        const Vec3 candidate = center + Vec3(offset.x, 0, offset.y);
        // The candidate lies at the center's height, and ground is accepted within
        // GroundSearchDistance of it, so slightly uneven ground still counts.
        if (auto ground = _navigation->NearestPoint(candidate, GroundSearchDistance,
                                                    ::Game::Common::GameConstants::WALKABLE_AREAS)) {
            return *ground;
        }
    }
    // After PositionTries misses the center is used as it is, with no check that it is walkable.
    return center;
}

}  // namespace Game::Weapons::WormBoss
