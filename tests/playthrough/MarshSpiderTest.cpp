// The Marsh's boss mission played through the composed game with the shipped scene, from the profile a player has
// after Sunken Camp: up the drowned wood and over the boardwalk by the overlay's stick, shut into the clearing with
// the spider, the spider fought down with the air strike's help, and the mission won at the truck beyond the north
// gate; lost by one who walks the way but stands still in every fight; and never stuck, whatever the draws.

#include <gmock/gmock.h>

#include "battle/abilities/HeroAbilities.h"
#include "battle/pickups/Pickups.h"
#include "battle/zones/ZoneGateController.h"
#include "enemies/EnemyPool.h"
#include "playthrough/MarshSpiderRoute.h"
#include "support/game/MissionRun.h"
#include "ui/battle/Abilities.h"

namespace Game {
namespace {

using HeroAbilities::HeroAbilitiesSystem;
using HeroAbilities::UI::AbilityButtonView;

using Testing::MarshSpiderRoute;

constexpr std::string_view Mission = "Level_Marsh_03";
/// The Ranger as the first two missions of the Marsh leave it: the Ranger's cards of Sunken Camp take it to its first
/// rare step, and the gold left over buys the rifle's last common level.
const Testing::Profile Reached{"Ranger_Rare_1", "Rifle_Common_4"};
/// The leg that waits in the clearing for the spider and its young to fall.
constexpr size_t TheBoss = 13;

/// The spider on the field, if it has come.
IEnemy* Boss(Testing::BattleWorld& world) {
    for (auto* worker : world.FindAll<Enemies::EnemyPoolWorker>()) {
        IEnemy* enemy = worker->GetObject().NearestScope().Get<Enemies::EnemyFacadeValue>().Value().Get();
        if (enemy && enemy->SpawnerId() == "marsh3_clearing_middle") return enemy;
    }
    return nullptr;
}

/// Fights the leg as the fighter decides, and whenever the anger pays for the air strike while the spider is on the
/// field, takes the thumb off the stick to tap the strike's button, as a player does; the strikes called, or none
/// once `seconds` ran out or the hero fell.
std::optional<int> FightCallingStrikes(Testing::BattleWorld& world, Testing::Thumb& thumb, Testing::Fighter& fighter,
                                       size_t leg, float seconds = 240) {
    HeroAbilitiesSystem& abilities = world.Battle().Get<HeroAbilitiesSystem>();
    const HeroAbilities::HeroAbility& strike = **abilities.Abilities().begin();
    const auto ready = [&] { return strike.CanBeUsed().Value() && abilities.AngerCounter().Value() >= strike.Price(); };
    const auto alive = [&] {
        return world.Units().PlayerHero().Value() && world.Units().PlayerHero().Value()->IsAlive().Value();
    };
    int strikes = 0;
    const double until = world.Clock().Time() + seconds;
    while (!fighter.HasDone(leg)) {
        const bool paused = world.RunUntil(
            [&] {
                if (fighter.HasDone(leg) || !alive()) return true;
                if (Boss(world) && Boss(world)->IsAlive().Value() && ready()) return true;
                thumb.Follow(fighter.Steer(leg));
                return false;
            },
            static_cast<float>(until - world.Clock().Time()));
        if (!paused || !alive()) return std::nullopt;
        if (fighter.HasDone(leg)) break;
        const int anger = abilities.AngerCounter().Value();
        thumb.Lift();
        world.Tap(world.SceneRoot().FindBelow<AbilityButtonView>()->GetObject());
        EXPECT_LT(abilities.AngerCounter().Value(), anger) << "the tap paid for the strike";
        ++strikes;
    }
    return strikes;
}

class TheSpider : public Testing::MissionTest {
protected:
    TheSpider() : MissionTest(Mission, MarshSpiderRoute, Reached) {}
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

    // In the clearing the way back is blocked and the spider comes down; the north gate holds until it falls. The
    // armour charge by the entrance is the hero's on the way in.
    FightAlong(11, TheBoss);
    EXPECT_FALSE(charge()) << "picked up";
    EXPECT_EQ(Gate("clearing_back").State(), ZoneGateState::BarrierOnly);
    EXPECT_EQ(Gate("spider_gate_3").State(), ZoneGateState::LockedBarrier);
    ASSERT_TRUE(world.RunUntil([&] { return Boss(world) != nullptr; }, 5));
    const double bossAt = Now();
    const std::optional<int> strikes = FightCallingStrikes(world, thumb, fighter, TheBoss);
    ASSERT_TRUE(strikes) << (hero->IsAlive().Value() ? "the spider still stands" : "fell to the spider");
    const double bossTook = Now() - bossAt;
    EXPECT_GT(*strikes, 0) << "the air strike was called on the spider";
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
        took, bossTook, *strikes, figures.Kills, figures.Hits, figures.Damage, figures.Gold, Result().Income);
}

TEST_F(TheSpider, APlayerWhoStandsToEveryFightAndNeverDodgesLoses) {
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(StandToEveryFight(400));
    EXPECT_FALSE(hero->IsAlive().Value()) << "still standing after " << standingLegs << " legs";
    EXPECT_EQ(wins, 0);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
    fmt::print("Standing to fight: down after {} legs, {} hits for {} health, {} kills\n", standingLegs,
               fighter.Figures().Hits, fighter.Figures().Damage, fighter.Figures().Kills);
}

TEST(TheSpiderSeeds, NoRunOfTheRouteIsStuckWhateverTheDraws) {
    // Other draws of chance move the enemies, the spider's bombs and the drops. A run may end in a death, as a
    // player's try may, but none may leave a gate shut, an enemy out of reach or the hero off the ground; and most
    // are won, even by a player who never calls the air strike.
    const Testing::SeedSweep sweep = Testing::SweepSeeds(Mission, MarshSpiderRoute, Reached);
    EXPECT_THAT(sweep.Stuck, testing::IsEmpty());
    EXPECT_THAT(sweep.Problems, testing::IsEmpty());
    EXPECT_GE(sweep.Won, 16) << sweep.Fell << " deaths";
    fmt::print("The Spider over 20 draws: {} won, {} died, {:.0f} s and {:.0f} gold on average\n", sweep.Won,
               sweep.Fell, sweep.Mean([](const Testing::RunResult& run) { return run.Seconds; }),
               sweep.Mean([](const Testing::RunResult& run) { return double(run.Income); }));
}

}  // namespace
}  // namespace Game
