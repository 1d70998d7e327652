/*
 * Checks the danger arrows by placing enemies at chosen screen points and reading the controller's
 * published values as one line of text. Enemies enter and leave through battle messages, and the
 * controller recomputes only once per FramesUpdateCount frames, so a test must run that many
 * frames before it can rely on a new result.
 */
#include <gmock/gmock.h>

#include "battle/danger/UnitsDangerController.h"
#include "frame/messages/BattleMessages.h"
#include "platform/render/Camera.h"
#include "platform/scene/Installer.h"
#include "platform/scene/Object.h"
#include "support/game/TestUnit.h"
#include "units/registry/BattleUnits.h"

namespace Game {
namespace {

/// The part of a battle scene that the danger arrows need.
class DangerTestInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override {
        scope.Add<BattleMessenger>();
        scope.Add<BattleUnits>();
        // Eager, so that the controller is there to hear the first enemy's message rather than
        // being created by the first Danger() call.
        scope.Add<Battle::UnitsDangerController>().Eager();
    }
    FIELDS(DangerTestInstaller, (Installer));
};

/// A camera that looks along +z and shows one world unit as one screen unit, so that an enemy at (x, y) in front of
/// it stands at that screen point.
class UnitsDanger : public testing::Test {
protected:
    UnitsDanger() {
        // Doubled braces are fmt's escape for single ones. The camera sits at the middle of a W by
        // H view, which puts world (0, 0) at the lower left corner of the screen and (W, H) at the
        // upper right.
        world.Types().Add<DangerTestInstaller>();
        world.LoadSceneJson(fmt::format(R"({{"components": {{"DangerTestInstaller": {{}}}},
            "children": [{{"name": "Camera", "position": [{}, {}, 0], "components": {{"Camera": {{"viewHeight": {}}}}}}}]}})",
                                        W / 2, H / 2, H));
        world.RunFrames(1);
    }
    Scope& SceneScope() { return world.SceneRoot().NearestScope(); }
    Battle::UnitsDangerController& Danger() { return SceneScope().Get<Battle::UnitsDangerController>(); }
    BattleMessenger& Battle() { return SceneScope().Get<BattleMessenger>(); }

    /// An enemy that has begun to appear at this screen point.
    Testing::TestUnit& Enemy(Vec2 screen) {
        Testing::TestUnit& enemy = world.SpawnUnit();
        // Depth 20 puts the enemy in front of the camera, and the place is set before the message
        // goes out.
        enemy.Place = Vec3(screen, 20);
        Battle().RaiseEvent(EnemySpawnStartedEvent(&enemy));
        return enemy;
    }

    /// The published values, in words.
    std::string Arrows() {
        std::string shown;
        // An edge without a value adds nothing. The fixed order of top, bottom, left, right, then
        // corners is what the expected strings rely on.
        const auto point = [&](const char* name, const std::optional<Vec2>& at) {
            if (at) shown += fmt::format("{} {:.0f},{:.0f} ", name, at->x, at->y);
        };
        point("top", Danger().Top().Value());
        point("bottom", Danger().Bottom().Value());
        point("left", Danger().Left().Value());
        point("right", Danger().Right().Value());
        for (const auto& [name, flag] :
             {std::pair{"left-top", &Danger().LeftTop()}, std::pair{"left-bottom", &Danger().LeftBottom()},
              std::pair{"right-top", &Danger().RightTop()}, std::pair{"right-bottom", &Danger().RightBottom()}}) {
            if (flag->Value()) shown += std::string(name) + " ";
        }
        // Each entry ends in a space, so the last character is cut off.
        return shown.empty() ? "none" : shown.substr(0, shown.size() - 1);
    }

    static constexpr float W = 1080, H = 2338;
    Testing::UnitWorld world;
};

TEST_F(UnitsDanger, EachEdgeShowsTheMeanPlaceOfTheEnemiesBeyondItAndEachCornerWhetherAnyLieBeyond) {
    struct Case {
        std::vector<Vec2> enemies;
        const char* arrows;
    };
    // Overshoots of 5 and 9 show nothing while 11 counts, so the margin lies between. An edge
    // averages along itself and is pinned across: x of 100 and 300 gives "bottom 200,0", and y of
    // 1000 and 2000 gives "right 1080,1500". Enemies beyond two edges only raise their corner's
    // flag and stay out of the averages.
    const std::vector<Case> cases = {
        {{}, "none"},
        {{{-5, H / 2}, {W + 9, 0}, {540, -9}}, "none"},
        {{{-50, H / 2}}, "left 0,1169"},
        {{{100, -50}, {300, -70}}, "bottom 200,0"},
        {{{-50, -50}}, "left-bottom"},
        {{{W + 50, 1000}, {W + 80, 2000}, {500, H + 400}, {W + 11, H + 11}, {-11, H + 11}},
         "top 500,2338 right 1080,1500 left-top right-top"},
    };
    std::vector<Testing::TestUnit*> placed;
    for (const Case& each : cases) {
        for (Testing::TestUnit* enemy : placed) Battle().RaiseEvent(EnemyDestroyedEvent(enemy));
        placed.clear();
        for (const Vec2 at : each.enemies) placed.push_back(&Enemy(at));
        // A full period contains one look wherever the counter stood.
        world.RunFrames(Battle::UnitsDangerController::FramesUpdateCount);
        EXPECT_EQ(Arrows(), each.arrows) << each.enemies.size() << " enemies";
    }
}

TEST_F(UnitsDanger, LooksOnlyEveryTenFramesAndForgetsTheDead) {
    constexpr int every = Battle::UnitsDangerController::FramesUpdateCount;
    Testing::TestUnit& enemy = Enemy({-50, H / 2});
    int frames = 0;
    // The counter's phase is unknown here, so the loop stops on the frame where the arrow appears.
    // From that look, every - 1 frames must keep the old arrow although the enemy is gone, and one
    // more clears it.
    while (Arrows() == "none" && frames <= every) {
        world.RunFrames(1);
        ++frames;
    }
    ASSERT_LE(frames, every);
    Battle().RaiseEvent(EnemyDestroyedEvent(&enemy));
    world.RunFrames(every - 1);
    EXPECT_EQ(Arrows(), "left 0,1169") << "nothing changes between looks";
    world.RunFrames(1);
    EXPECT_EQ(Arrows(), "none");
}

}  // namespace
}  // namespace Game
