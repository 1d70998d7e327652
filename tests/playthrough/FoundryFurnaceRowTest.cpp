// The Foundry's second mission played through the composed game with the shipped scene, from the profile a player
// has after Loading Bay: across the casting floor, through the furnace row's slalom of live wires, onto the row's
// switch, which cuts the wires and lifts its shutter, through the power house and won at the truck; lost by a player
// who never moves the stick; and never stuck, whatever the draws of chance.

#include <gmock/gmock.h>

#include "battle/traps/Traps.h"
#include "battle/zones/ZoneGateController.h"
#include "playthrough/FoundryRoutes.h"
#include "support/game/MissionRun.h"
#include "ui/missions/MissionPopups.h"

namespace Game {
namespace {

using Testing::FurnaceRowRoute;

constexpr std::string_view Mission = "Level_Foundry_02";
/// The Ranger at its third step, its rifle once more improved with the Foundry's first gold.
const Testing::Profile Reached{"Ranger_Common_3", "Rifle_Common_4"};

class FurnaceRow : public Testing::MissionTest {
protected:
    FurnaceRow() : MissionTest(Mission, FurnaceRowRoute, Reached) { useAbilities = true; }

    /// How many of the row's wires are live.
    int LiveWires() { return static_cast<int>(world.FindAll<Battle::LevelObjects::BarrierTrap>().size()); }
};

TEST_F(FurnaceRow, TheHeroWeavesThroughTheLiveWiresThrowsTheRowsSwitchAndWinsAtTheTruck) {
    ASSERT_NE(hero, nullptr);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());

    EXPECT_EQ(Gate("gate_1").State(), ZoneGateState::LockedBarrier);
    EXPECT_EQ(LiveWires(), 3);
    FightAlong(0, 4);
    EXPECT_TRUE(fighter.IsClear("casting"));
    EXPECT_EQ(Gate("gate_2").State(), ZoneGateState::LockedBarrier);
    EXPECT_EQ(LiveWires(), 3);

    // Until the row is cleared its shutter holds and its wires stay live, whatever the hero does; the switch wakes
    // once it is, and throwing it cuts the wires and lifts the shutter.
    int heldWhileFought = 0, openedEarly = 0;
    const Subscription watching = world.GetScheduler().On(Platform::Phase::LateTick).Subscribe([&] {
        if (fighter.IsClear("row")) return;
        ++(Gate("gate_2").State() == ZoneGateState::LockedBarrier && LiveWires() == 3 ? heldWhileFought : openedEarly);
    });
    FightAlong(4, 12);
    EXPECT_GT(heldWhileFought, 0);
    EXPECT_EQ(openedEarly, 0);
    EXPECT_EQ(Gate("gate_2").State(), ZoneGateState::NoBarrier);
    EXPECT_EQ(Gate("switch_row_look").State(), ZoneGateState::UnlockedBarrier);
    EXPECT_EQ(LiveWires(), 0);

    FightAlong(12, std::size(FurnaceRowRoute));
    EXPECT_EQ(Gate("gate_3").State(), ZoneGateState::NoBarrier);
    const double took = WinAtTheRing();

    const Testing::Fighter::Tally& figures = fighter.Figures();
    EXPECT_EQ(figures.Kills, 7 + 10 + 10);
    EXPECT_GT(figures.Gold, figures.Kills / 2) << "picked up as it fell";
    EXPECT_GT(abilitiesUsed, 0) << "the anger paid for the airstrike";
    EXPECT_TRUE(hero->IsAlive().Value());
    ExpectWon("Furnace Row");
    EXPECT_GE(Result().Income, 950 + figures.Gold) << "the win pays its reward's gold besides";
    fmt::print(
        "Furnace Row: {:.0f} s, {} kills, {} hits for {} health, {} gold picked up, {} of income, {} airstrikes\n",
        took, figures.Kills, figures.Hits, figures.Damage, figures.Gold, Result().Income, abilitiesUsed);
    const MissionFinishedData& result = world.Find<::Game::UI::Views::MissionFinishView>()->Data();
    EXPECT_EQ(result.StarsCount, took < 115 ? 3 : took < 160 ? 2 : 1) << "by the mission's star times";
}

TEST_F(FurnaceRow, AHeroThatNeverMovesIsOverrun) {
    ExpectStandingStillLoses();
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
}

TEST(FurnaceRowSeeds, NoRunOfTheRouteIsStuckWhateverTheDraws) {
    // A run may end in a death, as a player's try may, but none may leave a shutter shut, the switch asleep or an
    // enemy out of reach; and most are won.
    Testing::SweepSeeds(Mission, FurnaceRowRoute, Reached).Expect(16, "Furnace Row");
}

}  // namespace
}  // namespace Game
