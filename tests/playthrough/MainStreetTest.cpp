// The first mission of the Outskirts played through the composed game with the shipped scene: started as the map
// starts it, steered by the overlay's stick, won at the rescue truck.

#include <gmock/gmock.h>

#include "battle/zones/ZoneGateController.h"
#include "frame/messages/GameMessages.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/Element.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "support/game/BattleWorld.h"
#include "support/game/Thumb.h"
#include "ui/battle/BattlePopups.h"
#include "ui/missions/MissionPopups.h"

namespace Game {
namespace {

using ::Game::UI::Views::ArrowDirectionHintView;
using ::Game::UI::Views::MissionFinishView;
using ::Game::UI::Views::MissionStartView;

constexpr std::string_view Mission = "Level_Outskirts_01";

class MainStreet : public testing::Test {
protected:
    MainStreet() {
        world.Project<GameMessenger>().RaiseEvent(StartMissionRequest(std::string(Mission)));
        world.RunUntil([this] { return world.SceneName() == Mission; });
        hero = world.WaitForHero(3);
        // The intro closes itself; the stick counts from then on as at any other time.
        world.RunUntil([this] { return world.Find<MissionStartView>() == nullptr; });
    }

    Zones::ZoneGateController& Gate(std::string_view id) {
        for (auto* gate : world.FindAll<Zones::ZoneGateController>(Search::InactiveToo)) {
            if (gate->Id() == id) return *gate;
        }
        throw std::logic_error(fmt::format("no gate {}", id));
    }
    Vec3 Hero() const { return hero->Position(); }
    Vec3 CameraAt() { return world.Battle().Get<Camera>("3d").GetObject().Position(); }

    Testing::BattleWorld world;
    IPlayerHero* hero = nullptr;
    Testing::Thumb thumb{world};
};

TEST_F(MainStreet, TheHeroRunsBySticksAlongWallsThroughTheGatesToTheTruckAndWins) {
    ASSERT_NE(hero, nullptr);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
    // The street sounds: the battle's music and the land's ambience beneath it.
    std::vector<const SoundClip*> playing;
    for (const AudioSource* source : world.FindAll<AudioSource>()) {
        if (source->IsPlaying()) playing.push_back(source->Clip().get());
    }
    EXPECT_THAT(playing, testing::IsSupersetOf({world.GetAssets().Load<SoundClip>("battle").get(),
                                                world.GetAssets().Load<SoundClip>("outskirts").get()}));
    const Vec3 cameraAtStart = CameraAt();

    // Pressed mostly into the broken wall across the left lane, the hero stops at its face and slides along it.
    ASSERT_TRUE(thumb.RunTo(*hero, {-1.8f, 0, 12}));
    thumb.Push({1, 2});
    world.RunSeconds(0.3f);
    const Vec3 atWall = Hero();
    world.RunSeconds(0.5f);
    EXPECT_LT(Hero().z, 13.35f - 0.35f) << "through the wall";
    EXPECT_GT(Hero().z, 12.6f) << "held off the wall";
    EXPECT_GT(Hero().x - atWall.x, 0.9f) << "sliding along it";

    // The camera keeps its height and follows up the street, the hero within its box.
    EXPECT_EQ(CameraAt().y, cameraAtStart.y);
    EXPECT_GT(CameraAt().z, cameraAtStart.z + 2);
    EXPECT_NEAR(Hero().z - CameraAt().z, 8.4f, 0.85f);

    // The first shutter holds until the switch beside it is thrown.
    Zones::ZoneGateController& first = Gate("gate_1");
    EXPECT_EQ(first.State(), ZoneGateState::LockedBarrier);
    ASSERT_TRUE(thumb.RunTo(*hero, {1.6f, 0, 16}));
    ASSERT_TRUE(thumb.RunTo(*hero, {0, 0, 22}));
    thumb.Push({0, 1});
    world.RunSeconds(2);
    EXPECT_LT(Hero().z, 29.5f - 0.25f - 0.35f) << "through the closed shutter";
    EXPECT_EQ(first.State(), ZoneGateState::LockedBarrier);
    ASSERT_TRUE(thumb.RunTo(*hero, {2.05f, 0, 25}));
    world.RunFrames(2);
    EXPECT_EQ(first.State(), ZoneGateState::NoBarrier);
    EXPECT_NEAR(CameraAt().x, 0.8f, 0.05f) << "the street's bounds hold the camera as the hero steps aside";
    EXPECT_FALSE(first.GetObject().FindNamed("Blocker")->Get<BoxCollider>().IsEnabled());
    EXPECT_TRUE(first.GetObject().FindNamed("Open")->IsActive()) << "rolled up";
    // The way on, which the shutter's rolled-up look leaves standing, shows wholly below the top of the screen.
    auto* hint = world.Find<ArrowDirectionHintView>();
    ASSERT_NE(hint, nullptr);
    const float arrowAt = hint->GetObject().FindNamed("Arrow")->Get<Element>().ScreenRect().Center().y;
    EXPECT_LT(arrowAt, world.Settings().ScreenSize.y - 200);
    EXPECT_GT(arrowAt, world.Settings().ScreenSize.y / 2);

    // Through it; the crossing lifts the second as the hero comes in.
    Zones::ZoneGateController& second = Gate("gate_2");
    EXPECT_EQ(second.State(), ZoneGateState::LockedBarrier);
    ASSERT_TRUE(thumb.RunTo(*hero, {0, 0, 34}));
    EXPECT_EQ(second.State(), ZoneGateState::NoBarrier);
    EXPECT_NEAR(Hero().z - CameraAt().z, 8.4f, 0.85f);

    // Past the junction's wreck and the wall, the market, and into the pick-up ring.
    int finishes = 0;
    const Subscription finished = world.Project<GameMessenger>().Subscribe<LevelFinishedEvent>(
        [&](const LevelFinishedEvent& event) { finishes += event.IsDefeat ? 100 : 1; });
    for (const Vec3 station : {Vec3(0.8f, 0, 40), Vec3(2.2f, 0, 47.4f), Vec3(-1.5f, 0, 52), Vec3(-1.3f, 0, 58),
                               Vec3(0, 0, 66), Vec3(-2.4f, 0, 80), Vec3(-1, 0, 85), Vec3(0, 0, 96)}) {
        ASSERT_TRUE(thumb.RunTo(*hero, station)) << station.z;
    }
    EXPECT_EQ(finishes, 0);
    // The ring wins as the hero steps in; the taps are blocked from then on, so the stick lets go.
    ASSERT_TRUE(world.RunUntil([&] {
        thumb.Push({0, 1});
        return finishes > 0;
    }));
    EXPECT_GT(Hero().z, 104 - 2 - 0.5f);
    EXPECT_NEAR(CameraAt().z, 100 - 9, 0.05f) << "the bounds stop the camera short of the truck";
    thumb.Lift();

    ASSERT_TRUE(world.RunUntil([&] { return world.Find<MissionFinishView>() != nullptr; }));
    const MissionFinishedData& result = world.Find<MissionFinishView>()->Data();
    EXPECT_TRUE(result.IsSuccess);
    EXPECT_EQ(result.MissionName, "Main Street");
    EXPECT_EQ(result.StarsCount, 3) << "a straight run is well inside the time for three";
    EXPECT_EQ(finishes, 1);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace Game
