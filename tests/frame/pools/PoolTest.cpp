/*
 * Fills component pools from JSON templates and checks which copies they make, hand out and take
 * back. The fixture prepares a world with a Bullet template that has the pooled component and a
 * Stone template that lacks it, and a root object under which the copies appear as children. Tests
 * read the pools through three views: the children of the root, the idle count and the spawn
 * counters on the component itself.
 */
#include <gtest/gtest.h>

#include "frame/pools/ComponentPool.h"
#include "support/platform/TestWorld.h"

namespace Game {
namespace {

class Bullet : public PoolReadyComponent {
public:
    int Spawns = 0, Despawns = 0;
    // Counts first and then hands on to the base class, so the component behaves as an ordinary
    // pooled one.
    void OnSpawned() override {
        ++Spawns;
        PoolReadyComponent::OnSpawned();
    }
    void OnDespawned() override {
        ++Despawns;
        PoolReadyComponent::OnDespawned();
    }
    FIELDS(Bullet, (PoolReadyComponent));
};

struct Pools : testing::Test {
    // Runs as the initialiser of root, so the type and the templates are known before a test can
    // build a pool.
    Object& Prepare() {
        world.Types().Add<Bullet>();
        world.GetAssets().Provide("templates/Bullet.json", R"({"name": "Bullet", "components": {"Bullet": {}}})");
        world.GetAssets().Provide("templates/Stone.json", R"({"name": "Stone"})");
        return world.NewObject("Pool", &world.LoadSceneJson("{}"));
    }

    std::unique_ptr<ComponentPool<Bullet>> PoolOf(std::string address, int initSize) {
        return std::make_unique<ComponentPool<Bullet>>(
            std::make_unique<TemplateObjectSource<Bullet>>(world, std::move(address)), &root, initSize);
    }

    Testing::TestWorld world;
    Object& root = Prepare();
};

TEST_F(Pools, PrewarmsNamedCopiesAndHandsOutTheLastReturnedFirst) {
    auto pool = PoolOf("Bullet", 3);
    ASSERT_EQ(root.ChildCount(), 3u);
    for (size_t index = 0; index < 3; ++index) {
        Object& copy = root.Child(index);
        EXPECT_EQ(copy.Name(), fmt::format("Bullet_{}", index + 1));
        EXPECT_FALSE(copy.IsActive());
        // Prewarming takes a new copy through one spawn and one despawn, so the counters stand at
        // 1 before it is handed out.
        EXPECT_EQ(copy.Find<Bullet>()->Spawns, 1);
        EXPECT_EQ(copy.Find<Bullet>()->Despawns, 1);
    }
    Bullet* third = pool->GetObject();
    EXPECT_EQ(third->GetObject().Name(), "Bullet_3");
    EXPECT_TRUE(third->GetObject().IsActive());

    Bullet* second = pool->GetObject();
    third->ReturnToPool();
    second->ReturnToPool();
    // The pool works as a stack: the third was returned first and the second after it, so the
    // second comes out again before Bullet_3 and Bullet_1.
    EXPECT_EQ(pool->GetObject(), second);
}

TEST_F(Pools, AReturnOfAnIdleCopyIsIgnored) {
    auto pool = PoolOf("Bullet", 0);
    Bullet* bullet = pool->GetObject();
    bullet->ReturnToPool();
    bullet->ReturnToPool();
    EXPECT_EQ(bullet->Despawns, 1);
    // Were the copy listed twice, the two requests below would hand the same bullet to two users.
    EXPECT_EQ(pool->IdleCount(), 1);
    Bullet* first = pool->GetObject();
    Bullet* second = pool->GetObject();
    EXPECT_NE(first, second);
    EXPECT_EQ(root.ChildCount(), 2u);
}

TEST_F(Pools, ATemplateWithoutTheComponentGivesNone) {
    auto pool = PoolOf("Stone", 2);
    // One message for each of the two copies wanted at the start; the request below tries again
    // and logs a third.
    EXPECT_EQ(world.Logs.Take("doesn't contain requested type"), 2);
    EXPECT_EQ(pool->GetObject(), nullptr);
    EXPECT_EQ(world.Logs.Take("doesn't contain requested type"), 1);
    EXPECT_EQ(pool->IdleCount(), 0);
    world.RunFrames();
    // The failed tries leave no child behind once a frame has run.
    EXPECT_EQ(root.ChildCount(), 0u);
}

TEST_F(Pools, APoolWhoseTemplateLoadsLaterServesRequestsOnceReady) {
    ComponentPool<Bullet> pool(std::make_unique<AddressObjectSource<Bullet>>(world, "Bullet"), &root, 2);
    // The template hasn't loaded yet, so a direct request gets null, while the callback below is
    // kept until the pool is ready.
    EXPECT_EQ(pool.GetObject(), nullptr);
    Bullet* late = nullptr;
    pool.GetObjectAsync([&](Bullet* bullet) { late = bullet; });
    world.RunFrames();
    ASSERT_NE(late, nullptr);
    // Both starting copies were made first and the last one was taken, which leaves Bullet_1 idle.
    EXPECT_EQ(late->GetObject().Name(), "Bullet_2");
    EXPECT_EQ(pool.IdleCount(), 1);

    ComponentPool<Bullet> missing(std::make_unique<AddressObjectSource<Bullet>>(world, "Nothing"), &root, 1);
    world.RunFrames();
    EXPECT_EQ(world.Logs.Take("loading the source template failed by the address \"Nothing\""), 1);
    EXPECT_FALSE(missing.IsReady());
}

TEST_F(Pools, ACollectionKeepsOnePoolPerTemplate) {
    TemplatePoolCollection<Bullet> pools(world, &root);
    ComponentPool<Bullet>* first = pools.GetPool("Bullet", nullptr, 1);
    // The name alone decides: the different parent and the size of 5 are ignored for a pool that
    // exists, so the root still has one child.
    EXPECT_EQ(pools.GetPool("Bullet", &world.SceneRoot(), 5), first);
    EXPECT_EQ(root.ChildCount(), 1u);
    // The number 0 leads to the same pool that the name "Bullet" created.
    EXPECT_EQ(pools.GetPool<Bullet>(0, nullptr), first);

    EXPECT_EQ(pools.GetPool("Shell", nullptr, 1), nullptr);
    EXPECT_EQ(world.Logs.Take("No template \"Shell\""), 1);
    struct Shell;
    EXPECT_EQ(pools.GetPool<Shell>(1, nullptr), nullptr);
}

}  // namespace
}  // namespace Game
