#pragma once

#include "frame/messages/BattleMessages.h"
#include "platform/assets/Asset.h"
#include "platform/canvas/Label.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "units/contracts/UnitContracts.h"

namespace Game {
class BattleObjectInjector;
}
namespace Game::UI::Elements {
class ProgressBarBase;
}

namespace Game {

/// The bar over one unit's head on the overlay: its health as a share and a number, in the hero's colour or the
/// enemies'. It follows the unit every frame, shows only while the unit does, and goes when the unit dies.
class HealthBar final : public Component {
public:
    void Construct(Named<Camera, "3d"> camera3d);
    /// The unit it shows, seen three ways.
    void Follow(IVisible& visibilityHandler, IDamageable& targetDamageable, IPositioned& targetPositioned,
                bool friendly);

    FIELDS(HealthBar, (Component), _healthBar, _healthText, _friendColor, _enemyColor, _viewContainer, _shiftUpFactor);

private:
    void OnLateFrame() override;
    void Refresh(bool instant);
    void Place();

    ::Game::UI::Elements::ProgressBarBase* _healthBar = nullptr;
    Label* _healthText = nullptr;
    Color _friendColor{0.3f, 0.85f, 0.35f, 1};
    Color _enemyColor{0.9f, 0.2f, 0.15f, 1};
    Object* _viewContainer = nullptr;
    float _shiftUpFactor = 1.6f;

    Handle<IDamageable> _targetDamageable;
    Handle<IPositioned> _targetPositioned;
    Handle<IVisible> _visibilityHandler;
    Camera* _camera3d = nullptr;
    int _lastOwnerHealth = -1;
    Subscriptions _subscriptions;
};

/// Makes health bars from one template under the overlay's root for them.
class HealthBarFactory {
public:
    HealthBarFactory(TemplateRef barTemplate, Object& root, BattleObjectInjector& injector);

    HealthBar* Create(IVisible& visibilityHandler, IDamageable& targetDamageable, IPositioned& targetPositioned,
                      bool friendly);

private:
    TemplateRef _template;
    Handle<Object> _root;
    BattleObjectInjector& _injector;
};

/// Gives every unit that appears a bar: each enemy as it finishes appearing, the hero as it spawns.
class HealthBarManager {
public:
    HealthBarManager(Named<HealthBarFactory, "enemy"> enemyHealthBarFactory,
                     Named<HealthBarFactory, "hero"> heroHealthBarFactory, BattleMessenger& battleMessenger);
    HealthBarManager(const HealthBarManager&) = delete;

private:
    void OnEnemySpawned(const EnemySpawnCompletedEvent& message);
    void OnHeroSpawned(const PlayerHeroSpawnedEvent& message);

    HealthBarFactory& _enemyHealthBarFactory;
    HealthBarFactory& _heroHealthBarFactory;
    Subscriptions _subscriptions;
};

}  // namespace Game
