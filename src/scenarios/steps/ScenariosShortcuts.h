#pragma once

#include <memory>
#include <string>

#include "frame/tutorial/TutorialTargets.h"

namespace Platform {
class World;
}

namespace Game::Scenarios {

/// The targets that several stages point at: the joystick, the weapon's range ring, enemies, projectiles and the
/// hero. Each finds its target anew whenever it is read.
class ScenariosShortcuts {
public:
    explicit ScenariosShortcuts(const World& world);

    /// A round hole over the joystick's visual.
    HighLightTarget JoystickTarget;
    std::shared_ptr<const IRectResolver> JoystickResolver;
    /// The text hint on screen, by its box.
    std::shared_ptr<const IRectResolver> TextHintResolver;
    /// The mark at the top of the circle drawn round the hero's weapon range.
    std::shared_ptr<const IRectResolver> RangeCircleTopPointResolver;
    /// The ring that shows the hero's weapon range.
    std::shared_ptr<const IRectResolver> RangeCircle3DResolver;

    std::shared_ptr<const IRectResolver> StraightLineProjectileRectResolver(std::string name) const;
    std::shared_ptr<const IRectResolver> EnemyMonoRectResolver(std::string nameContains) const;
    HighLightTarget ProjectileTarget(std::string nameContains) const;
    HighLightTarget EnemyTarget(std::string nameContains, float scale = 1) const;
    HighLightTarget Player() const;

private:
    const World& _world;
};

}  // namespace Game::Scenarios
