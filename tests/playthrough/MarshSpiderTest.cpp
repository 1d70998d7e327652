// The Marsh's boss mission played through the composed game with the shipped scene, from the profile a player has
// after Sunken Camp: up the drowned wood and over the boardwalk by the overlay's stick, shut into the clearing with
// the spider, the spider fought down with the air strike's help, and the mission won at the truck beyond the north
// gate; lost by one who walks the way but stands still in every fight; and never stuck, whatever the draws.

#include <gmock/gmock.h>

#include "battle/pickups/Pickups.h"
#include "battle/zones/ZoneGateController.h"
#include "playthrough/MarshSpiderRoute.h"
#include "support/game/MissionRun.h"

namespace Game {
namespace {

using Testing::MarshSpiderRoute;

constexpr std::string_view Mission = "Level_Marsh_03";
/// The Ranger as the first two missions of the Marsh leave it: the Ranger's cards of Sunken Camp take it to its first
/// rare step, and the gold left over buys the rifle's last common level.
const Testing::Profile Reached{"Ranger_Rare_1", "Rifle_Common_4"};
/// The leg that waits in the clearing for the spider and its young to fall.
constexpr size_t TheBoss = 13;

/// The spider on the field, if it has come.
IEnemy* Boss(Testing::BattleWorld& world) {
    return world.EnemyFrom("marsh3_clearing_middle");
}

class TheSpider : public Testing::MissionTest {
protected:
    /// The player taps the air strike's button whenever the anger pays for it and enemies are near.
    TheSpider() : MissionTest(Mission, MarshSpiderRoute, Reached) { useAbilities = true; }
};

TEST_F(TheSpider, TheHeroFightsThroughTheWoodAndOverTheBoardwalkAndFellsTheSpiderInItsClearing) {
    ASSERT_NE(hero, nullptr);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());

    // The wood's gate holds until its walkers, the young from the nests and the gunner's band are down.
    EXPECT_EQ(Gate("spider_gate_1").State(), ZoneGateState::LockedBarrier);
    FightAlong(0, 5);
    EXPECT_TRUE(fighter.IsClear("hollow"));
    EXPECT_EQ(Gate("spider_gate_1").State(), ZoneGateState::NoBarrier);

    // The armour charge lies in the clearing's entrance until the hero comes for it.
    const auto charge = [&] {
        for (const PowerUpCollectView* pickup : world.FindAll<PowerUpCollectView>())
            if (!pickup->IsCollected() && pickup->PowerUpId() == "Armor_Pickup") return true;
        return false;
    };
    EXPECT_TRUE(charge());
    EXPECT_EQ(Gate("spider_gate_2").State(), ZoneGateState::LockedBarrier);
    FightAlong(5, 11);
    EXPECT_TRUE(fighter.IsClear("crossing"));
    EXPECT_EQ(Gate("spider_gate_2").State(), ZoneGateState::NoBarrier);
    EXPECT_EQ(Boss(world), nullptr) << "not before the hero is in the clearing";

    // In the clearing the way back is blocked and the spider comes down; the north gate holds until it and its young
    // are down.
    FightAlong(11, TheBoss);
    EXPECT_FALSE(charge()) << "picked up";
    EXPECT_EQ(Gate("clearing_back").State(), ZoneGateState::BarrierOnly);
    EXPECT_EQ(Gate("spider_gate_3").State(), ZoneGateState::LockedBarrier);
    ASSERT_TRUE(world.RunUntil([&] { return Boss(world) != nullptr; }, 5));
    const double bossAt = Now();
    const int strikesBefore = abilitiesUsed;
    FightAlong(TheBoss, TheBoss + 1);
    const double bossTook = Now() - bossAt;
    const int strikes = abilitiesUsed - strikesBefore;
    EXPECT_GT(strikes, 0) << "the air strike was called on the spider";
    EXPECT_EQ(Gate("spider_gate_3").State(), ZoneGateState::NoBarrier);
    FightAlong(TheBoss + 1, std::size(MarshSpiderRoute));

    ASSERT_TRUE(StepIntoTheRing());
    const double took = Now() - startedAt;
    const Testing::Fighter::Tally& figures = fighter.Figures();
    EXPECT_GE(figures.Kills, 10 + 15 + 1 + 6) << "every wave, the spider and its young";
    EXPECT_GT(figures.Gold, figures.Kills / 2);
    EXPECT_TRUE(hero->IsAlive().Value());
    ExpectWon("The Spider");
    fmt::print(
        "The Spider: {:.0f} s ({:.0f} s on the boss, {} strikes), {} kills, {} hits for {} health, {} gold picked up, "
        "{} gold in all\n",
        took, bossTook, strikes, figures.Kills, figures.Hits, figures.Damage, figures.Gold, Result().Income);
}

TEST_F(TheSpider, APlayerWhoStandsToEveryFightAndNeverDodgesLoses) {
    ExpectStandingToEveryFightLoses("The Spider");
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
}

TEST(TheSpiderSeeds, NoRunOfTheRouteIsStuckWhateverTheDraws) {
    // Other draws of chance move the enemies, the spider's bombs and the drops. A run may end in a death, as a
    // player's try may, but none may leave a gate shut, an enemy out of reach or the hero off the ground; and most
    // are won.
    Testing::SweepSeeds(Mission, MarshSpiderRoute, Reached, 2, 20, true).Expect(16, "The Spider");
}

}  // namespace
}  // namespace Game
