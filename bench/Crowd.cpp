// The floor's chase again, this time through the platform's objects, physics and navigation.

#include "Benchmark.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/Physics.h"
#include "support/platform/TestWorld.h"

namespace Bench {
namespace {

using namespace Platform;

// Two columns of ten pillars on a ground of 30 by 120 whose top lies at height 0. Pillar 3 stands
// at x = 7.5 + 1 * 12 = 19.5 and z = 7.5 + 1 * 12 = 19.5, by integer division.
std::string Field() {
    std::vector<std::string> pillars;
    for (int pillar = 0; pillar < 20; ++pillar) {
        pillars.push_back(fmt::format("[{}, 1, {}]", 7.5 + pillar % 2 * 12, 7.5 + pillar / 2 * 12));
    }
    return R"({"components": {"NavigationSurface": {}}, "children": [
        {"layer": "Ground", "position": [15, -0.5, 60], "components": {"BoxCollider": {"size": [30, 1, 120]}}},
        {"components": {"BoxCollider": {"size": [2.2, 2, 2.2]}}, "copies": )" +
           fmt::format("[{}]", fmt::join(pillars, ",")) + "}]}";
}

double Crowd(int size) {
    constexpr int FramesBetweenOrders = 12;
    Testing::TestWorld world;
    world.LoadSceneJson(Field());
    world.GetAssets().Provide("templates/Chaser.json", R"({"layer": "Enemy", "components": {
        "Body": {"kinematic": true}, "CapsuleCollider": {"radius": 0.4, "center": [0, 1, 0]},
        "NavigationAgent": {"acceleration": 8}}})");
    std::vector<NavigationAgent*> agents;
    for (int index = 0; index < size; ++index) {
        // Rows of twenty: index 45 starts at x = 1 + 5 * 1.4 = 8 and z = 37 + 2 * 2.4 = 41.8.
        const Vec3 start(1 + index % 20 * 1.4f, 0, 37 + index / 20 * 2.4f);
        agents.push_back(world.Spawn("Chaser", {.Position = start}).Find<NavigationAgent>());
    }
    Physics& physics = world.Get<Physics>();
    const LayerMask walls = LayerMask::Of(*world.GetAssets().Layer("Default"));

    return FrameMilliseconds([&] {
        const double angle = world.Clock().Time() * 0.5;
        const Vec3 prey(15 + 10 * std::sin(angle), 0, 60 + 10 * std::cos(angle));
        // Orders are spread over twelve frames, so each agent gets a new destination every twelfth
        // one. On a frame whose remainder is 5, agents 5, 17, 29 and so on are sent.
        for (auto index = world.Clock().Frame() % FramesBetweenOrders; index < size; index += FramesBetweenOrders) {
            agents[index]->SetDestination(prey);
        }
        world.RunFrames();
        // The result is dropped, as only the cost of the ray matters. The mask leaves out the
        // Ground and Enemy layers, so neither the floor nor the other chasers can stop it.
        for (auto* agent : agents) physics.CastLine(agent->GetObject().Position() + WorldUp, prey + WorldUp, walls);
    });
}

const Benchmark crowd400("crowd_ms_400", [] { return Crowd(400); });
// The world is built before the timer starts, so only loading the field counts.
const Benchmark bake("bake_ms", [] {
    Testing::TestWorld world;
    return Milliseconds([&] { world.LoadSceneJson(Field()); });
});

}  // namespace
}  // namespace Bench
