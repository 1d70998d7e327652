// The first mission of the Outskirts played through the composed game with the shipped scene: started as the map
// starts it, fought through by the overlay's stick as a player fights, won at the rescue truck.

#include <gmock/gmock.h>

#include "battle/zones/ZoneGateController.h"
#include "frame/messages/GameMessages.h"
#include "platform/audio/SoundClip.h"
#include "platform/canvas/Element.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "support/game/BattleWorld.h"
#include "support/game/Fighter.h"
#include "support/game/MainStreetRoute.h"
#include "support/game/MissionRun.h"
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

    /// Fights along the route's legs from `first` up to, not including, `end`.
    void FightAlong(size_t first, size_t end) {
        for (size_t leg = first; leg < end; ++leg) {
            const Testing::Leg& way = Testing::MainStreetRoute[leg];
            ASSERT_TRUE(thumb.Fight(fighter, leg)) << "stuck short of " << way.Station.x << ", " << way.Station.z
                                                   << " at " << Hero().x << ", " << Hero().z;
        }
    }
    bool IsSwitchPowered() { return world.SceneRoot().FindNamed("Street/PowerSwitch/Pad")->IsActive(); }

    Testing::BattleWorld world;
    IPlayerHero* hero = nullptr;
    Testing::Thumb thumb{world};
    Testing::Fighter fighter{world, Testing::MainStreetRoute};
};

TEST_F(MainStreet, TheHeroFightsItsWayUpTheStreetGateByGateAndWinsAtTheTruck) {
    ASSERT_NE(hero, nullptr);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
    // The street sounds: the battle's music and the land's ambience beneath it.
    const std::vector<const SoundClip*> playing = world.PlayingClips();
    EXPECT_THAT(playing, testing::IsSupersetOf({world.GetAssets().Load<SoundClip>("battle").get(),
                                                world.GetAssets().Load<SoundClip>("outskirts").get()}));
    const Vec3 cameraAtStart = CameraAt();
    const double startedAt = world.GetScheduler().Clock().Time();

    // Walkers rise ahead; the switch has no power while they stand.
    Zones::ZoneGateController& first = Gate("gate_1");
    EXPECT_EQ(first.State(), ZoneGateState::LockedBarrier);
    FightAlong(0, 3);
    EXPECT_GT(fighter.Figures().Kills, 0);
    ASSERT_TRUE(world.RunUntil(
        [&] {
            const std::optional<Vec2> way = fighter.Steer(std::nullopt);
            way ? thumb.Push(*way) : thumb.Hold();
            return fighter.IsClear("street");
        },
        60))
        << "the street's walkers are down";
    world.RunFrames(2);
    EXPECT_TRUE(IsSwitchPowered());
    EXPECT_EQ(first.State(), ZoneGateState::LockedBarrier) << "until the switch is thrown";

    // Pressed mostly into the broken wall across the left lane, the hero stops at its face and slides along it.
    ASSERT_TRUE(thumb.RunTo(*hero, {0, 0, 8}));
    ASSERT_TRUE(thumb.RunTo(*hero, {-1.8f, 0, 12})) << Hero().x << ", " << Hero().z;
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

    // The shutter holds against the hero until the switch beside it is thrown.
    ASSERT_TRUE(thumb.RunTo(*hero, {1.6f, 0, 16}));
    ASSERT_TRUE(thumb.RunTo(*hero, {0, 0, 22}));
    thumb.Push({0, 1});
    world.RunSeconds(2);
    EXPECT_LT(Hero().z, 29.5f - 0.25f - 0.35f) << "through the closed shutter";
    FightAlong(3, 4);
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

    // The crossing shuts its shutter as the hero comes in, and lifts it only once its waves are down.
    Zones::ZoneGateController& second = Gate("gate_2");
    FightAlong(4, 5);
    EXPECT_EQ(second.State(), ZoneGateState::LockedBarrier);
    EXPECT_NEAR(Hero().z - CameraAt().z, 8.4f, 0.85f);
    FightAlong(5, 9);
    FightAlong(9, 10);
    EXPECT_EQ(second.State(), ZoneGateState::NoBarrier);
    EXPECT_TRUE(fighter.IsClear("crossing"));

    // The market, its last shutter, and into the pick-up ring.
    Zones::ZoneGateController& third = Gate("gate_3");
    EXPECT_EQ(third.State(), ZoneGateState::LockedBarrier);
    int finishes = 0;
    const Subscription finished = world.Project<GameMessenger>().Subscribe<LevelFinishedEvent>(
        [&](const LevelFinishedEvent& event) { finishes += event.IsDefeat ? 100 : 1; });
    FightAlong(10, std::size(Testing::MainStreetRoute));
    EXPECT_EQ(third.State(), ZoneGateState::NoBarrier);
    EXPECT_EQ(finishes, 0);
    // The ring wins as the hero steps in; the taps are blocked from then on, so the stick lets go.
    ASSERT_TRUE(world.RunUntil([&] {
        thumb.Push({0, 1});
        return finishes > 0;
    }));
    const double took = world.GetScheduler().Clock().Time() - startedAt;
    EXPECT_GT(Hero().z, 104 - 2 - 1);
    EXPECT_NEAR(CameraAt().z, 100 - 9, 0.05f) << "the bounds stop the camera short of the truck";
    thumb.Lift();

    // Every enemy of the waves fell, the matryoshka's brood too, and left gold; the hero took hits and lived.
    const Testing::Fighter::Tally& figures = fighter.Figures();
    EXPECT_EQ(figures.Kills, 5 + 9 + 3 + 3 + 3 + 2);
    EXPECT_GT(figures.Gold, figures.Kills / 2) << "picked up as it fell";
    EXPECT_GT(figures.Hits, 0);
    EXPECT_TRUE(hero->IsAlive().Value());
    fmt::print("Main Street: {:.0f} s, {} kills, {} hits for {} health, {} gold\n", took, figures.Kills, figures.Hits,
               figures.Damage, figures.Gold);

    ASSERT_TRUE(world.RunUntil([&] { return world.Find<MissionFinishView>() != nullptr; }));
    const MissionFinishedData& result = world.Find<MissionFinishView>()->Data();
    EXPECT_TRUE(result.IsSuccess);
    EXPECT_EQ(result.MissionName, "Main Street");
    EXPECT_EQ(result.StarsCount, 3) << "a fight without a death is within the time for three";
    EXPECT_EQ(finishes, 1);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
}

/// Twenty draws, in two halves that run side by side, from a new player's profile.
class MainStreetSeeds : public testing::TestWithParam<std::uint64_t> {};

TEST_P(MainStreetSeeds, NoRunOfTheRouteIsStuckWhateverTheDraws) {
    // Other draws of chance move the enemies, their shots and their drops: a run may end in a death, as a player's
    // try may, but none may leave a gate shut or an enemy out of reach.
    Testing::SweepSeeds(Mission, Testing::MainStreetRoute, {}, GetParam(), 10).Expect(9, "Main Street");
}

INSTANTIATE_TEST_SUITE_P(Draws, MainStreetSeeds, testing::Values(std::uint64_t{2}, std::uint64_t{12}));

}  // namespace
}  // namespace Game
