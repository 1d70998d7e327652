// The second mission of the Marsh played through the composed game with the shipped scene: the deck past the bridge,
// the sunken camp whose gate waits for its keeper's key as well as for its waves, the shore, and the win at the truck;
// and lost by one who walks the way but stands still in every fight.

#include "battle/pickups/Pickups.h"
#include "battle/zones/ZoneGateController.h"
#include "playthrough/MarshSunkenCampRoute.h"
#include "support/game/MissionRun.h"

namespace Game {
namespace {

constexpr std::string_view Mission = "Level_Marsh_02";
/// The profile a player has after the Outskirts: the Ranger at its third step with the rifle at level 3.
const Testing::Profile Reached{"Ranger_Common_3", "Rifle_Common_3"};

class SunkenCamp : public Testing::MissionTest {
protected:
    SunkenCamp() : MissionTest(Mission, Testing::MarshSunkenCampRoute, Reached) {}
};

TEST_F(SunkenCamp, TheHeroTakesTheKeeperKeyThroughTheSunkenCampAndWinsOnTheShore) {
    ASSERT_NE(hero, nullptr);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());

    Zones::ZoneGateController& first = Gate("sunken_gate_1");
    EXPECT_EQ(first.State(), ZoneGateState::LockedBarrier);
    FightAlong(0, 4);
    EXPECT_EQ(first.State(), ZoneGateState::NoBarrier);

    // The camp's gate stays shut while its key lies unclaimed, even once nothing is left alive.
    Zones::ZoneGateController& second = Gate("sunken_gate_2");
    EXPECT_EQ(second.State(), ZoneGateState::LockedBarrier);
    bool keyLayWhileOpen = false, keySeen = false;
    const Subscription watching = world.GetScheduler().Every(0, [&] {
        const GateKey* key = world.Find<GateKey>();
        const bool lying = key && !key->IsCollected();
        keySeen = keySeen || lying;
        keyLayWhileOpen = keyLayWhileOpen || (lying && second.State() == ZoneGateState::NoBarrier);
    });
    FightAlong(4, 10);
    EXPECT_TRUE(keySeen) << "the keeper dropped its key";
    EXPECT_FALSE(keyLayWhileOpen);
    EXPECT_TRUE(!world.Find<GateKey>() || world.Find<GateKey>()->IsCollected()) << "picked up";
    EXPECT_EQ(second.State(), ZoneGateState::NoBarrier);

    Zones::ZoneGateController& third = Gate("sunken_gate_3");
    EXPECT_EQ(third.State(), ZoneGateState::LockedBarrier);
    FightAlong(10, std::size(Testing::MarshSunkenCampRoute));
    EXPECT_EQ(third.State(), ZoneGateState::NoBarrier);
    const double took = WinAtTheRing();

    const Testing::Fighter::Tally& figures = fighter.Figures();
    EXPECT_EQ(figures.Kills, 6 + 10 + 3 + 3 + 3 + 4);
    EXPECT_GT(figures.Gold, figures.Kills / 2);
    EXPECT_TRUE(hero->IsAlive().Value());
    fmt::print("Sunken Camp: {:.0f} s, {} kills, {} hits for {} health, {} gold\n", took, figures.Kills, figures.Hits,
               figures.Damage, figures.Gold);
    ExpectWon("Sunken Camp");
}

TEST_F(SunkenCamp, APlayerWhoStandsToEveryFightAndNeverDodgesLoses) {
    ExpectStandingToEveryFightLoses("Sunken Camp");
}

/// Twenty draws, in two halves that run side by side.
class SunkenCampSeeds : public testing::TestWithParam<std::uint64_t> {};

TEST_P(SunkenCampSeeds, NoRunOfTheRouteIsStuckWhateverTheDraws) {
    // Other draws of chance move the enemies, their shots and their drops: a run may end in a death, as a player's
    // try may, but none may leave a gate shut or an enemy out of reach.
    Testing::SweepSeeds(Mission, Testing::MarshSunkenCampRoute, Reached, GetParam(), 10).Expect(8, "Sunken Camp");
}

INSTANTIATE_TEST_SUITE_P(Draws, SunkenCampSeeds, testing::Values(std::uint64_t{2}, std::uint64_t{12}));

}  // namespace
}  // namespace Game
