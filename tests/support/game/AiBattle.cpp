/*
 * Puts one enemy driven by a decision graph into a small battle with the hero, with no spawner
 * involved. The constructor registers the installer, lets the caller prepare the world, loads the
 * scene and waits for the hero. SpawnEnemy then builds the enemy's object and scope, Begin fills
 * that scope's values and raises the events that start a life, and Release empties the values
 * again. Release leaves the object in place, so Begin can start another life on it.
 */
#include "support/game/AiBattle.h"

#include "battle/hero/HeroUnit.h"
#include "enemies/EnemyPool.h"
#include "enemies/EnemyVisualData.h"
#include "enemies/ai/AiController.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/scene/Object.h"
#include "units/animation/UnitAnimator.h"
#include "units/effects/UnitEffectController.h"
#include "units/health/HealthController.h"
#include "units/health/UnitParameters.h"
#include "units/movers/UnitMovers.h"
#include "weapons/model/UnitEquipment.h"

namespace Testing {

using namespace Game;
using namespace Platform;

// Keeps references to its neighbours in the enemy's scope and owns just an id and two flags, so it
// must not outlive that scope.
class AiTestEnemy final : public Enemies::IEnemy {
public:
    AiTestEnemy(HealthController& health, UnitEffectController& effects, Enemies::IUnitMover& mover,
                BattleUnit::UnitAnimator& animator, const Property<Handle<IUnitWeaponModel>>& weapon,
                const BattleUnit::UnitParameters& parameters, UnitMessenger& bus)
        : _bus(bus),
          _health(health),
          _effects(effects),
          _mover(mover),
          _animator(animator),
          _weapon(weapon),
          _parameters(parameters) {}

    const Property<int>& MaxHealth() const override { return _health.MaxHealth(); }
    const Property<int>& Health() const override { return _health.Health(); }
    const Property<bool>& IsAlive() const override { return _health.IsAlive(); }
    Vec3 Position() const override { return _mover.Position(); }
    // One unit above the mover's position: an enemy at (2, 0, 3) is aimed at in (2, 1, 3).
    Vec3 AttackPosition() const override { return _mover.Position() + Vec3(0, 1, 0); }
    Vec3 Forward() const override { return _mover.Forward(); }
    void TakeDamage(DamageInfo damageInfo, Vec3, IBattleUnit*, std::optional<Vec3>) override {
        // Health changes before the event goes out, so a listener that reads it finds the hit
        // already counted. A hit of zero damage still reaches the health controller but raises no
        // event.
        _health.TakeDamage(damageInfo);
        if (damageInfo.Damage > 0)
            _bus.RaiseEvent(BattleUnit::OwnerTakesDamageEvent(nullptr, damageInfo, Position(), {}));
    }
    bool AddEffect(std::unique_ptr<UnitEffectBase> effect) override { return _effects.AddEffect(std::move(effect)); }
    void CancelEffect(std::string_view effectId) override { _effects.CancelEffect(effectId); }
    bool HasEffect(std::string_view effectId) const override { return _effects.HasEffectWithId(effectId); }
    bool CanBeTarget() const override { return _canBeTarget; }
    void SetCanBeTarget(bool canBeTarget) override { _canBeTarget = canBeTarget; }
    // Showing and hiding flip a flag and leave the visual object as it is; tests read the outcome
    // from IsShown.
    void ShowRequest() override { _shown = true; }
    void HideRequest() override { _shown = false; }
    bool IsShown() const override { return _shown; }
    const std::string& Uid() const override { return _uid; }
    Game::Attitude Attitude() const override { return Game::Attitude::Enemy; }
    const Property<Handle<IUnitWeaponModel>>& CurrentWeapon() const override { return _weapon; }
    const Property<bool>& IsActionFree() const override { return _animator.IsActionFree(); }
    const IUnitParametersRead& UnitParameters() const override { return _parameters; }
    const std::string& SpawnRequestId() const override { return _uid; }
    const std::string& SpawnTriggerId() const override { return _uid; }
    const std::string& SpawnerId() const override { return _uid; }
    const std::string& WaveSpawnInfoId() const override { return _uid; }

private:
    UnitMessenger& _bus;
    HealthController& _health;
    UnitEffectController& _effects;
    Enemies::IUnitMover& _mover;
    BattleUnit::UnitAnimator& _animator;
    // A reference to the property and not to a weapon, so a change of weapon shows through
    // CurrentWeapon with nothing to update here.
    const Property<Handle<IUnitWeaponModel>>& _weapon;
    const BattleUnit::UnitParameters& _parameters;
    // Serves as the unit's, request's, trigger's, spawner's and wave's id alike. It is the same
    // for all enemies of this class, so two of them in one battle cannot be told apart by id.
    std::string _uid = "ai-test-enemy";
    // Begin does not set these flags itself, so a value left by one life can carry over into the
    // next.
    bool _canBeTarget = true, _shown = true;
};

void AiTestEnemyInstaller::InstallBindings(Scope& scope) {
    // With the default speed of 2.2 these are the numbers that Settings gives its enemies too: 100
    // health and a turning speed of 360. Change both places together.
    Config::PlayerAllyConfig config;
    config.HpBase = 100;
    config.Speed = _speed;
    config.AngularSpeed = 360;
    Object& root = GetObject();
    scope.Add<UnitMessenger>();
    // The facade, unit and settings values have nothing in them at this point; Begin sets them for
    // each life and Release clears them.
    scope.Keep<Enemies::EnemyFacadeValue>();
    scope.Keep<Property<Handle<IBattleUnit>>>();
    scope.Keep<Enemies::EnemySettingsValue>();
    scope.Keep<BattleUnit::UnitParameters>(config).As<BattleUnit::IUnitParametersRead>();
    scope.Add<HealthController>();
    scope.Add<UnitEffectController>();
    scope.Share(root);
    scope.Share(root.Get<NavigationAgent>());
    // The result is dereferenced unchecked, so an Animator must exist below the root. SpawnEnemy's
    // "Visual" child carries it, and the root carries the NavigationAgent.
    scope.Share(*root.FindBelow<Animator>());
    scope.Add<BattleUnit::UnitAnimator>();
    scope.Share(_visualData);
    // Both paths must match the child names in SpawnEnemy's JSON; renaming "Visual" or "Muzzle"
    // there means changing them here.
    _visualData._visualRoot = root.FindNamed("Visual");
    _visualData._shotPoint = root.FindNamed("Visual/Muzzle");
    scope.Add<Enemies::NavmeshAgentUnitMover>(false, Enemies::MoverBody{}).As<Enemies::IUnitMover>();
    Game::Weapons::UnitWeaponsInstaller::Install(scope, {{}, false});
    scope.Add<AiTestEnemy>();
}

AiBattle::AiBattle(std::string_view scenery, const std::function<void(AiBattle&)>& prepare) {
    // The type has to be registered before SpawnEnemy's JSON names it as a component.
    Types().Add<AiTestEnemyInstaller>();
    if (prepare) prepare(*this);
    // Scenery goes in as further children after the ground. The comma is added only when there is
    // some, since a trailing one would break the JSON; several items need commas between them but
    // none in front. The ground box is 1 high around -0.5, so its top lies at 0, level with the
    // hero's spawn point.
    LoadSceneJson(std::string(R"({
        "components": {
          "BattleSceneInstaller": {"camera3d": "Camera", "camera2d": "Interface", "canvas": "Overlay",
                                   "heroSpawnPoint": "Spawn", "ui2dRoot": "Overlay", "enemyPoolPrewarmPoint": "Enemies"},
          "ControlInstaller": {"uiJoystick": "Overlay/MoveJoystick"},
          "NavigationSurface": {}},
        "children": [
          {"name": "Camera", "position": [0, 16, -10], "rotation": [51, 0, 0], "components": {"Camera": {}}},
          {"name": "Interface", "components": {"Camera": {"screenSpace": true}}},
          {"name": "Overlay", "extends": "BattleOverlay"},
          {"name": "Spawn", "position": [0, 0, 0]},
          {"name": "Enemies", "position": [0, -50, 0]},
          {"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
           "components": {"BoxCollider": {"size": [60, 1, 60]}}})") +
                  (scenery.empty() ? "" : ",") + std::string(scenery) + "]}");
    // Null when the hero has not come within WaitForHero's default time.
    Hero = WaitForHero();
}

// The doubled braces are escapes for the formatter. The graph's name goes into the JSON as it is,
// so it must not hold quotes or backslashes.
Object& AiBattle::SpawnEnemy(std::string_view graph, Vec3 place) {
    Object& enemy = SpawnJson(fmt::format(R"({{
        "components": {{"NavigationAgent": {{"radius": 0.4}}, "AiTestEnemyInstaller": {{}}}},
        "children": [
          {{"name": "Visual", "components": {{"Animator": {{"controller": "Zombie"}}}},
           "children": [{{"name": "Muzzle", "position": [0, 1.2, 0.3]}}]}},
          {{"name": "Decisions", "components": {{"AiController": {{"graph": "{}"}}}}}}]}})",
                                          graph),
                              {.Position = place});
    RunFrames(1);
    return enemy;
}

// Values come first and events last, so listeners find the facade and the settings in the scope
// when the bus calls them.
IEnemy& AiBattle::Begin(Object& enemy, std::shared_ptr<const Settings::EnemySettings> settings, bool appear) {
    Scope& scope = enemy.NearestScope();
    auto& facade = scope.Get<AiTestEnemy>();
    scope.Get<HealthController>().Heal();
    // The same facade is published twice, as a plain unit and as an enemy, for readers of either
    // value.
    scope.Get<Property<Handle<IBattleUnit>>>().Set(Handle<IBattleUnit>(&facade));
    scope.Get<Enemies::EnemyFacadeValue>().Set(Handle<Enemies::IEnemy>(&facade));
    scope.Get<Enemies::EnemySettingsValue>().Set(std::move(settings));
    auto& bus = scope.Get<UnitMessenger>();
    bus.RaiseEvent(BattleUnit::UnitInitializedEvent{});
    // Without this event the life stays at the point where it is initialized but has not finished
    // appearing; the caller can raise the event later.
    if (appear) bus.RaiseEvent(BattleUnit::UnitSpawnCompletedEvent{});
    return facade;
}

// Clears the values in the reverse of the order Begin needs them: settings first, the unit's
// handle last. It raises no event of its own.
void AiBattle::Release(Object& enemy) {
    Scope& scope = enemy.NearestScope();
    scope.Get<Enemies::EnemySettingsValue>().Set(nullptr);
    scope.Get<Enemies::EnemyFacadeValue>().Set({});
    scope.Get<Property<Handle<IBattleUnit>>>().Set({});
}

// The last life's enemy must be back in its pool before this call, or the pool hands out another
// object and the expectation fails. The hero is moved and healed first, so the new enemy starts
// against a hero already in place.
Enemies::EnemyPoolWorker& AiBattle::SpawnNextLife(const std::string& recordId, Vec3 place, Object*& last) {
    Battle().Get<PlayerHeroSpawner>().Hero()->SetPosition(Vec3(0));
    Hero->Heal();
    Enemies::EnemyPoolWorker& worker = SpawnShipped(recordId, place);
    // On the first call `last` is null and there is nothing to compare. A mismatch is reported
    // without ending the call, and `last` moves on to the new object.
    if (last) {
        EXPECT_EQ(&worker.GetObject(), last) << "the same " << recordId << ", from its pool";
    }
    last = &worker.GetObject();
    return worker;
}

std::shared_ptr<const Settings::EnemySettings> AiBattle::Settings(const std::string& weaponId, float sightDistance,
                                                                  const Config::SpecialEnemySettings* special) {
    return Settings(std::vector<std::string>{weaponId}, sightDistance, special);
}

std::shared_ptr<const Settings::EnemySettings> AiBattle::Settings(std::vector<std::string> weaponIds,
                                                                  float sightDistance,
                                                                  const Config::SpecialEnemySettings* special) {
    // The numbers are set here and not read from the shipped configuration, so rebalancing the
    // game does not shift these tests.
    Config::CommonEnemySettings common;
    common.Id = "Walker";
    common.Health = 100;
    common.Speed = 2.2f;
    common.AngularSpeed = 360;
    common.PatrolAreaRadius = 3;
    common.PatrolPointDelay = 0.5f;
    common.SightDistance = sightDistance;
    Config::SpawnEnemyConfig enemy;
    enemy.Id = "Walker";
    enemy.WeaponIds = std::move(weaponIds);
    // `special` is passed on as a pointer, so what it points at must live as long as the settings.
    return std::make_shared<const Settings::EnemySettings>(common, enemy, Config::EnemySpawnDataInjected{}, special);
}

// An enemy without a controller also answers "off", so that answer alone does not prove that a
// graph was there and stopped. Inactive objects are searched as well, which lets a hidden enemy be
// asked.
std::string DecisionState(const Object& enemy) {
    const auto* ai = enemy.FindBelow<Game::AiResearch::AiController>(Search::InactiveToo);
    return ai && ai->IsRunningGraph() ? std::string(ai->AiStateController().StateName()) : "off";
}

}  // namespace Testing
