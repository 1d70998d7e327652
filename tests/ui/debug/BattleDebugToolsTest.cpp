/*
 * Exercises the developer tools for battles: keys that kill units, coloured markers, log lines and
 * timed searches of the walkable ground. The tests construct the key tools themselves and tick
 * them by hand, while their effects are read from the units, the scene objects and the log. The
 * search test has its own world, as it needs a navigation surface in the level.
 */
#include <gmock/gmock.h>

#include "battle/hero/HeroUnit.h"
#include "frame/debug/DebugTools.h"
#include "frame/messages/BattleMessages.h"
#include "platform/input/Input.h"
#include "platform/navigation/Navigation.h"
#include "platform/render/Shapes.h"
#include "platform/render/Visual.h"
#include "platform/scene/Object.h"
#include "records/SpawnRecords.h"
#include "support/game/BattleWorld.h"
#include "support/game/TestUnit.h"
#include "ui/debug/BattleDebugTools.h"

namespace Game {
namespace {

/// A battle on the open yard with two enemies standing in it.
struct BattleDebugTools : testing::Test {
    // The hero may be null after the wait, so a test that uses it asserts this first. The enemies
    // belong to the world; the list just points to them.
    BattleDebugTools() {
        world.LoadBattle();
        hero = world.WaitForHero();
        enemies = {&world.SpawnWalker(Vec3(3, 0, 3), nullptr, 5000), &world.SpawnWalker(Vec3(-3, 0, 3), nullptr, 5000)};
        world.RunFrames(2);
    }

    /// Presses the key for one frame, and lets the tool look at it within that frame.
    template <class Tool>
    void Press(Key key, Tool& tool) {
        world.Get<Input>().PressKey(key);
        world.RunFrames(1);
        // Called while the key is still down and before the next frame, so the tool sees it as
        // newly pressed. The release and the frame after it let the same key count as a new press
        // next time.
        tool.Tick();
        world.Get<Input>().ReleaseKey(key);
        world.RunFrames(1);
    }

    Testing::BattleWorld world;
    IPlayerHero* hero = nullptr;
    std::vector<Testing::TestUnit*> enemies;
};

TEST_F(BattleDebugTools, KeysKillEveryEnemyOrTheHeroAndNothingElse) {
    ASSERT_NE(hero, nullptr);
    TestsAndMocks::KillEmAll killEmAll(world.Units(), world.Get<Input>());
    TestsAndMocks::KillHero killHero(world.Units().PlayerHero(), world.Get<Input>());
    // The keys are swapped first, so each tool is shown the other's key and must leave everyone
    // alive.
    Press(Key::Enter, killEmAll);
    Press(Key::K, killHero);
    for (auto* enemy : enemies) EXPECT_TRUE(enemy->IsAlive().Value()) << "each tool has its own key";
    // Read before the enemies die, to show that killing them costs the hero nothing.
    const int health = hero->Health().Value();

    Press(Key::K, killEmAll);
    for (auto* enemy : enemies) EXPECT_FALSE(enemy->IsAlive().Value());
    EXPECT_EQ(hero->Health().Value(), health);
    Press(Key::Enter, killHero);
    EXPECT_EQ(hero->Health().Value(), 0);
}

TEST_F(BattleDebugTools, MarkersShowWhereAndLogsTellWhat) {
    Object& sphere = DebugTools::RuntimeGizmos::SpawnSphereGizmo(world, Vec3(1, 2, 3), 0.5f, Color(1, 0, 0, 1));
    EXPECT_EQ(sphere.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(sphere.LocalScale(), Vec3(1));
    EXPECT_EQ(sphere.FindBelow<Visual>()->Tint(), Color(1, 0, 0, 1));
    Object& plate = DebugTools::RuntimeGizmos::SpawnFlatGizmo(world, Vec3(0), Vec2(4, 2), Color(0, 1, 0, 1), "Zone");
    // The flat size (4, 2) maps to x and z, with 0.01 as the thickness in y.
    EXPECT_EQ(plate.LocalScale(), Vec3(4, 0.01f, 2));
    EXPECT_EQ(plate.Name(), "Zone");

    Object& watched = world.SpawnJson(R"({"name": "Watched", "components": {"DisableChecker": {}}})");
    watched.SetActive(false);
    EXPECT_EQ(world.Logs.Take("Watched was switched off"), 1);

    // Has to exist before the event is raised, since it logs requests as they pass over the bus.
    TestsAndMocks::SpawnShow spawnShow(world.BattleBus());
    SpawnRequestConfig request;
    request.Id = "gate_a";
    world.BattleBus().RaiseEvent(SpawnRequestEvent(&request, "gate", nullptr));
    EXPECT_EQ(world.Logs.Take("SpawnShow: gate_a"), 1);
}

TEST(BattleDebugToolsOnGround, SearchesOfTheWalkableGroundAreTimedAndMarked) {
    Testing::BattleWorld world;
    world.LoadBattle(false, R"("NavigationSurface": {})");
    world.RunFrames(2);
    HeroVisualData hero;
    // The search takes its hero from this record, so a bare object as the visual root is enough
    // and no unit is spawned.
    hero._visualRoot = &world.NewObject("Hero");
    TestsAndMocks::NavMeshTest test(hero, world.Get<Navigation>(), world.Get<Input>(), world);
    // Markers are recognised by their object's name, which may carry more text around
    // "GizmoSphere".
    const auto spheres = [&] {
        return std::ranges::count_if(world.FindAll<Shapes>(), [](Shapes* shapes) {
            return shapes->GetObject().Name().find("GizmoSphere") != std::string::npos;
        });
    };
    // Taken as a baseline, so spheres already in the scene do not disturb the count.
    const size_t before = static_cast<size_t>(spheres());
    test.WideSearch();
    EXPECT_EQ(world.Logs.Take("BigRadiusTest takes"), 1);
    test.NarrowSearch();
    EXPECT_EQ(world.Logs.Take("SmallRadiusTest takes"), 1);
    EXPECT_EQ(static_cast<size_t>(spheres()), before + 2) << "a red sphere where each search found ground";
    // Slightly more than the markers' two seconds, so that both have expired.
    world.RunSeconds(2.2f);
    EXPECT_EQ(static_cast<size_t>(spheres()), before) << "gone two seconds later";
}

}  // namespace
}  // namespace Game
