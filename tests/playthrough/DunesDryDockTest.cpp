// The first mission of the Dunes played through the composed game with the shipped scene: fought up the quay, through
// the dry dock's basin round the grounded freighter and through the container yard by the overlay's stick and the
// ability's button, and won at the truck.

#include "platform/audio/SoundClip.h"
#include "playthrough/DunesRoutes.h"
#include "playthrough/DunesRun.h"

namespace Game {
namespace {

using ::Game::UI::Views::MissionFinishView;

class DryDock : public Testing::DunesRun {
protected:
    DryDock() : DunesRun("Level_Dunes_01", Testing::DryDockRoute) {}
};

TEST_F(DryDock, TheHeroFightsUpTheQuayRoundTheFreighterAndThroughTheYardAndWinsAtTheTruck) {
    ASSERT_NE(hero, nullptr);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
    const std::vector<const SoundClip*> playing = world.PlayingClips();
    EXPECT_THAT(playing, testing::Contains(world.GetAssets().Load<SoundClip>("dunes").get())) << "the desert's wind";

    // The quay's shutter holds until its walkers and both packs of runners are down.
    Zones::ZoneGateController& first = Gate("gate_1");
    EXPECT_EQ(first.State(), ZoneGateState::LockedBarrier);
    FightAlong(0, 4);
    EXPECT_TRUE(fighter.IsClear("quay"));
    FightAlong(4, 5);
    EXPECT_EQ(first.State(), ZoneGateState::NoBarrier);

    // The basin shuts behind the hero; its gate waits for the runners over the south wall as well.
    Zones::ZoneGateController& second = Gate("gate_2");
    EXPECT_EQ(second.State(), ZoneGateState::LockedBarrier);
    FightAlong(5, 10);
    EXPECT_TRUE(fighter.IsClear("basin"));
    EXPECT_EQ(second.State(), ZoneGateState::NoBarrier);

    // The container yard's zigzag, its last gate and the ring.
    Zones::ZoneGateController& third = Gate("gate_3");
    EXPECT_EQ(third.State(), ZoneGateState::LockedBarrier);
    FightAlong(10, std::size(Testing::DryDockRoute));
    EXPECT_EQ(third.State(), ZoneGateState::NoBarrier);
    const double took = WinAtTheRing();

    const Testing::Fighter::Tally& figures = fighter.Figures();
    EXPECT_EQ(figures.Kills, 10 + 18 + 11) << "every enemy of the waves fell, the matryoshka's brood too";
    EXPECT_GT(figures.Gold, figures.Kills / 2) << "picked up as it fell";
    EXPECT_GT(figures.Hits, 0);
    EXPECT_GT(abilitiesUsed, 0) << "the airstrike was called on a pack";
    EXPECT_TRUE(hero->IsAlive().Value());
    fmt::print("Dry Dock: {:.0f} s, {} kills, {} hits for {} health, {} gold, {} airstrikes\n", took, figures.Kills,
               figures.Hits, figures.Damage, figures.Gold, abilitiesUsed);
    ExpectWon("Dry Dock");
    const MissionFinishedData& result = world.Find<MissionFinishView>()->Data();
    EXPECT_EQ(result.StarsCount, took < 130 ? 3 : took < 180 ? 2 : 1) << "by the mission's star times";
}

}  // namespace
}  // namespace Game
