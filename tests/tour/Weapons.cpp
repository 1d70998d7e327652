// Shots in the air on the street corner: a fan of bullets, a grenade over its landing ring and two saw blades.

#include "Tour.h"
#include "app/ProjectInstaller.h"
#include "frame/effects/VfxManager.h"
#include "platform/assets/TypeTable.h"
#include "platform/scene/Installer.h"
#include "support/game/TestUnit.h"
#include "weapons/views/RangedWeaponView.h"

namespace Tour {
namespace {

using namespace Platform;

/// What a battle scene gives its weapons: effects and the pools of shots, blasts and markers.
class ShootingRange final : public Installer {
public:
    // Objects spawned below this one find these services through its scope, which is why the
    // gunmen and the dummy are made its children.
    void InstallBindings(Scope& scope) override {
        scope.Add<Common::Vfx::VfxManager>();
        scope.Keep<Game::Weapons::ProjectilePools>(GetWorld(), &GetObject());
        scope.Keep<Game::Weapons::SplashPools>(GetWorld(), &GetObject());
        scope.Keep<Game::Weapons::MarkerPools>(GetWorld(), &GetObject());
    }
    FIELDS(ShootingRange, (Installer));
};

/// A target on the hero's layer for the gunmen, who shoot for the enemy side.
class Dummy final : public Component, public Game::IDamageable {
public:
    // The getters return references, so the values have to live in members rather than be made on
    // each call.
    const Property<int>& MaxHealth() const override { return _health; }
    const Property<int>& Health() const override { return _health; }
    const Property<bool>& IsAlive() const override { return _alive; }
    Vec3 Position() const override { return GetObject().Position(); }
    Vec3 AttackPosition() const override { return GetObject().Position(); }
    // Damage is dropped, so health stays at 100 and the target stays alive however many shots
    // land.
    void TakeDamage(Game::DamageInfo, Vec3, Game::IBattleUnit*, std::optional<Vec3>) override {}
    FIELDS(Dummy, (Component));

private:
    Property<int> _health{100};
    Property<bool> _alive{true};
};

// The ids are what Gunman is given as its weapon, so a renamed gun must be renamed in the stop
// below as well.
constexpr const char* Guns = R"({"WeaponConfigs": [
    {"Id": "Shotgun", "WeaponType": "RangedSimple", "Damage": 5, "AttackDelay": 1, "MaxAttackRange": 30,
     "ProjectileFlightSpeed": 30, "BulletCount": 5, "ShotAngleDispersion": 40, "BurstLimitRestoreTime": 60},
    {"Id": "Launcher", "WeaponType": "RangedUltimate", "Damage": 30, "AttackDelay": 3, "MaxAttackRange": 30,
     "BulletCount": 1, "IsBallistic": true, "BarrelAngle": 50, "ProjectileId": "Grenade", "SplashRadius": 1.5,
     "BurstLimitRestoreTime": 60},
    {"Id": "Saws", "WeaponType": "RangedSimple", "Damage": 20, "AttackDelay": 5, "MaxAttackRange": 6,
     "ProjectileFlightSpeed": 12, "BulletCount": 2, "ShotAngleDispersion": 30, "ProjectileId": "SawBlade",
     "BurstLimitRestoreTime": 60}]})";

::Testing::TestUnit* Gunman(Testing::TestWorld& world, Object& range, const char* weapon, Vec3 place) {
    // The only single pair of braces takes the weapon's id; the doubled ones come out as plain
    // JSON braces. The muzzle sits 1.2 above the unit and 0.5 ahead of it.
    Object& unit = world.SpawnJson(fmt::format(R"({{"components": {{"TestUnitInstaller": {{"weaponIds": ["{}"]}}}},
        "children": [{{"name": "Gun", "components": {{
            "WeaponViewInstaller": {{"weaponVisualSettings": {{"ignoreAnimationCallback": true}}}},
            "SawLauncherWeaponAddition": {{}},
            "RangedWeaponView": {{"shotPoint": "Muzzle", "projectileTemplate": "weapons/Bullet",
                                  "splashStrike": "weapons/SplashStrike", "splashStrikeMarker": "weapons/HitMarker"}}}},
            "children": [{{"name": "Muzzle", "position": [0, 1.2, 0.5]}}]}}]}})",
                                               weapon),
                                   {.Parent = &range, .Position = place});
    // The test unit carries a place of its own beside its object's position, so both are given the
    // same value.
    auto& unitScope = unit.NearestScope();
    unitScope.Get<::Testing::TestUnit>().Place = place;
    // The unit's scope owns this, so the pointer is good only while the world lives.
    return &unitScope.Get<::Testing::TestUnit>();
}

const Stop range("weapons_in_flight", [](Studio& studio) {
    Testing::TestWorld& world = studio.NewWorld();
    // The JSON below names these components by their type, so they must be registered before
    // anything is spawned from it.
    world.Types().Add<ShootingRange, Dummy, ::Testing::TestUnitInstaller>();
    // Held in memory instead of shipped with the game, and provided before the project is composed
    // so that the guns are there when it is.
    world.GetAssets().Provide("config/weapons/TourGuns.json", Guns);
    Game::Installers::ComposeProject(world, {});
    world.LoadSceneNow("Showcase_Outskirts");
    Object& rangeObject = world.SpawnJson(R"({"name": "Range", "components": {"ShootingRange": {}}})");
    Object& dummy = world.SpawnJson(R"({"layer": "Hero", "components": {"Dummy": {}}})",
                                    {.Parent = &rangeObject, .Position = Vec3(0, 0.2f, 6)});
    Game::IDamageable& target = dummy.Get<Dummy>();
    auto* shotgun = Gunman(world, rangeObject, "Shotgun", {-1.5f, 0, -1});
    auto* launcher = Gunman(world, rangeObject, "Launcher", {1.5f, 0, -1.5f});
    auto* saws = Gunman(world, rangeObject, "Saws", {0, 0, -1});
    world.RunFrames(2);
    // The slower shots start first and the shotgun last, so that all are in the air in one
    // picture.
    for (auto* gunman : {launcher, saws}) gunman->CurrentWeapon().Value()->Attack(&target);
    world.RunFrames(1);
    for (auto* gunman : {launcher, saws}) gunman->CurrentWeapon().Value()->Attack(&target);
    // With the 0.08 seconds at the end, a saw blade at speed 12 has about 0.43 seconds to fly,
    // some 5.2 units, still short of its range of 6.
    world.RunSeconds(0.35f);
    shotgun->CurrentWeapon().Value()->Attack(&target);
    world.RunFrames(1);
    shotgun->CurrentWeapon().Value()->Attack(&target);
    // At speed 30 the bullets cover about 2.4 units in this time, enough to open the fan but not
    // to reach the target, some 7 units away. A longer wait would also carry the saws past their
    // range.
    world.RunSeconds(0.08f);
    studio.Shoot("weapons_in_flight");
});

}  // namespace
}  // namespace Tour
