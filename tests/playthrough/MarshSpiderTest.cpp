// The Marsh's boss mission played through the composed game with the shipped scene, from the profile a player has
// after Sunken Camp: up the drowned wood and over the boardwalk by the overlay's stick, shut into the clearing with
// the spider, the spider fought down with the air strike's help, and the mission won at the truck beyond the north
// gate; and lost by one who walks the way but stands still in every fight.

#include <gmock/gmock.h>

#include "battle/abilities/HeroAbilities.h"
#include "enemies/EnemyPool.h"
#include "playthrough/MarshRun.h"
#include "playthrough/MarshSpiderRoute.h"
#include "ui/battle/Abilities.h"

namespace Game {
namespace {

using HeroAbilities::HeroAbilitiesSystem;
using HeroAbilities::UI::AbilityButtonView;

class TheSpider : public Testing::MarshRun {
protected:
    /// The Ranger as the first two missions of the Marsh leave it: the Ranger's cards of Sunken Camp take it to its
    /// first rare step, and the gold left over buys the rifle's last common level.
    TheSpider() : MarshRun("Level_Marsh_03", Testing::MarshSpiderRoute, "Rifle_Common_4", "Ranger_Rare_1") {}

    /// The spider on the field, if it has come.
    IEnemy* Boss() {
        for (auto* worker : world.FindAll<Enemies::EnemyPoolWorker>()) {
            IEnemy* enemy = worker->GetObject().NearestScope().Get<Enemies::EnemyFacadeValue>().Value().Get();
            if (enemy && enemy->SpawnerId() == "marsh3_clearing_middle") return enemy;
        }
        return nullptr;
    }
    HeroAbilitiesSystem& Abilities() { return world.Battle().Get<HeroAbilitiesSystem>(); }
    /// The anger pays for the air strike.
    bool StrikeIsReady() {
        const HeroAbilities::HeroAbility& strike = **Abilities().Abilities().begin();
        return strike.CanBeUsed().Value() && Abilities().AngerCounter().Value() >= strike.Price();
    }

    /// Fights the leg as the fighter decides, and whenever the air strike is paid for while the spider is on the
    /// field, takes the thumb off the stick to tap its button, as a player does. The strikes called.
    int FightCallingStrikes(size_t leg, float seconds = 240) {
        int strikes = 0;
        const double until = Now() + seconds;
        while (Now() < until && !fighter.HasDone(leg) && hero->IsAlive().Value()) {
            world.RunUntil(
                [&] {
                    if (fighter.HasDone(leg) || !hero->IsAlive().Value()) return true;
                    if (Boss() && Boss()->IsAlive().Value() && StrikeIsReady()) return true;
                    thumb.Follow(fighter.Steer(leg));
                    return false;
                },
                static_cast<float>(until - Now()));
            if (!fighter.HasDone(leg) && hero->IsAlive().Value() && StrikeIsReady()) {
                const int anger = Abilities().AngerCounter().Value();
                thumb.Lift();
                world.Tap(world.SceneRoot().FindBelow<AbilityButtonView>()->GetObject());
                ++strikes;
                EXPECT_LT(Abilities().AngerCounter().Value(), anger) << "the tap paid for the strike";
            }
        }
        return strikes;
    }
};

TEST_F(TheSpider, TheHeroFightsThroughTheWoodAndOverTheBoardwalkAndFellsTheSpiderInItsClearing) {
    ASSERT_NE(hero, nullptr);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
    const double startedAt = Now();

    // The wood's gate holds until its walkers, the young from the nests and the gunner's band are down.
    EXPECT_EQ(Gate("spider_gate_1").State(), ZoneGateState::LockedBarrier);
    FightAlong(0, 5);
    EXPECT_TRUE(fighter.IsClear("hollow"));
    EXPECT_EQ(Gate("spider_gate_1").State(), ZoneGateState::NoBarrier);

    EXPECT_EQ(Gate("spider_gate_2").State(), ZoneGateState::LockedBarrier);
    FightAlong(5, 11);
    EXPECT_TRUE(fighter.IsClear("crossing"));
    EXPECT_EQ(Gate("spider_gate_2").State(), ZoneGateState::NoBarrier);
    EXPECT_EQ(Boss(), nullptr) << "not before the hero is in the clearing";

    // In the clearing the way back is blocked and the spider comes down; the north gate holds until it falls.
    FightAlong(11, 13);
    EXPECT_EQ(Gate("clearing_back").State(), ZoneGateState::BarrierOnly);
    EXPECT_EQ(Gate("spider_gate_3").State(), ZoneGateState::LockedBarrier);
    ASSERT_TRUE(world.RunUntil([&] { return Boss() != nullptr; }, 5));
    const double bossAt = Now();
    const int strikes = FightCallingStrikes(13);
    ASSERT_TRUE(hero->IsAlive().Value()) << "fell to the spider";
    ASSERT_TRUE(fighter.HasDone(13));
    const double bossTook = Now() - bossAt;
    EXPECT_GT(strikes, 0) << "the air strike was called on the spider";
    EXPECT_EQ(Gate("spider_gate_3").State(), ZoneGateState::NoBarrier);
    FightAlong(14, std::size(Testing::MarshSpiderRoute));

    ASSERT_TRUE(StepIntoTheRing());
    const double took = Now() - startedAt;
    const Testing::Fighter::Tally& figures = fighter.Figures();
    EXPECT_GE(figures.Kills, 10 + 11 + 1 + 5) << "every wave, the spider and its young";
    EXPECT_GT(figures.Gold, figures.Kills / 2);
    EXPECT_TRUE(hero->IsAlive().Value());
    fmt::print("The Spider: {:.0f} s ({:.0f} s on the boss, {} strikes), {} kills, {} hits for {} health, {} gold\n",
               took, bossTook, strikes, figures.Kills, figures.Hits, figures.Damage, figures.Gold);
    ExpectWon("The Spider");
}

TEST_F(TheSpider, APlayerWhoStandsToEveryFightAndNeverDodgesLoses) {
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(StandToEveryFight(400));
    EXPECT_FALSE(hero->IsAlive().Value()) << "still standing after " << standingLegs << " legs";
    EXPECT_EQ(wins, 0);
    fmt::print("Standing to fight: down after {} legs, {} hits for {} health, {} kills\n", standingLegs,
               fighter.Figures().Hits, fighter.Figures().Damage, fighter.Figures().Kills);
}

}  // namespace
}  // namespace Game
