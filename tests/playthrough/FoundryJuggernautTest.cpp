// The Foundry's boss mission played through the composed game with the shipped scene, from the profile a player has
// after Furnace Row: up the slag yard and the gantry lane by the overlay's stick, shut into the casting hall with the
// juggernaut, the juggernaut fought down through its charges and fire trails, and the mission won at the truck beyond
// the hall's north shutter; lost by a player who never moves the stick; and never stuck, whatever the draws. And the
// juggernaut's own hall, which holds it and the hero through its charges.

#include <gmock/gmock.h>

#include "battle/zones/ZoneGateController.h"
#include "enemies/EnemyPool.h"
#include "frame/messages/GameMessages.h"
#include "playthrough/FoundryRoutes.h"
#include "support/game/Fighter.h"
#include "support/game/MissionRun.h"
#include "support/game/Thumb.h"
#include "ui/missions/MissionPopups.h"

namespace Game {
namespace {

using Testing::JuggernautRoute;

constexpr std::string_view Mission = "Level_Foundry_03";
/// The Ranger a rarity up on the Foundry's cards, with the epic rifle Furnace Row gave.
const Testing::Profile Reached{"Ranger_Rare_1", "Rifle_Epic_1"};

class TheJuggernaut : public Testing::MissionTest {
protected:
    TheJuggernaut() : MissionTest(Mission, JuggernautRoute, Reached) { useAbilities = true; }

    /// The juggernaut on the field, if it has come.
    IEnemy* Boss() { return world.EnemyFrom("foundry3_hall_pit"); }
};

TEST_F(TheJuggernaut, TheHeroFightsThroughTheYardAndFellsTheJuggernautInTheCastingHall) {
    ASSERT_NE(hero, nullptr);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());

    FightAlong(0, 6);
    EXPECT_TRUE(fighter.IsClear("yard"));
    FightAlong(6, 11);
    EXPECT_TRUE(fighter.IsClear("lane"));
    EXPECT_EQ(Boss(), nullptr) << "not before the hero is in the hall";

    // In the hall the way back is blocked and the juggernaut rises; the north shutter holds until it falls.
    FightAlong(11, 12);
    EXPECT_EQ(Gate("hall_back").State(), ZoneGateState::BarrierOnly);
    EXPECT_EQ(Gate("gate_3").State(), ZoneGateState::LockedBarrier);
    ASSERT_TRUE(world.RunUntil([&] { return Boss() != nullptr; }, 5));
    const double bossAt = world.GetScheduler().Clock().Time();
    // It charges the hero, pawing first, more than once.
    int charges = 0;
    const Subscription heard = world.Project<GameMessenger>().Subscribe<RushPreparingEventGameEvent>(
        [&](const RushPreparingEventGameEvent& event) { charges += event.Param == Boss() ? 1 : 0; });
    FightAlong(12, 13);
    const double bossTook = world.GetScheduler().Clock().Time() - bossAt;
    EXPECT_EQ(Gate("gate_3").State(), ZoneGateState::NoBarrier);
    EXPECT_GE(charges, 2);
    FightAlong(13, std::size(JuggernautRoute));

    const double took = WinAtTheRing();
    const Testing::Fighter::Tally& figures = fighter.Figures();
    EXPECT_EQ(figures.Kills, 9 + 7 + 1 + 2 + 2);
    EXPECT_GT(abilitiesUsed, 0) << "the anger paid for the airstrike";
    EXPECT_TRUE(hero->IsAlive().Value());
    ExpectWon("The Juggernaut");
    const MissionFinishedData& result = world.Find<::Game::UI::Views::MissionFinishView>()->Data();
    EXPECT_EQ(result.StarsCount, took < 135 ? 3 : took < 180 ? 2 : 1) << "by the mission's star times";
    EXPECT_GE(Result().Income, 1300 + figures.Gold) << "the win pays its reward's gold besides";
    fmt::print(
        "The Juggernaut: {:.0f} s ({:.0f} s on the boss, {} charges), {} kills, {} hits for {} health, {} gold picked "
        "up, "
        "{} of income, {} airstrikes\n",
        took, bossTook, charges, figures.Kills, figures.Hits, figures.Damage, figures.Gold, Result().Income,
        abilitiesUsed);
}

TEST_F(TheJuggernaut, AHeroThatNeverMovesIsOverrun) {
    ExpectStandingStillLoses();
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
}

TEST(JuggernautHall, TheBossChargesAboutItsHallAndNeitherItNorTheHeroEverLeavesIt) {
    // Charges at speed against rim walls a hand thick: the hall must hold both the boss and the hero it throws.
    Testing::BattleWorld world;
    world.LoadSceneNow("Arena_JuggernautBoss");
    IPlayerHero* hero = world.WaitForHero();
    ASSERT_NE(hero, nullptr);
    Enemies::EnemyPoolWorker& worker = world.SpawnShipped("JuggernautBoss", Platform::Vec3(1.2f, 0, 5));
    IEnemy* boss = worker.GetObject().NearestScope().Get<Enemies::EnemyFacadeValue>().Value().Get();
    ASSERT_NE(boss, nullptr);
    int charges = 0;
    const Subscription heard = world.Project<GameMessenger>().Subscribe<RushPreparingEventGameEvent>(
        [&](const RushPreparingEventGameEvent& event) { charges += event.Param == boss ? 1 : 0; });
    const auto inHall = [](Platform::Vec3 at) { return std::abs(at.x) < 10 && at.z > -12 && at.z < 12; };
    int bossOut = 0, heroOut = 0;
    Testing::Fighter fighter(world);
    Testing::Thumb thumb(world);
    world.RunUntil(
        [&] {
            // The test keeps the hero up: what is watched is where the two go.
            if (hero->Health().Value() < hero->MaxHealth().Value() / 2) hero->Heal();
            thumb.Follow(fighter.Steer(std::nullopt));
            bossOut += boss->IsAlive().Value() && !inHall(boss->Position()) ? 1 : 0;
            heroOut += inHall(hero->Position()) || hero->Position().z < -12 ? 0 : 1;
            return !boss->IsAlive().Value();
        },
        60);
    fmt::print("The juggernaut's hall: {} charges in {:.0f} s\n", charges, world.GetScheduler().Clock().Time());
    EXPECT_GE(charges, 3);
    EXPECT_EQ(bossOut, 0);
    EXPECT_EQ(heroOut, 0);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
}

TEST(TheJuggernautSeeds, NoRunOfTheRouteIsStuckWhateverTheDraws) {
    Testing::SweepSeeds(Mission, JuggernautRoute, Reached).Expect(16, "The Juggernaut");
}

}  // namespace
}  // namespace Game
