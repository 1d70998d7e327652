// The last mission of the Dunes played through the composed game with the shipped scene: up the ridge and through
// the caravan's camp by the overlay's stick and the ability's button, shut into the hollow with the worm, the worm
// fought down through its dives and quakes, and the mission won at the truck beyond the north shutter; lost by one
// who stands to every fight, and by one who never upgraded.

#include "enemies/EnemyPool.h"
#include "playthrough/DunesRoutes.h"
#include "playthrough/DunesRun.h"
#include "weapons/views/EarthQuakeWeaponView.h"

namespace Game {
namespace {

class TheWorm : public Testing::DunesRun {
protected:
    TheWorm() : DunesRun("Level_Dunes_03", Testing::WormRoute) {}

    /// The worm on the field, if it has come.
    IEnemy* Worm() {
        for (auto* worker : world.FindAll<Enemies::EnemyPoolWorker>()) {
            IEnemy* enemy = worker->GetObject().NearestScope().Get<Enemies::EnemyFacadeValue>().Value().Get();
            if (enemy && enemy->SpawnerId() == "dunes3_hollow_middle") return enemy;
        }
        return nullptr;
    }
};

TEST_F(TheWorm, TheHeroFightsThroughTheCampAndKillsTheWormInTheHollow) {
    ASSERT_NE(hero, nullptr);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
    FightAlong(0, 5);
    EXPECT_TRUE(fighter.IsClear("ridge"));
    FightAlong(5, 10);
    EXPECT_TRUE(fighter.IsClear("camp"));
    EXPECT_EQ(Worm(), nullptr) << "not before the hero is in the hollow";

    // In the hollow the way back is blocked and the worm comes up; the north shutter holds until it is dead. While it
    // lives it goes under the sand, and the ground tears open near the hero.
    EXPECT_EQ(Gate("hollow_back").State(), ZoneGateState::BarrierOnly);
    EXPECT_EQ(Gate("gate_3").State(), ZoneGateState::LockedBarrier);
    ASSERT_TRUE(world.RunUntil([&] { return Worm() != nullptr; }, 5));
    const double wormAt = Now();
    int ruptures = 0;
    std::set<const ::Game::Weapons::WormBoss::PeriodicDamageArea*> seen;
    const Subscription watching = world.GetScheduler().On(Phase::LateTick).Subscribe([&] {
        for (const auto* rupture : world.FindAll<::Game::Weapons::WormBoss::PeriodicDamageArea>())
            if (seen.insert(rupture).second) ++ruptures;
    });
    FightAlong(10, 11);
    const double wormTook = Now() - wormAt;
    EXPECT_GT(ruptures, 0) << "the worm quaked";
    EXPECT_EQ(Gate("gate_3").State(), ZoneGateState::NoBarrier);
    FightAlong(11, std::size(Testing::WormRoute));
    const double took = WinAtTheRing();

    const Testing::Fighter::Tally& figures = fighter.Figures();
    EXPECT_EQ(figures.Kills, 9 + 12 + 1 + 4) << "every enemy fell, the worm and the matryoshka's brood too";
    EXPECT_GT(abilitiesUsed, 0) << "the airstrike was called";
    EXPECT_TRUE(hero->IsAlive().Value());
    fmt::print(
        "The Worm: {:.0f} s ({:.0f} s on the worm, {} ruptures), {} kills, {} hits for {} health, {} gold, {} "
        "airstrikes\n",
        took, wormTook, ruptures, figures.Kills, figures.Hits, figures.Damage, figures.Gold, abilitiesUsed);
    ExpectWon("The Worm");
}

TEST_F(TheWorm, APlayerWhoStandsToEveryFightAndNeverDodgesLoses) {
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(StandToEveryFight(400));
    EXPECT_FALSE(hero->IsAlive().Value()) << "still standing after " << standingLegs << " legs";
    EXPECT_EQ(wins, 0);
    fmt::print("Standing to fight: down after {} legs, {} hits for {} health, {} kills\n", standingLegs,
               fighter.Figures().Hits, fighter.Figures().Damage, fighter.Figures().Kills);
}

class TheWormNeverUpgraded : public Testing::DunesRun {
protected:
    TheWormNeverUpgraded() : DunesRun("Level_Dunes_03", Testing::WormRoute, Testing::NeverUpgraded) {}
};

TEST_F(TheWormNeverUpgraded, TheFirstHeroWithItsFirstRifleFallsHoweverWellItIsPlayed) {
    ASSERT_NE(hero, nullptr);
    const Testing::RunResult result = FightThrough();
    EXPECT_FALSE(result.Won);
    EXPECT_TRUE(result.Fell) << "stopped after " << result.Legs << " legs";
    fmt::print("Never upgraded: down after {:.0f} s, {} kills\n", result.Seconds, result.Figures.Kills);
}

TEST(TheWormSeeds, NoRunOfTheRouteIsStuckWhateverTheDraws) {
    // Other draws of chance move the enemies, the worm's dives, their shots and their drops. A run may end in a
    // death, as a player's try may, but none may leave a gate shut or an enemy out of reach; and most are won.
    const Testing::SeedSweep sweep =
        Testing::SweepSeeds("Level_Dunes_03", Testing::WormRoute, Testing::DunesSpender, 2, 20, true);
    EXPECT_THAT(sweep.Stuck, testing::IsEmpty());
    EXPECT_THAT(sweep.Problems, testing::IsEmpty());
    EXPECT_GE(sweep.Won, 15) << sweep.Fell << " fell";
    fmt::print("The Worm over 20 draws: {} won, {} fell, {:.0f} s and {:.0f} gold on average\n", sweep.Won, sweep.Fell,
               sweep.Mean([](const Testing::RunResult& run) { return run.Seconds; }),
               sweep.Mean([](const Testing::RunResult& run) { return double(run.Income); }));
}

}  // namespace
}  // namespace Game
