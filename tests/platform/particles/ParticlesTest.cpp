/*
 * Checks when particle systems emit, run out and report that they have stopped. A parent effect
 * and its child are played and stopped together through the parent, and a counter on the parent's
 * Stopped signal shows how often the end is announced. Times are chosen around the short lives in
 * the JSON, so changing a life or a duration shifts what each check may expect.
 */
#include <gmock/gmock.h>

#include "platform/particles/ParticleSystem.h"
#include "platform/render/Shot.h"
#include "platform/render/Stage.h"
#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

class Particles : public testing::Test {
protected:
    /// A parent that bursts 5 and a child that streams 10 a second for half a second.
    ParticleSystem& Spawn(std::string_view more = "") {
        // The extra text is pasted after the effect list, so it has to begin with a comma. It
        // reaches the parent only, never the child.
        Object& effect = world.SpawnJson(fmt::format(R"({{
            "components": {{"ParticleSystem": {{"effect": [{{"burst": 5, "life": 0.3}}]{}}}}},
            "children": [{{"name": "Sparks", "components": {{"ParticleSystem": {{
                "effect": [{{"rate": 10, "duration": 0.5, "life": 0.2}}]}}}}}}]}})",
                                                     more));
        system = &effect.Get<ParticleSystem>();
        child = &effect.FindNamed("Sparks")->Get<ParticleSystem>();
        subscription = system->Stopped().Subscribe([this] { ++stops; });
        return *system;
    }

    Testing::TestWorld world;
    ParticleSystem* system = nullptr;
    ParticleSystem* child = nullptr;
    Subscription subscription;
    int stops = 0;
};

TEST_F(Particles, PlaysTheWholeFamilyAndSaysOnceWhenAllHaveRunOut) {
    Spawn();
    world.RunSeconds(0.1f);
    EXPECT_EQ(system->ParticleCount(), 5);
    EXPECT_GT(child->ParticleCount(), 0);
    EXPECT_TRUE(system->IsPlaying());

    // The child emits for 0.5 seconds and its last particles live for 0.2, so the family is done
    // after about 0.7.
    world.RunSeconds(1);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(stops, 1);

    system->Play();
    world.RunSeconds(0.1f);
    EXPECT_EQ(system->ParticleCount(), 5);
    world.RunSeconds(1);
    EXPECT_EQ(stops, 2);
}

TEST_F(Particles, StoppingLetsParticlesRunOutAndClearingDropsThemSilently) {
    Spawn(R"(, "loop": true)");
    world.RunSeconds(0.3f);
    system->Stop();
    const size_t streaming = child->ParticleCount();
    EXPECT_GT(streaming, 0);
    // Shorter than the child's particle life of 0.2, so some are left, but none may have been
    // added.
    world.RunSeconds(0.05f);
    EXPECT_GT(child->ParticleCount(), 0);
    EXPECT_LE(child->ParticleCount(), streaming);
    world.RunSeconds(0.5f);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(stops, 1);

    system->Play();
    world.RunSeconds(0.2f);
    system->StopAndClear();
    EXPECT_EQ(system->ParticleCount() + child->ParticleCount(), 0);
    world.RunSeconds(1);
    // Still the one stop from before: clearing announces nothing.
    EXPECT_EQ(stops, 1);
}

TEST_F(Particles, LoopsUntilStoppedAndRunsOnRealTimeWhenUnscaled) {
    Spawn(R"(, "loop": true, "unscaled": true)");
    // Scaled time stands still, so whatever emits from here on runs on real time.
    world.Clock().SetScale(0);
    world.RunSeconds(3.1f);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 5);
    // Running on real time is each system's own choice.
    EXPECT_EQ(child->ParticleCount(), 0);

    Shot shot{Sight(Mat4(1), Mat4(1))};
    system->AddTo(shot);
    // Each of the five particles is a quad of two triangles, hence six indices.
    EXPECT_EQ(shot.Blended.Indices.size(), 5 * 6);
}

}  // namespace
}  // namespace Platform
