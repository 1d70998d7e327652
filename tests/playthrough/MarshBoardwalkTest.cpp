// The first mission of the Marsh played through the composed game with the shipped scene: fought gate by gate along
// the boardwalk by the overlay's stick and won on the bank; and lost by one who walks the way but stands still in
// every fight.

#include "battle/zones/ZoneGateController.h"
#include "platform/audio/SoundClip.h"
#include "playthrough/MarshBoardwalkRoute.h"
#include "support/game/MissionRun.h"

namespace Game {
namespace {

constexpr std::string_view Mission = "Level_Marsh_01";
/// The profile a player has after the Outskirts, the Ranger at its third step, with the rifle one level up: at
/// level 3 the pools' fight is won by too thin a margin to hold on every build.
const Testing::Profile Reached{"Ranger_Common_3", "Rifle_Common_4"};

class Boardwalk : public Testing::MissionTest {
protected:
    Boardwalk() : MissionTest(Mission, Testing::MarshBoardwalkRoute, Reached) {}
};

TEST_F(Boardwalk, TheHeroFightsAlongTheCausewayWadesTheSlimeAndWinsOnTheBank) {
    ASSERT_NE(hero, nullptr);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
    const std::vector<const SoundClip*> playing = world.PlayingClips();
    EXPECT_THAT(playing, testing::Contains(world.GetAssets().Load<SoundClip>("marsh").get())) << "the marsh's ambience";

    // The landing's gate holds until its walkers, and those off the pier, are down.
    Zones::ZoneGateController& first = Gate("marsh_gate_1");
    EXPECT_EQ(first.State(), ZoneGateState::LockedBarrier);
    FightAlong(0, 2);
    EXPECT_EQ(first.State() == ZoneGateState::NoBarrier, fighter.IsClear("landing"));
    FightAlong(2, 3);
    EXPECT_TRUE(fighter.IsClear("landing"));
    EXPECT_EQ(first.State(), ZoneGateState::NoBarrier);

    // Round the pool the second gate is shut; the slime on the west way holds the hero back while it wades.
    Zones::ZoneGateController& second = Gate("marsh_gate_2");
    EXPECT_EQ(second.State(), ZoneGateState::LockedBarrier);
    FightAlong(3, 4);
    const auto stride = [&](Vec3 from) {
        EXPECT_TRUE(thumb.RunTo(*hero, from, 0.4f, 40));
        const float z = Hero().z;
        thumb.Push({0, 1});
        world.RunSeconds(0.4f);
        return Hero().z - z;
    };
    const float onPlanks = stride({-2.35f, 0, 35});
    const float inSlime = stride({-2.35f, 0, 38.8f});
    EXPECT_LT(inSlime, onPlanks * 0.8f) << "the slime slows the hero";
    FightAlong(4, 7);
    EXPECT_EQ(second.State(), ZoneGateState::NoBarrier);
    EXPECT_TRUE(fighter.IsClear("pools"));

    // The camp's lanes, its last gate and the ring on the bank.
    Zones::ZoneGateController& third = Gate("marsh_gate_3");
    EXPECT_EQ(third.State(), ZoneGateState::LockedBarrier);
    FightAlong(7, std::size(Testing::MarshBoardwalkRoute));
    EXPECT_EQ(third.State(), ZoneGateState::NoBarrier);
    const double took = WinAtTheRing();

    // Every enemy fell, the matryoshka's brood too; the hero took hits, picked up the gold and lived.
    const Testing::Fighter::Tally& figures = fighter.Figures();
    EXPECT_EQ(figures.Kills, 6 + 10 + 3 + 3 + 3 + 3);
    EXPECT_GT(figures.Gold, figures.Kills / 2) << "picked up as it fell";
    EXPECT_GT(figures.Hits, 0);
    EXPECT_TRUE(hero->IsAlive().Value());
    fmt::print("Boardwalk: {:.0f} s, {} kills, {} hits for {} health, {} gold\n", took, figures.Kills, figures.Hits,
               figures.Damage, figures.Gold);
    ExpectWon("Boardwalk");
}

TEST_F(Boardwalk, APlayerWhoStandsToEveryFightAndNeverDodgesLoses) {
    ExpectStandingToEveryFightLoses("Boardwalk");
}

/// Twenty draws, in two halves that run side by side.
class BoardwalkSeeds : public testing::TestWithParam<std::uint64_t> {};

TEST_P(BoardwalkSeeds, NoRunOfTheRouteIsStuckWhateverTheDraws) {
    // Other draws of chance move the enemies, their shots and their drops: a run may end in a death, as a player's
    // try may, but none may leave a gate shut or an enemy out of reach.
    Testing::SweepSeeds(Mission, Testing::MarshBoardwalkRoute, Reached, GetParam(), 10).Expect(9, "Boardwalk");
}

INSTANTIATE_TEST_SUITE_P(Draws, BoardwalkSeeds, testing::Values(std::uint64_t{2}, std::uint64_t{12}));

}  // namespace
}  // namespace Game
