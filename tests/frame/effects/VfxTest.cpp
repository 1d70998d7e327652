/*
 * Plays particle effects through a VfxManager in a simulated world and watches the pooled objects
 * behind them. Each test gets its own world with two small templates, one with particles and one
 * without, then asks for plays, advances time and counts active and idle objects. A first play by
 * name has to wait for its template, while a play by TemplateRef hands back its effect at once.
 */
#include <gmock/gmock.h>

#include "frame/effects/VfxManager.h"
#include "frame/views/FrameViewTypes.h"
#include "platform/assets/Assets.h"
#include "support/platform/TestWorld.h"

namespace Game {
namespace {

class Effects : public testing::Test {
protected:
    Effects() {
        world.GetAssets().Provide("effects/TestSpark.json", R"([{"burst": 5, "life": 0.3, "duration": 0.1}])");
        world.GetAssets().Provide(
            "templates/TestSpark.json",
            R"({"components": {"VfxPoolComponent": {}, "ParticleSystem": {"effect": "TestSpark"}}})");
        world.GetAssets().Provide("templates/TestDud.json", R"({"components": {"VfxPoolComponent": {}}})");
    }
    static VfxPoolComponent& Effect(Skaltools::Pools::IPoolReady* effect) {
        return *dynamic_cast<VfxPoolComponent*>(effect);
    }

    Testing::TestWorld world;
    // Members are initialised in the order declared, so the view types are registered after world
    // exists and before vfx is built.
    const bool typed = (AddFrameViewTypes(world.Types()), true);
    VfxManager vfx{world};
};

TEST_F(Effects, PlaysWaitForTheTemplateInTheOrderAskedAndComeBackWhenDone) {
    std::vector<Vec3> played;
    EXPECT_EQ(vfx.Play("TestSpark", {1, 0, 0}), nullptr);
    vfx.Play("TestSpark", {2, 0, 0},
             [&](Skaltools::Pools::IPoolReady* effect) { played.push_back(Effect(effect).GetObject().Position()); });
    world.RunFrames(2);
    ASSERT_THAT(played, testing::ElementsAre(Vec3(2, 0, 0)));
    // The first play returned null and had no callback, so it shows up in this count but not in
    // played.
    EXPECT_EQ(world.FindAll<VfxPoolComponent>().size(), 2u);

    // Half a second outlasts the 0.1 duration and the 0.3 particle life together, so both effects
    // are idle again.
    world.RunSeconds(0.5f);
    EXPECT_TRUE(world.FindAll<VfxPoolComponent>().empty());
    auto* again = vfx.Play("TestSpark", {}, false);
    EXPECT_NE(again, nullptr);
    // Still 2 objects in all: the third play took an idle one.
    EXPECT_EQ(world.FindAll<VfxPoolComponent>(Search::InactiveToo).size(), 2u);
}

TEST_F(Effects, ALoopRunsUntilStoppedAndAGentleStopReturnsItOnce) {
    VfxPoolComponent& loop = Effect(vfx.Play(TemplateRef{"TestSpark"}, {}, true));
    world.RunSeconds(1);
    EXPECT_TRUE(loop.GetObject().IsActive());

    int returns = 0;
    auto counting = loop.ReturnToPoolSignal().Subscribe([&] { ++returns; });
    loop.StopGently(0.2f);  // The particles die out before the timer runs out; the effect goes back once.
    world.RunSeconds(1);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(loop.GetObject().IsActive());

    VfxPoolComponent& reused = Effect(vfx.Play(TemplateRef{"TestSpark"}, {}, true));
    EXPECT_EQ(&reused, &loop);
    world.RunSeconds(0.5f);
    EXPECT_TRUE(reused.GetObject().IsActive()) << "an old timer took back the new play";
    reused.Stop();
    // The counter is still subscribed to the same object, so the return of the second play raises
    // it from 1 to 2.
    EXPECT_EQ(returns, 2);
}

TEST_F(Effects, AFollowerKeepsItsOffsetTurnsAlongAndStaysWhenItsTargetGoes) {
    Object& hero = world.NewObject("Hero");
    VfxPoolComponent& trail = Effect(vfx.Play(TemplateRef{"TestSpark"}, {0, 1, 0}, true, &hero));
    hero.SetPosition({3, 0, 0});
    hero.SetRotation(YawRotation(90));
    world.RunFrames(1);
    // The offset (0, 1, 0) on top of the hero's (3, 0, 0); a yaw leaves a vertical offset as it
    // is.
    EXPECT_EQ(trail.GetObject().Position(), Vec3(3, 1, 0));
    EXPECT_NEAR(trail.GetObject().Forward().x, 1, 1e-4);

    hero.Destroy();
    world.RunFrames(2);
    EXPECT_EQ(trail.GetObject().Position(), Vec3(3, 1, 0));
}

TEST_F(Effects, PrewarmingComesBeforeTheFirstPlayOrNotAtAll) {
    vfx.Prewarm(TemplateRef{"TestSpark"}, 5);
    EXPECT_EQ(world.FindAll<VfxPoolComponent>(Search::InactiveToo).size(), 5u);
    (void)vfx.Play(TemplateRef{"TestSpark"}, {});
    EXPECT_EQ(world.FindAll<VfxPoolComponent>(Search::InactiveToo).size(), 5u);
    vfx.Prewarm("TestSpark", 3);
    (void)vfx.Play("TestSpark", {});
    vfx.Prewarm("TestSpark", 8);
    world.RunFrames(2);
    // 5 copies made for the TemplateRef and 3 for the name give 8. The request for 8 comes after
    // the first play by name and adds none.
    EXPECT_EQ(world.FindAll<VfxPoolComponent>(Search::InactiveToo).size(), 8u);
}

TEST_F(Effects, AnEffectWithoutParticlesGoesBackAtOnce) {
    auto* dud = vfx.Play(TemplateRef{"TestDud"}, {});
    EXPECT_EQ(world.Logs.Take("There are no particle systems in children to work with"), 1);
    EXPECT_FALSE(Effect(dud).GetObject().IsActive());
    EXPECT_EQ(vfx.Play(TemplateRef{"TestDud"}, {}), dud);
}

}  // namespace
}  // namespace Game
