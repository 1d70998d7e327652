// Every mission's camera follows its hero from the start to the pick-up ring, wherever across the way the hero
// walks: along the mission's route and along lanes beside it as far as the hero can step, through every junction of
// the level's camera bounds. A gap between two bounds, or a bound narrower than the hero's way, holds the camera at
// the end of the one before while the hero walks on up the screen and out of it.

#include <gmock/gmock.h>

#include "battle/hero/HeroUnit.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "playthrough/CampaignMissions.h"
#include "support/game/MissionRun.h"

namespace Game {
namespace {

/// How far beside the route the lanes run, as far as the hero can step that way from the route.
constexpr float Offsets[] = {0, -1.2f, 1.2f, -2.4f, 2.4f, -3.6f, 3.6f};
constexpr float Step = 0.12f;
constexpr float HeroRadius = 0.4f;

class CameraFollow : public testing::TestWithParam<Testing::CampaignMission> {};

TEST_P(CameraFollow, KeepsTheHeroOnTheScreenWhereverItWalks) {
    const Testing::CampaignMission& mission = GetParam();

    // How high up the screen the hero got, and where; how far to a side.
    float top = 0, side = 0;
    std::string where;
    for (const float offset : Offsets) {
        // Each lane in a battle of its own, as the camera remembers which bounds it has touched.
        Testing::BattleWorld world(Testing::TestSettings().Seed, {});
        Testing::MissionRun run(world, mission.Id, mission.Route);
        Testing::Equip(world, {.Passed = Testing::MissionsBefore(world, mission.Id)});
        run.Start();
        const Vec2 screen = world.Settings().ScreenSize;
        ASSERT_NE(run.hero, nullptr);
        Object& hero = *world.Battle().Get<PlayerHeroSpawner>().Hero();
        const Camera& camera = world.Battle().Get<Camera>("3d");
        Physics& physics = world.Get<Physics>();
        const LayerMask blocking =
            LayerMask::Of(*world.GetAssets().Layer("Default")) | LayerMask::Of(*world.GetAssets().Layer("Fence"));
        // From a point of the route, sideways as far as the hero could step before something stops it.
        const auto beside = [&](Vec3 station) {
            const Vec3 way(offset < 0 ? -1.f : 1.f, 0, 0);
            float reach = std::abs(offset);
            if (const auto hit = physics.CastSphere(station + Vec3(0, 0.6f, 0), HeroRadius, way, reach, blocking))
                reach = std::max(0.f, hit->Distance - 0.05f);
            return station + way * reach;
        };
        std::vector<Vec3> lane{hero.Position()};
        for (const Testing::Leg& leg : mission.Route) lane.push_back(beside(leg.Station));

        for (size_t stop = 1; stop < lane.size(); ++stop) {
            const Vec3 from = lane[stop - 1], to = lane[stop];
            const int steps = std::max(1, static_cast<int>(Distance(from, to) / Step));
            for (int step = 1; step <= steps; ++step) {
                hero.SetPosition(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
                run.hero->Heal();
                world.RunFrames(1);
                const Vec3 at = camera.WorldToScreen(hero.Position());
                side = std::max(side, std::abs(at.x / screen.x - 0.5f));
                if (at.y / screen.y > top) {
                    top = at.y / screen.y;
                    const Vec3 eye = camera.GetObject().Position();
                    where = fmt::format("on lane {} at x {:.1f} z {:.1f}, the camera at x {:.1f} z {:.1f}", offset,
                                        hero.Position().x, hero.Position().z, eye.x, eye.z);
                }
            }
        }
    }
    fmt::print("{}: the hero up to {:.2f} of the screen's height ({}), up to {:.2f} off its middle\n", mission.Id, top,
               where, side);
    // Followed, the hero stands between a quarter and a third of the way up; held, it walks on up and out.
    EXPECT_LE(top, 0.45f) << "the camera held back " << where;
    EXPECT_LT(side, 0.5f) << "the hero left the screen's side";
}

INSTANTIATE_TEST_SUITE_P(Missions, CameraFollow, testing::ValuesIn(Testing::CampaignMissions),
                         [](const testing::TestParamInfo<Testing::CampaignMission>& info) {
                             return std::string(info.param.Id);
                         });

}  // namespace
}  // namespace Game
