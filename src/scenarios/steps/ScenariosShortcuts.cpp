/*
 * Makes the targets that stages point at, as resolvers that search the world for a component type,
 * some narrowed by part of an object's name. Targets that need no argument are built once in the
 * constructor, and the others are built anew on each call. The world is held by reference and must
 * outlive this object.
 */
#include "scenarios/steps/ScenariosShortcuts.h"

#include "battle/hero/HeroUnit.h"
#include "enemies/Enemy.h"
#include "ui/battle/HeroDisplays.h"
#include "ui/battle/MoveJoystick.h"
#include "ui/tutorial/ScreenResolvers.h"
#include "ui/tutorial/TutorialHints.h"
#include "weapons/projectiles/Projectiles.h"

namespace Game::Scenarios {
namespace {

// The predicate owns its copy of the text because it runs at later lookups. The match is a
// case-sensitive substring: "Officer" accepts "Enemy_Officer_2" but not "officer_2".
template <class T>
std::function<bool(const T&)> NameContains(std::string part) {
    return [part = std::move(part)](const T& component) {
        return component.GetObject().Name().find(part) != std::string::npos;
    };
}

}  // namespace

// The resolvers take the parameter and not _world, which is declared last and so is not yet bound
// when they are built.
ScenariosShortcuts::ScenariosShortcuts(const World& world)
    : JoystickTarget(ScreenRectResolver::Create<MoveJoystickUI>(world, {}, "JoystickVisual"), HighlightShape::Circle),
      JoystickResolver(ScreenRectResolver::Create<MoveJoystickUI>(world, {}, "JoystickVisual")),
      TextHintResolver(ScreenRectResolver::Create<TutorialTextHintView>(world, {}, "main")),
      RangeCircleTopPointResolver(ScreenRectResolver::Create<TutorialCircleView>(world, {}, "tutorial_marker")),
      RangeCircle3DResolver(ScreenRectResolver::Create<HeroWeaponRangeDisplay>(world)),
      _world(world) {}

std::shared_ptr<const IRectResolver> ScenariosShortcuts::StraightLineProjectileRectResolver(std::string name) const {
    return ScreenRectResolver::Create<StraightLineProjectile>(_world,
                                                              NameContains<StraightLineProjectile>(std::move(name)));
}

std::shared_ptr<const IRectResolver> ScenariosShortcuts::EnemyMonoRectResolver(std::string nameContains) const {
    return ScreenRectResolver::Create<EnemyMono>(_world, NameContains<EnemyMono>(std::move(nameContains)));
}

HighLightTarget ScenariosShortcuts::ProjectileTarget(std::string nameContains) const {
    return {StraightLineProjectileRectResolver(std::move(nameContains)), HighlightShape::Circle};
}

HighLightTarget ScenariosShortcuts::EnemyTarget(std::string nameContains, float scale) const {
    // The scale goes to the highlight only, not to the resolver; the officer's ring in the first
    // fight uses 1.5.
    return {EnemyMonoRectResolver(std::move(nameContains)), HighlightShape::Circle, scale};
}

HighLightTarget ScenariosShortcuts::Player() const {
    return {ScreenRectResolver::Create<PlayerHeroMono>(_world), HighlightShape::Circle};
}

}  // namespace Game::Scenarios
