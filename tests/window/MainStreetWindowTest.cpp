// Main Street in a real window on a display of its own, played as a user plays it: the mouse taps the mission on
// the map and its start button, the keys and the mouse on the stick fight the hero up the street to the truck, and
// the result's button takes the player back to the map.

#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "meta/player/MissionService.h"
#include "support/game/Fighter.h"
#include "support/game/GameInWindow.h"
#include "support/game/MainStreetRoute.h"
#include "support/game/MissionRun.h"
#include "support/game/PassedTutorial.h"
#include "support/platform/TestWorld.h"
#include "ui/map/MissionMap.h"
#include "ui/missions/MissionPopups.h"

namespace Game {
namespace {

using ::Game::UI::Views::MissionFinishView;
using ::Game::UI::Views::MissionInfoView;
using ::Game::UI::Views::MissionStartView;
using Testing::VirtualDisplay;

constexpr std::string_view Title = "Cinderfront on Main Street";
constexpr std::string_view Mission = "Level_Outskirts_01";

class MainStreetWindow : public Testing::GameInWindow {
protected:
    void SetUp() override {
        if (const auto missing = VirtualDisplay::Missing()) GTEST_SKIP() << *missing;
        StartDisplay();
        Installers::ComposeProject(world, {});
        ASSERT_TRUE(world.RunUntil([&] { return Get<GameStateService>().OnGameLoaded().Value(); }));
        // A player who has been through the training and has since raised the Ranger and its rifle to rare. The
        // window's frames come as fast as the machine draws them, and on a busy machine the player here reacts later
        // than in the headless fights' steady frames: a fresh hero came through the street with as little as 4 of its
        // 300 health left. What the window is tested for must not hang on the last drop of health.
        Testing::PassTutorial(world.ProjectScope());
        Testing::Equip(world, {"Ranger_Rare_1", "Rifle_Rare_1"});
        Get<Services::Common::SceneLoadService>().LoadScene("Menu");
        ASSERT_TRUE(world.RunUntil([&] { return world.Find<MissionStartScreen>() != nullptr; }));
        OpenWindow(world, Title);
    }

    template <class T>
    T& Get() {
        return world.ProjectScope().Get<T>();
    }
    bool FramesUntil(const std::function<bool()>& condition, double seconds = 20) {
        return GameInWindow::FramesUntil(condition, seconds);
    }

    /// With the mouse held down on the stick, fights the leg's way as the fighter decides. The pointer moves only
    /// when the way turns by more than a few degrees, or the hero is to stop or go, so that a slow machine spends
    /// its time on the game. False at once when the hero falls.
    bool Fight(size_t leg) {
        const bool ended = FramesUntil(
            [&] {
                if (fighter.HasDone(leg) || !Alive()) return true;
                const std::optional<Vec2> way = fighter.Steer(leg);
                if (!way) {
                    if (_pointed != Vec2(0)) Mouse(stick);
                    _pointed = Vec2(0);
                } else if (glm::dot(*way, _pointed) < 0.995f) {
                    _pointed = *way;
                    Mouse(stick + *way * 200.f);
                }
                return false;
            },
            240);
        return ended && Alive();
    }
    bool Alive() { return Hero() && Hero()->IsAlive().Value(); }

    Testing::TestWorld world;
    Testing::Fighter fighter{world, Testing::MainStreetRoute};
    const Vec2 stick{540, 520};
    Vec2 _pointed{0};
};

TEST_F(MainStreetWindow, TheMouseStartsTheMissionFromTheMapKeysAndTheStickRunItAndTheResultLeadsBack) {
    MissionView* node = world.Find<MissionStartScreen>()->ViewOf(Mission);
    ASSERT_NE(node, nullptr);
    Frames(30);
    Click(*node->GetObject().FindNamed("Spot"));
    ASSERT_TRUE(FramesUntil([&] { return world.Find<MissionInfoView>() != nullptr; }));
    Frames(30);
    Click(*world.Find<MissionInfoView>()->GetObject().FindNamed("Panel/Start"));
    ASSERT_TRUE(FramesUntil([&] { return world.SceneName() == Mission && Hero() != nullptr; }));
    ASSERT_TRUE(FramesUntil([&] { return world.Find<MissionStartView>() == nullptr; }));

    // Up the middle of the street on the keys alone.
    const float startZ = Hero()->Position().z;
    display->Xdotool({"keydown", "w"});
    const bool ran = FramesUntil([&] { return Hero()->Position().z > 10.5f; }, 10);
    display->Xdotool({"keyup", "w"});
    ASSERT_TRUE(ran) << "the keys ran the hero from " << startZ << " to " << Hero()->Position().z;

    // The rest by the stick under the mouse: a fight up the street, through the gates as they open, to the truck.
    Mouse(stick, {"mousedown", "1"});
    const double startedAt = world.GetScheduler().Clock().Time();
    for (size_t leg = 0; leg < std::size(Testing::MainStreetRoute); ++leg) {
        const Vec3 station = Testing::MainStreetRoute[leg].Station;
        const bool fought = Fight(leg);
        const Vec3 at = Hero() ? Hero()->Position() : Vec3(NAN);
        ASSERT_TRUE(fought) << (Alive() ? "stuck" : "the hero fell") << " short of " << station.x << ", " << station.z
                            << " at " << at.x << ", " << at.z;
    }
    Mouse(stick + Vec2(0, 200));
    ASSERT_TRUE(FramesUntil([&] { return world.Find<MissionFinishView>() != nullptr; }));
    display->Xdotool({"mouseup", "1"});
    EXPECT_TRUE(world.Find<MissionFinishView>()->Data().IsSuccess);
    const Testing::Fighter::Tally& figures = fighter.Figures();
    EXPECT_EQ(figures.Kills, 25) << "every gate waited for its zone's enemies";
    EXPECT_GT(figures.Gold, 0);
    fmt::print("Main Street in the window: {:.0f} s of game time, {} kills, {} hits for {} health, {} gold\n",
               world.GetScheduler().Clock().Time() - startedAt, figures.Kills, figures.Hits, figures.Damage,
               figures.Gold);

    // Once the result has rolled in, its button goes back to the map.
    Frames(90);
    Click(*world.Find<MissionFinishView>()->GetObject().FindNamed("Panel/Continue/Button"));
    ASSERT_TRUE(FramesUntil([&] { return world.SceneName() == "Menu" && world.Find<MissionStartScreen>(); }));
    EXPECT_TRUE(FramesUntil([&] {
        return Get<Services::Common::MissionService>().IsMissionPassed(std::string(Mission));
    })) << "the map takes in the pass";
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace Game
