#include <gmock/gmock.h>

#include "battle/analytics/BattleAnalytics.h"
#include "battle/camera/BattleCamera.h"
#include "battle/danger/UnitsDangerController.h"
#include "battle/hero/HeroUnit.h"
#include "frame/pools/BattleObjectInjector.h"
#include "support/game/BattleWorld.h"
#include "ui/battle/HeroDisplays.h"
#include "weapons/projectiles/Projectiles.h"
#include "weapons/views/RangedWeaponView.h"

namespace Game {
namespace {

/// The least a mission scene holds: the world's camera over the street, the interface's, the overlay with the
/// stick, the hero's spawn point and, when asked, one camera-bound volume.
std::string Scene(bool withBounds) {
    return fmt::format(R"({{
        "components": {{
          "BattleSceneInstaller": {{"camera3d": "Camera", "camera2d": "Interface", "canvas": "Overlay",
                                    "heroSpawnPoint": "Spawn", "ui2dRoot": "Overlay"{}}},
          "ControlInstaller": {{"uiJoystick": "Overlay/MoveJoystick"}}}},
        "children": [
          {{"name": "Camera", "layer": "CameraBounds", "position": [0, 16, -10], "rotation": [51, 0, 0],
           "components": {{"Camera": {{}}, "SphereCollider": {{"trigger": true, "radius": 0.5}},
                          "CameraController": {{"minPositionDelta": [-1, 0, -2], "maxPositionDelta": [1, 0, 2]}}}}}},
          {{"name": "Interface", "components": {{"Camera": {{"screenSpace": true}}}}}},
          {{"name": "Overlay", "extends": "BattleOverlay"}},
          {{"name": "Spawn", "position": [0, 0, 0]}},
          {{"name": "Bounds", "children": [
            {{"name": "Street", "layer": "CameraBounds", "position": [0, 16, 0],
             "components": {{"BoxCollider": {{"trigger": true, "size": [8, 4, 40]}}}}}}]}}]}})",
                       withBounds ? R"(, "cameraBoundsRoot": "Bounds")" : "");
}

TEST(BattleScene, BringsTheHeroInAndKeepsTheCameraInBoundsOnlyWhereTheLevelHasThem) {
    for (const bool withBounds : {false, true}) {
        SCOPED_TRACE(withBounds ? "with bounds" : "without bounds");
        Testing::BattleWorld world;
        world.LoadSceneJson(Scene(withBounds));
        ASSERT_NE(world.WaitForHero(), nullptr);
        world.RunSeconds(0.5f);
        Scope& battle = world.Battle();
        EXPECT_EQ(battle.Find<CameraBoundsController>() != nullptr, withBounds);
        EXPECT_EQ(battle.Find<CameraController>() != nullptr, withBounds);
        EXPECT_EQ(&battle.Get<BattleObjectInjector>().Container(), &battle);
        EXPECT_NE(battle.Find<Battle::UnitsDangerController>(), nullptr);
        EXPECT_NE(battle.Find<Analytics::LevelAnalytics>(), nullptr);
        EXPECT_NE(battle.Find<Analytics::BattleHeroAnalytics>(), nullptr);
        // The hero wears its reach ring, shown while it is armed, and carries its stun stars.
        Object& hero = *battle.Get<PlayerHeroSpawner>().Hero();
        auto* ring = hero.FindBelow<HeroWeaponRangeDisplay>();
        ASSERT_NE(ring, nullptr);
        EXPECT_TRUE(ring->GetObject().IsActive());
        EXPECT_NE(hero.FindBelow<StunEffectDisplay>(Search::InactiveToo), nullptr);
        EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
    }
}

TEST(BattleScene, ShotUsersOfOneTemplateShareOnePoolUnderProjectiles) {
    Testing::BattleWorld world;
    world.LoadSceneJson(Scene(false));
    auto& pools = world.Battle().Get<::Game::Weapons::ProjectilePools>();
    auto* first = pools.GetPool("Bullet", nullptr, 5);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pools.GetPool("Bullet", nullptr, 3), first);
    EXPECT_EQ(first->IdleCount(), 5);
    ProjectileBase* shot = first->GetObject();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetObject().Parent()->Name(), "Projectiles");
    EXPECT_EQ(shot->GetObject().Parent()->Parent(), &world.SceneRoot());
}

}  // namespace
}  // namespace Game
