// The Outskirts' second mission played through the composed game with the shipped scene: started as the map starts
// it, fought up the lane, through the car park and the checkpoint by the overlay's stick, won at the rescue truck;
// and lost by a player who never moves the stick.

#include <gmock/gmock.h>

#include "battle/zones/ZoneGateController.h"
#include "frame/messages/GameMessages.h"
#include "playthrough/OutskirtsRoutes.h"
#include "support/game/MissionRun.h"

namespace Game {
namespace {

constexpr std::string_view Mission = "Level_Outskirts_02";
/// The Ranger as Main Street's gold leaves it: a step up and its rifle improved once.
const Testing::Profile Reached{"Ranger_Common_2", "Rifle_Common_2"};

class Roadblock : public Testing::MissionTest {
protected:
    Roadblock() : MissionTest(Mission, Testing::RoadblockRoute, Reached) {}
};

TEST_F(Roadblock, TheHeroFightsThroughTheCarParkAndTheCheckpointAndWinsAtTheTruck) {
    ASSERT_NE(hero, nullptr);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());

    // Each shutter holds until its zone's waves are down, and opens then.
    EXPECT_EQ(Gate("gate_1").State(), ZoneGateState::LockedBarrier);
    FightAlong(0, 6);
    EXPECT_EQ(Gate("gate_1").State(), ZoneGateState::NoBarrier);
    EXPECT_EQ(Gate("gate_2").State(), ZoneGateState::LockedBarrier) << "shut as the hero came into the car park";
    FightAlong(6, 13);
    EXPECT_TRUE(fighter.IsClear("carpark"));
    EXPECT_EQ(Gate("gate_3").State(), ZoneGateState::LockedBarrier);
    FightAlong(13, std::size(Testing::RoadblockRoute));
    EXPECT_EQ(Gate("gate_3").State(), ZoneGateState::NoBarrier);

    const double took = WinAtTheRing();
    // Every enemy of the waves fell, the pyros and the ram among them, and left gold.
    const Testing::Fighter::Tally& figures = fighter.Figures();
    EXPECT_GE(figures.Kills, 6 + 9 + 6) << "and the stragglers it met";
    EXPECT_GT(figures.Gold, figures.Kills / 2) << "picked up as it fell";
    EXPECT_TRUE(hero->IsAlive().Value());
    fmt::print("Roadblock: {:.0f} s, {} kills, {} hits for {} health, {} gold\n", took, figures.Kills, figures.Hits,
               figures.Damage, figures.Gold);
    ExpectWon("Roadblock");
}

TEST_F(Roadblock, AHeroThatNeverMovesIsOverrun) {
    ExpectStandingStillLoses();
}

/// Twenty draws, in two halves that run side by side.
class RoadblockSeeds : public testing::TestWithParam<std::uint64_t> {};

TEST_P(RoadblockSeeds, NoRunOfTheRouteIsStuckWhateverTheDraws) {
    // Other draws of chance move the enemies, their shots and their drops: a run may end in a death, as a player's
    // try may, but none may leave a gate shut or an enemy out of reach.
    Testing::SweepSeeds(Mission, Testing::RoadblockRoute, Reached, GetParam(), 10).Expect(8, "Roadblock");
}

INSTANTIATE_TEST_SUITE_P(Draws, RoadblockSeeds, testing::Values(std::uint64_t{2}, std::uint64_t{12}));

}  // namespace
}  // namespace Game
