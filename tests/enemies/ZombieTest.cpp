/*
 * Plays zombies and matryoshkas against a hero and checks how they rise, fight, die, leave loot
 * and return to their pool. The tests spawn through the EnemyBattle fixture, then move the world
 * on by seconds or frames and read the enemy's facade, its scope and the registry of units.
 * Messages from several buses are written down by name in one list, so their order is checked as
 * well as their presence. An enemy is active only after it has risen, so the tests that strike one
 * wait for that first.
 */
#include "EnemyBattle.h"
#include "battle/hero/HeroUnit.h"
#include "battle/pickups/Pickups.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAppearance.h"
#include "enemies/EnemyPool.h"
#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "meta/config/GameConfigService.h"
#include "platform/physics/Collider.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Object.h"
#include "support/game/BattleWorld.h"
#include "units/registry/BattleUnits.h"
#include "weapons/views/RangedWeaponView.h"

namespace Game::Enemies {
namespace {

using testing::ElementsAre;

/// The messages of one enemy's life, in order, on whichever bus they came.
struct Journal {
    std::vector<std::string> Entries;
    // Declared after Entries, so it is destroyed before the list its handlers write to.
    Subscriptions Heard;

    template <class Message, class Bus>
    void Hear(Bus& bus, std::string name) {
        // The handler keeps a pointer to this journal, so a journal that is listening must stay
        // where it is and not be copied or moved.
        Heard += bus.template Subscribe<Message>([this, name] { Entries.push_back(name); });
    }
};

class ZombieBattle : public EnemyBattle {
protected:
    // Hides the base method of the same name, so tests that want another kind of enemy have to
    // call EnemyBattle::Spawn in full.
    EnemyPoolWorker& Spawn(Vec3 place) { return EnemyBattle::Spawn("Zombie", place); }
    const Config::SpawnEnemyConfig& ZombieRecord() {
        return *Configuration().GetElement<Config::SpawnEnemyConfig>("Zombie");
    }
    // A reference into the configuration itself, so writing through it changes what later spawns
    // are given.
    Config::CommonEnemySettings& ZombieNumbers() { return Edit<Config::CommonEnemySettings>("Zombie"); }
};

TEST_F(ZombieBattle, RisesUnhittableThenChasesClawsTakesShotsDiesAndComesBackFromItsPoolAsNew) {
    const int fullHealth = ZombieNumbers().Health;
    std::string lastUid;
    Object* object = nullptr;
    for (int life = 1; life <= 2; ++life) {
        SCOPED_TRACE(life == 1 ? "first life" : "second life");
        Journal journal;
        // Every subscription is made before the spawn, or the first message would be missed. The
        // journal is new for each life, so the second life must send the whole list again.
        journal.Hear<EnemySpawnStartedEvent>(SceneScope().Get<BattleMessenger>(), "spawn started");
        journal.Hear<EnemySpawnCompletedEvent>(SceneScope().Get<BattleMessenger>(), "appeared");
        journal.Hear<GameMessages::EnemySpawnCompletedGameEvent>(Project<GameMessenger>(), "appeared (game)");
        journal.Hear<EnemyDestroyedEvent>(SceneScope().Get<BattleMessenger>(), "destroyed");
        journal.Hear<GameMessages::EnemyDestroyedGameEvent>(Project<GameMessenger>(), "destroyed (game)");

        EnemyPoolWorker& worker = Spawn(Vec3(0, 0, 2));
        if (object) {
            EXPECT_EQ(&worker.GetObject(), object) << "the same object, from its pool";
        }
        object = &worker.GetObject();
        Scope& scope = ScopeOf(worker);
        IEnemy& zombie = Facade(worker);
        // The object is the same in its second life, but it has to carry a new identity.
        EXPECT_NE(zombie.Uid(), lastUid);
        lastUid = zombie.Uid();
        EXPECT_EQ(zombie.Health().Value(), fullHealth);
        EXPECT_EQ(zombie.SpawnTriggerId(), "Trigger_1");
        EXPECT_EQ(zombie.WaveSpawnInfoId(), "Wave_1");
        EXPECT_TRUE(zombie.CanBeTarget());
        // For unit vectors this allows about 8 degrees off straight back towards the hero.
        EXPECT_LT(glm::dot(zombie.Forward(), WorldForward), -0.99f) << "faces the hero from its first frame";
        auto& weapon = scope.Get<Property<Handle<IUnitWeaponModel>>>();
        // Stops the test on a missing weapon, as the next line reads through the handle.
        ASSERT_NE(weapon.Value().Get(), nullptr) << "armed with its claws from its settings";
        EXPECT_EQ(weapon.Value()->Id(), "ZombieClaws");

        // Rising: seen, but nothing can target or strike it yet.
        world.RunSeconds(0.4f);
        EXPECT_TRUE(zombie.IsShown());
        // Seen in the scene but not yet counted by the registry: the two are separate, and only
        // WaitUntilActive marks the end of the rise.
        EXPECT_EQ(Units().EnemiesActiveCount(), 0);
        EXPECT_FALSE(object->Get<Collider>().IsEnabled());
        ASSERT_TRUE(WaitUntilActive());
        EXPECT_TRUE(object->Get<Collider>().IsEnabled());

        // The fight, both ways, until the hero's shots bring it down.
        const int heroBefore = Hero().Health().Value();
        Subscription hunt = Hunt(worker);
        ASSERT_TRUE(world.RunUntil([&] { return !zombie.IsAlive().Value(); }, 10)) << "the hero shoots it down";
        // Lets go of the subscription that kept the hunt going, now that its target is dead.
        hunt = {};
        const int taken = heroBefore - Hero().Health().Value();
        EXPECT_GT(taken, 0) << "but not before it clawed the hero";
        const int rake =
            Project<Services::GameConfigService>().Config().GetElement<Config::WeaponConfig>("ZombieClaws")->Damage;
        // With a rake of 10, a loss of 30 passes and one of 25 does not. A remainder would mean
        // that the hero was hurt by something else or by part of a blow.
        EXPECT_EQ(taken % rake, 0) << "by whole rakes";
        EXPECT_THAT(journal.Entries,
                    ElementsAre("spawn started", "appeared", "appeared (game)", "destroyed", "destroyed (game)"));
        EXPECT_FALSE(object->Get<Collider>().IsEnabled());
        // The reference leads to the live property in the enemy's scope, so it shows the weapon
        // being taken away.
        EXPECT_EQ(weapon.Value().Get(), nullptr) << "the dead drop their weapons";
        world.RunFrames(2);
        const auto coins = world.SceneRoot().FindAllBelow<Coin>();
        EXPECT_TRUE(std::ranges::any_of(coins, [&](Coin* coin) {
            return Distance(Flat(coin->GetObject().Position()), Flat(zombie.Position())) < 2.5f;
        })) << "and their loot where they fell";
        EXPECT_EQ(Units().EnemiesActiveCount(), 0);

        // The body lies for 5 s, vanishes, and goes back to its pool two frames later, and its facade with it.
        const EnemyAppearance& look = scope.Get<EnemyAppearance>();
        // Brackets the 5 s from both sides: the body still shows after 4.9 s and has to be gone
        // within the next 0.2 s.
        world.RunSeconds(4.9f);
        EXPECT_TRUE(look.IsShown());
        ASSERT_TRUE(world.RunUntil([&] { return !look.IsShown(); }, 0.2f));
        // Vanishing and returning to the pool are separate steps, so at this point the object is
        // hidden but still active.
        EXPECT_TRUE(object->IsActive());
        world.RunFrames(3);
        EXPECT_FALSE(object->IsActive());
        // The scope lives on with the pooled object, so the facade and settings of the ended life
        // have to be cleared from it.
        EXPECT_EQ(scope.Get<EnemyFacadeValue>().Value().Get(), nullptr);
        EXPECT_EQ(scope.Get<EnemySettingsValue>().Value(), nullptr);
    }
}

TEST_F(ZombieBattle, TheFatalHitTellsOfTheDeathFirstAndTheDeadTakeNoMoreHits) {
    EnemyPoolWorker& worker = Spawn(Vec3(3, 0, 6));
    IEnemy& zombie = Facade(worker);
    ASSERT_TRUE(WaitUntilActive());
    auto& unitBus = ScopeOf(worker).Get<UnitMessenger>();
    std::vector<std::string> order;
    Subscriptions heard;
    heard += unitBus.Subscribe<BattleUnit::UnitIsDeadEvent>([&] { order.push_back("dead"); });
    heard += SceneScope().Get<BattleMessenger>().Subscribe<EnemyDestroyedEvent>([&] { order.push_back("destroyed"); });
    heard += Project<GameMessenger>().Subscribe<GameMessages::EnemyDestroyedGameEvent>(
        [&] { order.push_back("destroyed (game)"); });
    heard += unitBus.Subscribe<BattleUnit::OwnerTakesDamageEvent>([&](const BattleUnit::OwnerTakesDamageEvent& hit) {
        order.push_back(fmt::format("hurt {}", hit.DamageInfo.Damage));
        // The blows are aimed at (9, 9, 9), far from the zombie, so a position passed on unchanged
        // would fail here.
        EXPECT_LT(Distance(hit.HitPosition, zombie.Position()), 1e-4f) << "where it stands, not where it was struck";
    });
    heard += SceneScope().Get<BattleMessenger>().Subscribe<UnitTakesDamageEvent>(
        [&](const UnitTakesDamageEvent& hit) { order.push_back(fmt::format("took {}", hit.DamageInfo.Damage)); });
    DamageInfo hit;
    // Brings the zombie down to exactly 10 health. The entries of this first hit are cleared, so
    // the list checked below holds the fatal one alone.
    hit.Damage = zombie.Health().Value() - 10;
    zombie.TakeDamage(hit, Vec3(9, 9, 9), &Hero());
    order.clear();
    hit.Damage = 25;
    zombie.TakeDamage(hit, Vec3(9, 9, 9), &Hero());
    // The hit reports what it dealt, beyond the 10 that were left.
    EXPECT_THAT(order, ElementsAre("dead", "destroyed", "destroyed (game)", "hurt 25", "took 25"));
    order.clear();
    zombie.TakeDamage(hit, Vec3(0), &Hero());
    // Gives a late message a second to arrive before the list is expected to be empty.
    world.RunSeconds(1);
    EXPECT_TRUE(order.empty());
}

TEST_F(ZombieBattle, ClawsMissWhatSteppedOutOfReachOrBehindBeforeTheStrikeLands) {
    ZombieNumbers().Health = 100000;  // The hero shoots all the while.
    EnemyPoolWorker& worker = Spawn(Vec3(0, 0, 1.5f));
    ASSERT_TRUE(WaitUntilActive());
    Scope& scope = ScopeOf(worker);
    // The turning is done on the visual root, not on the enemy's own object.
    Object& body = *scope.Get<EnemyVisualData>().VisualRoot();
    IUnitWeaponModel& claws = *scope.Get<Property<Handle<IUnitWeaponModel>>>().Value();
    Object& hero = *SceneScope().Get<PlayerHeroSpawner>().Hero();
    // A blow is struck 0.4 + 0.4 × 0.36 s after it starts; where the hero stands then decides.
    struct Case {
        const char* what;
        Vec3 heroAt;
        bool hurts;
    };
    // The zombie is put at z 1.5 and turned to face the origin. At 0.3 the hero is 1.2 in front of
    // it, at 2.7 just as far behind, so only the direction can make that blow miss. At -2 he is
    // 3.5 away and out of reach.
    for (const Case& each :
         {Case{"in front, within reach", Vec3(0, 0, 0.3f), true}, Case{"stepped out of reach", Vec3(0, 0, -2), false},
          Case{"behind its back", Vec3(0, 0, 2.7f), false}}) {
        SCOPED_TRACE(each.what);
        hero.SetPosition(Vec3(0));
        body.SetRotation(YawRotation(180));
        // Lets the blow of the case before run out, so that it cannot hurt the hero in this one.
        world.RunSeconds(1.5f);
        const int before = Hero().Health().Value();
        claws.Attack(&Hero());
        claws.Attack(&Hero());
        // Three frames let the blow begin while the hero is still at the origin. He is then moved
        // well before it lands, about 0.54 s after its start.
        world.RunFrames(3);
        hero.SetPosition(each.heroAt);
        // Runs past that moment, so a blow that hurts has landed by the time the health is
        // compared.
        world.RunSeconds(0.8f);
        EXPECT_EQ(Hero().Health().Value() < before, each.hurts);
    }
}

TEST_F(ZombieBattle, AnEnemyWithoutItsNumbersIsNotSetUpAndGoesBackToItsPoolUnannounced) {
    // Takes the worker straight from the pool, so that Initialize can be called by hand with a
    // faulty record.
    auto& pool = SceneScope().Get<EnemyPools>().GetPool(ZombieRecord().AssetReferenceId, nullptr, 1);
    ASSERT_TRUE(world.RunUntil([&] { return pool.IsReady(); }, 1));
    EnemyPoolWorker* worker = pool.GetObject();
    ASSERT_NE(worker, nullptr);
    int announced = 0;
    Subscription heard = SceneScope().Get<BattleMessenger>().Subscribe<EnemySpawnStartedEvent>([&] { ++announced; });
    Config::EnemySpawnDataInjected spawn;
    spawn.SpawnEnemyConfig = ZombieRecord();
    // Only the copy is renamed; the configuration keeps its zombie. The asset id is unchanged, so
    // the object is made as usual and it is the lookup of its numbers that fails.
    spawn.SpawnEnemyConfig.Id = "Nobody";
    EXPECT_FALSE(worker->Initialize(spawn, Vec3(2, 0, 2), Quat(1, 0, 0, 0)));
    EXPECT_EQ(world.Logs.Take("could not find common Enemy Settings for id:Nobody"), 1);
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(worker->GetObject().IsActive());
    // The pool was made with one object, so an idle count of 1 means the worker is back after the
    // failed setup.
    EXPECT_EQ(pool.IdleCount(), 1) << "ready for the next spawn";
    EXPECT_EQ(ScopeOf(*worker).Get<EnemyFacadeValue>().Value().Get(), nullptr);
}

TEST_F(ZombieBattle, AWarmerMakesZombiesAheadOfTimeThatServeTheirFirstSpawnLikeAnyLater) {
    Object& warmer = world.SpawnJson(R"({"name": "Warmer", "components": {"EnemyPoolWarmer": {"poolPrewarmInfos": [
        {"AssetReference": "Clawer", "InitCount": 2}, {"AssetReference": "", "InitCount": 3}]}}})",
                                     {.Parent = &world.SceneRoot()});
    world.RunFrames(3);
    // Asks for five, but the pool already exists under this asset id and keeps the two it was
    // warmed with.
    auto& pool = SceneScope().Get<EnemyPools>().GetPool(ZombieRecord().AssetReferenceId, nullptr, 5);
    ASSERT_TRUE(pool.IsReady());
    EXPECT_EQ(pool.IdleCount(), 2) << "the warmer's count, not the later request's";
    // Two children in all, so the second entry's three were not made.
    EXPECT_EQ(warmer.Children().size(), 2u);
    for (Object* made : warmer.Children()) EXPECT_FALSE(made->IsActive());
    EnemyPoolWorker& worker = Spawn(Vec3(3, 0, 6));
    // The parent shows that the spawn took one of the warmed objects and did not make a new one.
    EXPECT_EQ(worker.GetObject().Parent(), &warmer);
    EXPECT_TRUE(WaitUntilActive());
    EXPECT_EQ(Facade(worker).Health().Value(), ZombieNumbers().Health);
}

TEST_F(ZombieBattle, AMatryoshkaBreaksIntoThreeSmallOnesWhereItFalls) {
    EnemyPoolWorker& mother = EnemyBattle::Spawn("Matryoshka", Vec3(0, 0, 7));
    ASSERT_TRUE(WaitUntilActive());
    // Read before the killing blow, to have the place of the fall for comparison.
    const Vec3 fell = Facade(mother).Position();
    DamageInfo end;
    end.Damage = 1000000;
    Facade(mother).TakeDamage(end, Vec3(0), &Hero());
    // The mother no longer counts here: the three are the small ones alone, as the health checked
    // below confirms for each.
    ASSERT_TRUE(world.RunUntil([&] { return Units().EnemiesSpawned().Count() == 3; }, 2));
    for (const Handle<IEnemy>& small : Units().EnemiesSpawned()) {
        EXPECT_LT(Distance(small->Position(), fell), 1.5f);
        EXPECT_EQ(small->MaxHealth().Value(), Edit<Config::CommonEnemySettings>("MatryoshkaSmall").Health);
        EXPECT_EQ(small->SpawnTriggerId(), "Trigger_1") << "minions count towards their mother's wave";
    }
}

TEST_F(ZombieBattle, AMatryoshkaFallenAgainstAWallReleasesItsSmallOnesOnItsOwnSide) {
    // A wall just east of it: its right-hand small one would come up beyond it, where nothing could reach it.
    world.SpawnJson(R"({"layer": "Fence", "components": {"BoxCollider": {"size": [0.3, 2, 8]},
                        "NavigationObstacle": {}}})",
                    {.Position = Vec3(1.2f, 1, 7)});
    // Two frames for the wall to take its place in the world before anything is spawned beside it.
    world.RunFrames(2);
    EnemyPoolWorker& mother = EnemyBattle::Spawn("Matryoshka", Vec3(0.6f, 0, 7));
    ASSERT_TRUE(WaitUntilActive());
    Facade(mother).TakeDamage({.Damage = 1000000}, Vec3(0), &Hero());
    ASSERT_TRUE(world.RunUntil([&] { return Units().EnemiesSpawned().Count() == 3; }, 2));
    // The wall is 0.3 thick around x 1.2, so its near face is at 1.05. The mother falls at 0.6,
    // and each small one has to come up on that side of the face.
    for (const Handle<IEnemy>& small : Units().EnemiesSpawned()) EXPECT_LT(small->Position().x, 1.05f);
}

}  // namespace
}  // namespace Game::Enemies
