/*
 * Runs whole battles in a test world and checks what a battle scene brings in, what it shares and
 * what it leaves behind. Worlds are not shared between tests, so nothing carries over from one to
 * the next. The three battles of the last test do share one, because it compares the project's
 * state before and after each of them.
 */
#include <gmock/gmock.h>

#include "battle/analytics/BattleAnalytics.h"
#include "battle/camera/BattleCamera.h"
#include "battle/danger/UnitsDangerController.h"
#include "battle/hero/HeroUnit.h"
#include "frame/GameConstants.h"
#include "frame/pools/BattleObjectInjector.h"
#include "frame/state/SceneLoadService.h"
#include "frame/time/TimeScaleService.h"
#include "meta/profile/PlayerProfileService.h"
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
        // Some play has to pass before the hero's displays are checked: a weapon view, for one,
        // binds a frame after the weapon changes.
        world.RunSeconds(0.5f);
        Scope& battle = world.Battle();
        // Comparing with the flag checks both ways: the two camera controllers must exist with
        // bounds and be absent without them.
        EXPECT_EQ(battle.Find<CameraBoundsController>() != nullptr, withBounds);
        EXPECT_EQ(battle.Find<CameraController>() != nullptr, withBounds);
        // Addresses are compared, because the injector must work from this battle's own scope and
        // not from an equal or outer one.
        EXPECT_EQ(&battle.Get<BattleObjectInjector>().Container(), &battle);
        EXPECT_NE(battle.Find<Battle::UnitsDangerController>(), nullptr);
        EXPECT_NE(battle.Find<Analytics::LevelAnalytics>(), nullptr);
        EXPECT_NE(battle.Find<Analytics::BattleHeroAnalytics>(), nullptr);
        // The hero wears its reach ring, shown while it is armed, and carries its stun stars.
        Object& hero = *battle.Get<PlayerHeroSpawner>().Hero();
        auto* ring = hero.FindBelow<HeroWeaponRangeDisplay>();
        ASSERT_NE(ring, nullptr);
        EXPECT_TRUE(ring->GetObject().IsActive());
        // The search takes in inactive objects, as the stars need not be showing on a hero who is
        // not stunned.
        EXPECT_NE(hero.FindBelow<StunEffectDisplay>(Search::InactiveToo), nullptr);
        // A fault that is only logged would pass the checks above, so the log must be free of
        // problems too.
        EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
    }
}

TEST(BattleScene, ShotUsersOfOneTemplateShareOnePoolUnderProjectiles) {
    Testing::BattleWorld world;
    world.LoadBattle();
    auto& pools = world.Battle().Get<::Game::Weapons::ProjectilePools>();
    auto* first = pools.GetPool("Bullet", nullptr, 5);
    ASSERT_NE(first, nullptr);
    // The second request asks for 3 but must get the pool already made with 5. The count of the
    // first request stands: 5 shots lie idle, not 3 and not 8.
    EXPECT_EQ(pools.GetPool("Bullet", nullptr, 3), first);
    EXPECT_EQ(first->IdleCount(), 5);
    ProjectileBase* shot = first->GetObject();
    ASSERT_NE(shot, nullptr);
    // A shot taken from the pool shows where pooled objects live: under one "Projectiles" object
    // directly below the scene root.
    EXPECT_EQ(shot->GetObject().Parent()->Name(), "Projectiles");
    EXPECT_EQ(shot->GetObject().Parent()->Parent(), &world.SceneRoot());
}

TEST(BattleScene, ThreeBattlesInARowLeaveTheProjectBusesAsTheyFoundThem) {
    Testing::BattleWorld world;
    // The buses, and the project's values that battles listen to: the profile's loaded flag.
    auto subscribers = [&world] {
        return world.Project<GameMessenger>().TotalSubscriberCount() +
               world.Project<UiMessenger>().TotalSubscriberCount() +
               world.Project<Services::PlayerProfileService>().IsPlayerDataLoaded().Changed().SubscriberCount();
    };
    // Back to the menu the game's own way, which also ends a pause.
    auto leave = [&world] {
        bool loaded = false;
        world.Project<SceneLoadService>().LoadScene(GameConstants::MenuSceneName, [&] { loaded = true; });
        ASSERT_TRUE(world.RunUntil([&] { return loaded; }, 5));
        world.RunFrames(2);
    };
    // The baseline is taken in the menu, where each later count is taken as well, so whatever the
    // menu itself subscribes is in both numbers.
    leave();
    const int before = subscribers();
    for (int battle = 0; battle < 3; ++battle) {
        SCOPED_TRACE(battle);
        // Only the first battle has camera bounds, so leaving is tried for both kinds of level.
        world.LoadBattle(battle == 0);
        IPlayerHero* hero = world.WaitForHero();
        ASSERT_NE(hero, nullptr);
        Testing::TestUnit& enemy = world.SpawnUnit(R"("health": 100000)");
        enemy.Place = {0, 0, 7};
        // The test places this enemy itself and so raises both spawn events for it, the start
        // before the completion.
        world.BattleBus().RaiseEvent(EnemySpawnStartedEvent(&enemy));
        world.BattleBus().RaiseEvent(EnemySpawnCompletedEvent(&enemy));
        // The first fights to the end of a clip; the second leaves with shots in the air; the third with the hero
        // fallen and the revive offer open.
        if (battle == 0) world.RunSeconds(4);
        if (battle == 1) {
            auto flying = [&world] {
                // An idle shot still exists in its pool, so counting objects is not enough. Each
                // active one adds 1 and each inactive one 0: five pooled shots with two in flight
                // give 2.
                int shots = 0;
                for (auto* shot : world.SceneRoot().FindAllBelow<ProjectileBase>())
                    shots += shot->GetObject().IsActive();
                return shots;
            };
            // Waiting for the condition instead of a fixed time means the battle is left at the
            // moment a shot is in the air.
            EXPECT_TRUE(world.RunUntil([&] { return flying() > 0; }, 4));
        }
        if (battle == 2) hero->TakeDamage(DamageInfo{.Damage = 1'000'000}, Vec3(0), nullptr);
        leave();
        // Checked after each battle and not just at the end, so that a subscription left behind is
        // pinned on the battle that the trace names: one too many shows at once as before + 1.
        EXPECT_EQ(subscribers(), before);
    }
    // The service belongs to the project and outlives the battle, so a pause that was not ended on
    // leaving would still hold here.
    EXPECT_FALSE(world.Project<TimeScaleService>().IsPaused()) << "a battle left during its revive offer";
}

}  // namespace
}  // namespace Game
