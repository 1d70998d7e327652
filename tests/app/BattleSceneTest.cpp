#include <gmock/gmock.h>

#include "battle/camera/BattleCamera.h"
#include "battle/hero/HeroUnit.h"
#include "frame/pools/BattleObjectInjector.h"
#include "support/game/BattleWorld.h"
#include "ui/battle/HeroDisplays.h"
#include "weapons/projectiles/Projectiles.h"
#include "weapons/views/RangedWeaponView.h"

namespace Game {
namespace {

TEST(BattleScene, BringsTheHeroInAndKeepsTheCameraInBoundsOnlyWhereTheLevelHasThem) {
    for (const bool withBounds : {false, true}) {
        SCOPED_TRACE(withBounds ? "with bounds" : "without bounds");
        Testing::BattleWorld world;
        world.LoadBattle(withBounds);
        ASSERT_NE(world.WaitForHero(), nullptr);
        world.RunSeconds(0.5f);
        Scope& battle = world.Battle();
        EXPECT_EQ(battle.Find<CameraBoundsController>() != nullptr, withBounds);
        EXPECT_EQ(battle.Find<CameraController>() != nullptr, withBounds);
        EXPECT_EQ(&battle.Get<BattleObjectInjector>().Container(), &battle);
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
    world.LoadBattle();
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
