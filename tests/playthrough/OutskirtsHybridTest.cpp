// The Outskirts' boss mission played through the composed game with the shipped scene: up the scrapyard and the
// sidings by the overlay's stick, shut into the square with the hybrid, the hybrid fought down, and the mission won at
// the rescue truck beyond the square's north shutter; and lost by a player who never moves the stick.

#include <gmock/gmock.h>

#include "battle/zones/ZoneGateController.h"
#include "playthrough/OutskirtsRoutes.h"
#include "support/game/MissionRun.h"

namespace Game {
namespace {

constexpr std::string_view Mission = "Level_Outskirts_03";
/// The Ranger as the gold of the first two missions leaves it: two steps up and its rifle improved twice.
const Testing::Profile Reached{"Ranger_Common_3", "Rifle_Common_3"};

class TheHybrid : public Testing::MissionTest {
protected:
    TheHybrid() : MissionTest(Mission, Testing::HybridRoute, Reached) {}

    /// The hybrid on the field, if it has come.
    IEnemy* Boss() { return world.EnemyFrom("outskirts3_square_middle"); }
};

TEST_F(TheHybrid, TheHeroFightsThroughTheYardAndFellsTheHybridInTheSquare) {
    ASSERT_NE(hero, nullptr);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());

    FightAlong(0, 4);
    EXPECT_TRUE(fighter.IsClear("yard"));
    FightAlong(4, 12);
    EXPECT_TRUE(fighter.IsClear("sidings"));
    EXPECT_EQ(Boss(), nullptr) << "not before the hero is in the square";

    // In the square the way back is blocked and the hybrid rises; the north shutter holds until it falls.
    FightAlong(12, 13);
    EXPECT_EQ(Gate("square_back").State(), ZoneGateState::BarrierOnly);
    EXPECT_EQ(Gate("gate_3").State(), ZoneGateState::LockedBarrier);
    ASSERT_TRUE(world.RunUntil([&] { return Boss() != nullptr; }, 5));
    const double bossAt = world.GetScheduler().Clock().Time();
    FightAlong(13, 14);
    const double bossTook = world.GetScheduler().Clock().Time() - bossAt;
    EXPECT_EQ(Gate("gate_3").State(), ZoneGateState::NoBarrier);
    FightAlong(14, std::size(Testing::HybridRoute));

    const double took = WinAtTheRing();
    const Testing::Fighter::Tally& figures = fighter.Figures();
    EXPECT_EQ(figures.Kills, 6 + 8 + 3 + 1 + 3);
    EXPECT_TRUE(hero->IsAlive().Value());
    fmt::print("The Hybrid: {:.0f} s ({:.0f} s on the boss), {} kills, {} hits for {} health, {} gold\n", took,
               bossTook, figures.Kills, figures.Hits, figures.Damage, figures.Gold);
    ExpectWon("The Hybrid");
}

TEST_F(TheHybrid, AHeroThatNeverMovesIsOverrun) {
    ExpectStandingStillLoses();
}

/// Twenty draws, in two halves that run side by side.
class TheHybridSeeds : public testing::TestWithParam<std::uint64_t> {};

TEST_P(TheHybridSeeds, NoRunOfTheRouteIsStuckWhateverTheDraws) {
    // Other draws of chance move the enemies, their shots and their drops: a run may end in a death, as a player's
    // try may, but none may leave a gate shut or an enemy out of reach.
    Testing::SweepSeeds(Mission, Testing::HybridRoute, Reached, GetParam(), 10).Expect(8, "The Hybrid");
}

INSTANTIATE_TEST_SUITE_P(Draws, TheHybridSeeds, testing::Values(std::uint64_t{2}, std::uint64_t{12}));

}  // namespace
}  // namespace Game
