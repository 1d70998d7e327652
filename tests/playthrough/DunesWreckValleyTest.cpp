// The second mission of the Dunes played through the composed game with the shipped scene: down the wash, held in
// the valley while raiders stream out of the wrecks until enough are down for its lock to give, and up the pass to
// the truck.

#include "playthrough/DunesRoutes.h"
#include "playthrough/DunesRun.h"

namespace Game {
namespace {

class WreckValley : public Testing::DunesRun {
protected:
    WreckValley() : DunesRun("Level_Dunes_02", Testing::WreckValleyRoute) {}
};

TEST_F(WreckValley, TheHeroHoldsTheValleyUntilItsLockGivesAndFightsUpThePassToTheTruck) {
    ASSERT_NE(hero, nullptr);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
    FightAlong(0, 5);
    EXPECT_TRUE(fighter.IsClear("wash"));
    EXPECT_EQ(Gate("gate_1").State(), ZoneGateState::NoBarrier);

    // In the valley the far shutter holds after its own waves are down, for as long as too few have fallen; the
    // raiders stop once it opens.
    Zones::ZoneGateController& second = Gate("gate_2");
    EXPECT_EQ(second.State(), ZoneGateState::LockedBarrier);
    const int before = fighter.Figures().Kills;
    bool heldAfterItsWaves = false;
    const Subscription watching = world.GetScheduler().On(Phase::LateTick).Subscribe([&] {
        heldAfterItsWaves |= fighter.IsClear("dunes2_valley.dunes2_valley_a") &&
                             second.State() == ZoneGateState::LockedBarrier && fighter.Figures().Kills - before < 24;
    });
    FightAlong(5, 10);
    EXPECT_EQ(second.State(), ZoneGateState::NoBarrier);
    EXPECT_TRUE(heldAfterItsWaves) << "the valley's own waves are not all its lock asks";
    const int valleyKills = fighter.Figures().Kills - before;
    EXPECT_GE(valleyKills, 24);
    // Raiders already out may fight on, but no more come.
    std::set<const IEnemy*> raiders;
    const auto countRaiders = [&] {
        for (const auto& enemy : world.Units().EnemiesActive()) {
            if (enemy && enemy->SpawnerId() == "dunes2_valley_raiders") raiders.insert(enemy.Get());
        }
        return raiders.size();
    };
    const size_t raidersThen = countRaiders();
    thumb.Hold();
    world.RunUntil(
        [&] {
            countRaiders();
            return false;
        },
        8);
    EXPECT_EQ(raiders.size(), raidersThen) << "no raiders once the lock gave";

    Zones::ZoneGateController& third = Gate("gate_3");
    EXPECT_EQ(third.State(), ZoneGateState::LockedBarrier);
    FightAlong(10, std::size(Testing::WreckValleyRoute));
    EXPECT_EQ(third.State(), ZoneGateState::NoBarrier);
    const double took = WinAtTheRing();

    const Testing::Fighter::Tally& figures = fighter.Figures();
    EXPECT_GE(figures.Kills, 9 + 24 + 11);
    EXPECT_GT(figures.Gold, figures.Kills / 2) << "picked up as it fell";
    EXPECT_GT(abilitiesUsed, 0) << "the airstrike was called on a pack";
    EXPECT_TRUE(hero->IsAlive().Value());
    fmt::print("Wreck Valley: {:.0f} s, {} kills ({} in the valley), {} hits for {} health, {} gold, {} airstrikes\n",
               took, figures.Kills, valleyKills, figures.Hits, figures.Damage, figures.Gold, abilitiesUsed);
    ExpectWon("Wreck Valley");
}

}  // namespace
}  // namespace Game
