/*
 * Gives units their health bars and keeps those bars in step with them. The manager hears of a
 * spawned enemy or hero and asks the matching factory for a bar. The factory spawns the template,
 * injects it and calls Follow(), which ties the bar to its unit. From then on health changes drive
 * Refresh(), each late frame drives Place(), and the bar destroys its own object when the unit
 * dies or its handles run empty.
 */
#include "ui/battle/HealthBars.h"

#include "frame/pools/BattleObjectInjector.h"
#include "platform/canvas/Element.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "ui/widgets/Widgets.h"

namespace Game {

void HealthBar::Construct(Named<Camera, "3d"> camera3d) {
    _camera3d = &*camera3d;
}

void HealthBar::Follow(IVisible& visibilityHandler, IDamageable& targetDamageable, IPositioned& targetPositioned,
                       bool friendly) {
    _visibilityHandler = &visibilityHandler;
    _targetDamageable = &targetDamageable;
    _targetPositioned = &targetPositioned;
    if (_healthBar) _healthBar->SetBarColor(friendly ? _friendColor : _enemyColor);
    // Cleared before new ones are added, so a bar given another unit stops hearing the former one.
    // The targets are set above because Refresh() reads them.
    _subscriptions.Clear();
    // The stored health is -1 until the first Refresh(), so the first value is set at once and
    // later ones are not. A new maximum is set at once every time.
    _subscriptions += targetDamageable.Health().Subscribe([this](int) { Refresh(_lastOwnerHealth < 0); });
    _subscriptions += targetDamageable.MaxHealth().Subscribe([this](int) { Refresh(true); });
    _subscriptions += targetDamageable.IsAlive().Changed().Subscribe([this](bool alive) {
        if (!alive) GetObject().Destroy();
    });
    // Puts the bar over the unit now instead of leaving it at the template's place until the next
    // late frame.
    Place();
}

void HealthBar::Refresh(bool instant) {
    if (!_targetDamageable) return;
    const int health = _targetDamageable->Health().Value();
    // At least 1, to keep the division valid: 30 of 120 gives 0.25, and a maximum of 0 is treated
    // as 1.
    const int maxHealth = std::max(1, _targetDamageable->MaxHealth().Value());
    _lastOwnerHealth = health;
    if (_healthBar) _healthBar->SetValue(static_cast<float>(health) / static_cast<float>(maxHealth), instant);
    if (_healthText) _healthText->SetText(std::to_string(health));
}

void HealthBar::OnLateFrame() {
    Place();
}

void HealthBar::Place() {
    // Checked before the targets, so a bar that has no camera yet is left alone and not destroyed.
    if (!_camera3d) return;
    if (!_targetPositioned || !_visibilityHandler) {
        // The unit went without dying, as an enemy that goes back to its pool.
        GetObject().Destroy();
        // The lines below read through both handles, so they must not run once one is empty.
        return;
    }
    // The shift follows the camera's up direction and not the world's, so the bar stays above the
    // unit on screen when the camera is tilted.
    const Vec3 point = _targetPositioned->Position() + _camera3d->GetObject().Up() * _shiftUpFactor;
    const Vec3 screen = _camera3d->WorldToScreen(point);
    if (auto* element = GetObject().Find<Element>()) element->PlaceAt(Vec2(screen));
    // Behind the camera the unit cannot be seen either.
    if (_viewContainer) _viewContainer->SetActive(_visibilityHandler->IsShown() && screen.z > 0);
}

HealthBarFactory::HealthBarFactory(TemplateRef barTemplate, Object& root, BattleObjectInjector& injector)
    : _template(std::move(barTemplate)), _root(&root), _injector(injector) {}

HealthBar* HealthBarFactory::Create(IVisible& visibilityHandler, IDamageable& targetDamageable,
                                    IPositioned& targetPositioned, bool friendly) {
    if (!_root || !_template) return nullptr;
    Object& object = _root->GetWorld().Spawn(_template.Address, {.Parent = _root.Get()});
    // Done before Follow(), whose closing Place() does nothing while the camera is unset.
    _injector.Inject(object);
    auto* bar = object.Find<HealthBar>();
    if (!bar) {
        Log::Error("The health bar template \"{}\" has no HealthBar", _template.Address);
        // The spawned object has no bar to remove it later, so it is destroyed here and not left
        // under the root.
        object.Destroy();
        return nullptr;
    }
    bar->Follow(visibilityHandler, targetDamageable, targetPositioned, friendly);
    return bar;
}

HealthBarManager::HealthBarManager(Named<HealthBarFactory, "enemy"> enemyHealthBarFactory,
                                   Named<HealthBarFactory, "hero"> heroHealthBarFactory,
                                   BattleMessenger& battleMessenger)
    : _enemyHealthBarFactory(enemyHealthBarFactory), _heroHealthBarFactory(heroHealthBarFactory) {
    _subscriptions += battleMessenger.Subscribe<EnemySpawnCompletedEvent>(this, &HealthBarManager::OnEnemySpawned);
    _subscriptions += battleMessenger.Subscribe<PlayerHeroSpawnedEvent>(this, &HealthBarManager::OnHeroSpawned);
}

void HealthBarManager::OnEnemySpawned(const EnemySpawnCompletedEvent& message) {
    // One enemy serves as all three views of the unit. The returned bar is not kept, since it ends
    // itself.
    if (message.Enemy) _enemyHealthBarFactory.Create(*message.Enemy, *message.Enemy, *message.Enemy, false);
}

void HealthBarManager::OnHeroSpawned(const PlayerHeroSpawnedEvent& message) {
    if (message.Hero) _heroHealthBarFactory.Create(*message.Hero, *message.Hero, *message.Hero, true);
}

}  // namespace Game
