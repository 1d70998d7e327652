#include "EnemyBattle.h"
#include "enemies/EnemyVisualData.h"
#include "frame/GameConstants.h"
#include "platform/scene/Object.h"
#include "units/contracts/UnitEvents.h"

namespace Game::Enemies {
namespace {

using EnemyLooks = EnemyBattle;

TEST_F(EnemyLooks, DirtAsItRisesASplashAtEachHitGooWhereItFallsAndAnUntouchableBodyUntilItsNextSpawn) {
    Edit<Config::CommonEnemySettings>("Zombie").Health = 100000;  // The hero shoots all the while.
    EnemyPoolWorker& worker = Spawn("Zombie", Vec3(4, 0, 6));
    const EnemyVisualData& look = ScopeOf(worker).Get<EnemyVisualData>();
    IEnemy& zombie = Facade(worker);
    const int normalLayer = look.VisualRoot()->Layer();
    const int untouchable = Project<::Game::Common::GameConstants>().UNTOUCHABLE_LAYER();
    ASSERT_GE(untouchable, 0);
    ASSERT_NE(normalLayer, untouchable);

    world.RunSeconds(0.3f);
    EXPECT_TRUE(look.SpawnFx()->IsPlaying());
    EXPECT_FALSE(zombie.IsActionFree().Value()) << "still under the ground";
    ASSERT_TRUE(WaitUntilActive());
    world.RunSeconds(0.3f);
    EXPECT_FALSE(look.SpawnFx()->GetObject().IsActive());
    EXPECT_TRUE(zombie.IsActionFree().Value()) << "standing idle, free for its next action";

    ScopeOf(worker).Get<UnitMessenger>().RaiseEvent(BattleUnit::UnitMeleeAttackStartEvent());
    world.RunFrames(2);
    EXPECT_FALSE(zombie.IsActionFree().Value()) << "busy with its blow";

    DamageInfo hit;
    hit.Damage = 5;
    zombie.TakeDamage(hit, Vec3(0), &Hero());
    EXPECT_TRUE(look.HitFx()->IsPlaying());

    hit.Damage = 1000000;
    zombie.TakeDamage(hit, Vec3(0), &Hero());
    EXPECT_EQ(look.VisualRoot()->Layer(), untouchable);
    EXPECT_FALSE(look.DeathFx()->GetObject().IsActive()) << "not before it lands";
    world.RunSeconds(1);
    EXPECT_TRUE(look.DeathFx()->IsPlaying());
    world.RunSeconds(4.2f);
    EXPECT_FALSE(look.DeathFx()->GetObject().IsActive()) << "gone with the body";
    ASSERT_TRUE(world.RunUntil([&] { return !worker.GetObject().IsActive(); }, 6));

    Spawn("Zombie", Vec3(-4, 0, 6));
    EXPECT_EQ(look.VisualRoot()->Layer(), normalLayer);
}

}  // namespace
}  // namespace Game::Enemies
