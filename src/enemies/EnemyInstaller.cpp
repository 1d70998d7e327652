/*
 * Builds the dependency scope of one enemy object from its visual data and the components found on
 * it. The bindings outlive single spawns: the facade and settings values are registered here and
 * filled by EnemyInitializer at each spawn. Parts talk through the shared UnitMessenger, and a
 * walking or a static mover is chosen behind the same interfaces.
 */
#include "enemies/EnemyInstaller.h"

#include "battle/loot/DropController.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAppearance.h"
#include "enemies/EnemyPool.h"
#include "frame/animation/PhysCollisionDetector.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Json.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Body.h"
#include "units/animation/UnitAnimator.h"
#include "units/sound/UnitSoundEvents.h"
#include "weapons/model/UnitEquipment.h"

namespace Game::Installers {

using namespace Enemies;

// Both data checks come before the first binding, so a wrongly assembled enemy fails with its path
// and leaves no half-filled scope.
void EnemyInstaller::InstallBindings(Scope& scope) {
    Object& root = GetObject();
    if (!_enemyVisualData.VisualRoot()) throw DataError(fmt::format("{}: an enemy needs its visual root", root.Path()));
    auto* animator = root.FindBelow<Animator>(Search::InactiveToo);
    if (!animator) throw DataError(fmt::format("{}: an enemy needs an animated model", root.Path()));

    // These three values change with the spawn, so long-lived parts should hold the value and read
    // or follow it, not keep what it contained.
    scope.Keep<EnemyFacadeValue>();
    scope.Keep<Property<Handle<IBattleUnit>>>();
    scope.Keep<EnemySettingsValue>();
    scope.Add<Initialization::EnemyInitializer>().Eager();
    scope.Add<UnitMessenger>();
    scope.Add<BattleUnit::EnemyEventsAggregator>().Eager();
    scope
        .AddMadeBy<BattleUnit::UnitParameters>(
            [](Scope& unit) { return new BattleUnit::UnitParameters(unit.Get<EnemySettingsValue>()); })
        .As<BattleUnit::IUnitParametersRead>();
    // Appearance, sounds and effects subscribe in their constructors and are not called directly
    // to start working, hence the eager creation: unbuilt, they would miss the spawn events.
    scope.Add<EnemyAppearance>().Eager();
    scope.Add<HealthController>();
    scope.Add<EnemyLife>().Eager();
    scope.Add<BattleUnit::UnitAnimator>().As<Animation::IAnimationEventReceiver>().Eager();
    scope.Add<EnemySounds>().Eager();
    scope.Add<Battle::UnitSoundEventPlayer>().Eager();
    scope.Add<EnemyFx>().Eager();
    scope.Add<EnemyVisualStartInitializer>().Eager();
    scope.Share(_enemyVisualData).As<IRootPointData, ISoundEventsData>();
    BindMover(scope);
    scope.Add<EnemyPhysics>().Eager();
    // A detector already on the object is reused; otherwise one is added, so the scope has one
    // either way.
    scope.Share(root.Find<View::PhysCollisionDetector>() ? root.Get<View::PhysCollisionDetector>()
                                                         : root.Add<View::PhysCollisionDetector>());
    scope.Add<Loot::DropController>().Eager();
    // The effects tick by themselves and must exist before the weapons.
    scope.Add<UnitEffectController>();
    if (auto* walk = root.Find<View::WalkAnimator>()) scope.Share(*walk);
    if (auto* body = root.Find<Body>()) scope.Share(*body);
    scope.Share(root);
    scope.Share(*animator);
    ::Game::Weapons::UnitWeaponsInstaller::Install(scope, {{}, false});
}

// Both branches bind IUnitMover and IMoveSpeedInfo, so users need not know which kind they have.
// Only the walking branch demands a navigation agent.
void EnemyInstaller::BindMover(Scope& scope) {
    if (_staticEnemy) {
        scope.Add<StaticUnitMover>(MoverBody{_enemyVisualData.VisualRoot()}).As<IUnitMover, View::IMoveSpeedInfo>();
        return;
    }
    auto* agent = GetObject().Find<NavigationAgent>();
    if (!agent) throw DataError(fmt::format("{}: a walking enemy needs its navigation agent", GetObject().Path()));
    scope.Share(*agent);
    scope.Add<NavmeshAgentUnitMover>(bool(_navMeshDisablingCrutch), MoverBody{_enemyVisualData.VisualRoot()})
        .As<IUnitMover, View::IMoveSpeedInfo>();
}

}  // namespace Game::Installers
