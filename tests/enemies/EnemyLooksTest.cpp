/*
 * Takes enemies from their pools through rising, being hit, dying, hiding and respawning, and
 * checks what shows of it: effects, layer, body and collider. Each test spawns through the shared
 * fixture, then acts on the enemy's facade or raises on its own bus the events that its animations
 * raise in play. The effects are read from the EnemyVisualData in the worker's scope. Numbers and
 * templates have to be in place before the spawn that uses them.
 */
#include "EnemyBattle.h"
#include "enemies/EnemyVisualData.h"
#include "frame/GameConstants.h"
#include "platform/physics/Collider.h"
#include "platform/render/Visual.h"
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
    // If the two layers were equal, the check after the killing blow would pass without any switch
    // having happened.
    ASSERT_GE(untouchable, 0);
    ASSERT_NE(normalLayer, untouchable);

    world.RunSeconds(0.3f);
    EXPECT_TRUE(look.SpawnFx()->IsPlaying());
    EXPECT_FALSE(zombie.IsActionFree().Value()) << "still under the ground";
    ASSERT_TRUE(WaitUntilActive());
    world.RunSeconds(0.3f);
    EXPECT_FALSE(look.SpawnFx()->GetObject().IsActive());
    EXPECT_TRUE(zombie.IsActionFree().Value()) << "standing idle, free for its next action";

    // With its decisions off the zombie starts no blow by itself, so the test announces one on its
    // bus.
    ScopeOf(worker).Get<UnitMessenger>().RaiseEvent(BattleUnit::UnitMeleeAttackStartEvent());
    world.RunFrames(2);
    EXPECT_FALSE(zombie.IsActionFree().Value()) << "busy with its blow";

    DamageInfo hit;
    hit.Damage = 5;
    zombie.TakeDamage(hit, Vec3(0), &Hero());
    EXPECT_TRUE(look.HitFx()->IsPlaying());

    // Ten times the health set above, so this one blow kills whatever the hero's shots have
    // already taken.
    hit.Damage = 1000000;
    zombie.TakeDamage(hit, Vec3(0), &Hero());
    // No frame runs between the blow and this check: the layer has to change within TakeDamage
    // itself.
    EXPECT_EQ(look.VisualRoot()->Layer(), untouchable);
    EXPECT_FALSE(look.DeathFx()->GetObject().IsActive()) << "not before it lands";
    world.RunSeconds(1);
    EXPECT_TRUE(look.DeathFx()->IsPlaying());
    world.RunSeconds(4.2f);
    EXPECT_FALSE(look.DeathFx()->GetObject().IsActive()) << "gone with the body";
    ASSERT_TRUE(world.RunUntil([&] { return !worker.GetObject().IsActive(); }, 6));

    // The look still belongs to the first body, so this relies on the pool handing that body out
    // again with its layer restored.
    Spawn("Zombie", Vec3(-4, 0, 6));
    EXPECT_EQ(look.VisualRoot()->Layer(), normalLayer);
}

TEST_F(EnemyLooks, AHiddenEnemyIsNeitherSeenNorStruckUntilItsAnimationShowsItAgain) {
    Edit<Config::CommonEnemySettings>("Zombie").Health = 100000;
    EnemyPoolWorker& worker = Spawn("Zombie", Vec3(3, 0, 6));
    ASSERT_TRUE(WaitUntilActive());
    IEnemy& zombie = Facade(worker);
    auto& bus = ScopeOf(worker).Get<UnitMessenger>();
    int hideRequests = 0;
    Subscription heard = bus.Subscribe<BattleUnit::UnitHideRequest>([&] { ++hideRequests; });
    // Asking to hide only raises the request; the enemy disappears at the animation point raised
    // further down.
    zombie.HideRequest();
    EXPECT_EQ(hideRequests, 1);
    const auto& collider = worker.GetObject().Get<Collider>();
    struct Case {
        AnimationPoint point;
        bool shown;
    };
    // Hidden comes first, so that the Shown case has something to restore.
    for (const Case& each : {Case{AnimationPoint::Hidden, false}, Case{AnimationPoint::Shown, true}}) {
        bus.RaiseEvent(BattleUnit::UnitAnimationPointEvent(each.point));
        EXPECT_EQ(zombie.IsShown(), each.shown);
        EXPECT_EQ(collider.IsEnabled(), each.shown);
        EXPECT_EQ(worker.GetObject().FindNamed("Visual/Body")->Get<Visual>().IsEnabled(), each.shown);
    }
}

TEST_F(EnemyLooks, NamedEffectsOfTheAnimationPlayTheFirstOfTheirNameAndASecondIsReported) {
    world.GetAssets().Provide("templates/enemies/TestSparkler.json", R"({"extends": "Clawer", "components": {
        "EnemyInstaller": {"enemyVisualData": {"vfxEvents": [{"Id": "sparks", "Fx": "Visual/Splash", "Action": "Enable"},
                                                             {"Id": "sparks", "Fx": "Visual/Goo", "Action": "Enable"},
                                                             {"Id": "douse", "Fx": "Visual/Splash", "Action": "DisableHard"}]}}}})");
    // A copy, so the shared Zombie record keeps its own template.
    Config::SpawnEnemyConfig record = *Configuration().GetElement<Config::SpawnEnemyConfig>("Zombie");
    record.AssetReferenceId = "enemies/TestSparkler";
    EnemyPoolWorker& worker = Spawn(record, Vec3(3, 0, 6));
    EXPECT_EQ(world.Logs.Take("Duplicate animation id (sparks) in animation event configs"), 1);
    ASSERT_TRUE(WaitUntilActive());
    const EnemyVisualData& look = ScopeOf(worker).Get<EnemyVisualData>();
    look.HitFx()->GetObject().SetActive(true);
    auto& bus = ScopeOf(worker).Get<UnitMessenger>();
    bus.RaiseEvent(BattleUnit::VfxEvent("sparks"));
    EXPECT_TRUE(look.HitFx()->IsPlaying());
    EXPECT_FALSE(look.DeathFx()->IsPlaying());
    // No entry has this name, so it must pass without upsetting the event after it.
    bus.RaiseEvent(BattleUnit::VfxEvent("nothing"));
    bus.RaiseEvent(BattleUnit::VfxEvent("douse"));
    EXPECT_FALSE(look.HitFx()->IsPlaying());
}

}  // namespace
}  // namespace Game::Enemies
