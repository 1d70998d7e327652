// The last mission of the Dunes played through the composed game with the shipped scene: up the ridge and through
// the caravan's camp by the overlay's stick and the ability's button, shut into the hollow with the worm, the worm
// fought down through its dives and quakes, and the mission won at the truck beyond the north shutter.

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

}  // namespace
}  // namespace Game
