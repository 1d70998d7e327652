#pragma once

#include <vector>

#include "frame/messages/Messengers.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "records/Namespaces.h"

namespace Platform {
class Line;
class RandomSource;
}  // namespace Platform

// Parts of a unit's template that show what the unit does: a look of its own for each spawn, the rush's glow and its
// aiming line, and a child that keeps its world rotation however the unit turns.
namespace Game::Battle::ViewComponents {

/// Dresses the unit anew at each spawn in one of its alternative looks, or in none of them: with n looks each comes
/// about once in n + 1 spawns.
class RandomFormSwitcher final : public Component {
public:
    void Construct(UnitMessenger& unitMessenger, RandomSource& random);

    FIELDS(RandomFormSwitcher, (Component), _dressParts);

private:
    void Dress();

    std::vector<Object*> _dressParts;
    RandomSource* _random = nullptr;
    Subscription _initialized;
};

/// Shows some objects only while the unit rushes and others only while it does not.
class RamVfxSwitcher final : public Component {
public:
    void Construct(UnitMessenger& unitMessenger);

    FIELDS(RamVfxSwitcher, (Component), _rushEnabledObjects, _rushDisabledObjects);

private:
    void Show(bool rushing);

    std::vector<Object*> _rushEnabledObjects;
    std::vector<Object*> _rushDisabledObjects;
    Subscriptions _subscriptions;
};

/// The line along which the unit is about to rush: it grows from its far end back to the unit as the rush is
/// prepared, and goes when the rush starts or the unit dies.
class RushPreparingDisplay final : public Component {
public:
    static constexpr float GrowSeconds = 0.5f;

    void Construct(UnitMessenger& unitMessenger);

    FIELDS(RushPreparingDisplay, (Component), _lineRenderer);

private:
    void OnDisable() override { _grow = {}; }
    void ShowLine();
    void HideLine();

    Line* _lineRenderer = nullptr;
    /// Where the line's first point rests, near the unit.
    Vec3 _start{0};
    Subscription _grow;
    Subscriptions _subscriptions;
};

/// Keeps its object at one world rotation, whatever its parents do: a shadow or a ring that must not tilt.
class RotationFreezer final : public Component {
public:
    FIELDS(RotationFreezer, (Component), _worldEulerToFreeze);

private:
    void OnCreate() override { _rotationToFreeze = EulerRotation(_worldEulerToFreeze); }
    void OnLateFrame() override;

    /// Degrees.
    Vec3 _worldEulerToFreeze{0};
    Quat _rotationToFreeze{1, 0, 0, 0};
};

}  // namespace Game::Battle::ViewComponents
