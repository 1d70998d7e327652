// The first mission of the Foundry played through the composed game with the shipped scene, from a profile that
// has come this far with its pistol upgraded: fought through by the overlay's stick as a player fights, past the rams
// that charge down the rails, won at the truck; and lost by a player who stands where the hero came in.

#include <gmock/gmock.h>

#include "battle/zones/ZoneGateController.h"
#include "frame/messages/GameMessages.h"
#include "platform/audio/SoundClip.h"
#include "support/game/LoadingBayRoute.h"
#include "support/game/MissionRun.h"
#include "ui/missions/MissionPopups.h"

namespace Game {
namespace {

using ::Game::UI::Views::MissionFinishView;

constexpr std::string_view Mission = "Level_Foundry_01";
/// What a player who reached the Foundry carries: the Ranger with the pistol upgraded as far as common goes.
const Testing::Profile Reached{{}, "Pistol_Common_4"};

class LoadingBay : public Testing::MissionTest {
protected:
    LoadingBay() : MissionTest(Mission, Testing::LoadingBayRoute, Reached) {}
};

TEST_F(LoadingBay, TheHeroFightsPastTheRamsOnTheRailsAndWinsAtTheTruck) {
    ASSERT_NE(hero, nullptr);
    EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
    // The works sound of their own land beneath the battle's music.
    const std::vector<const SoundClip*> playing = world.PlayingClips();
    EXPECT_THAT(playing, testing::Contains(world.GetAssets().Load<SoundClip>("foundry").get()));
    EXPECT_THAT(playing, testing::Not(testing::Contains(world.GetAssets().Load<SoundClip>("outskirts").get())));
    // Where each ram stood as it pawed before a charge, and how often one threw the hero.
    std::vector<Vec3> charges;
    int stuns = 0;
    Subscriptions heard;
    heard += world.Project<GameMessenger>().Subscribe<RushPreparingEventGameEvent>(
        [&](const RushPreparingEventGameEvent& event) { charges.push_back(event.Param->Position()); });
    heard += world.Project<GameMessenger>().Subscribe<HeroStunned>([&] { ++stuns; });

    // The bay's shutter holds until its walkers, its gunner and the ram from the rails are down.
    Zones::ZoneGateController& first = Gate("gate_1");
    EXPECT_EQ(first.State(), ZoneGateState::LockedBarrier);
    FightAlong(0, 4);
    EXPECT_TRUE(fighter.IsClear("bay"));
    FightAlong(4, 5);
    EXPECT_EQ(first.State(), ZoneGateState::NoBarrier);

    // The yard shuts its shutter behind the hero and lifts it once its pyro, gunners and ram are down.
    Zones::ZoneGateController& second = Gate("gate_2");
    EXPECT_EQ(second.State(), ZoneGateState::LockedBarrier);
    FightAlong(5, 9);
    EXPECT_EQ(second.State(), ZoneGateState::NoBarrier);
    EXPECT_TRUE(fighter.IsClear("yard"));

    // The furnace hall, its last shutter, and into the pick-up ring.
    Zones::ZoneGateController& third = Gate("gate_3");
    EXPECT_EQ(third.State(), ZoneGateState::LockedBarrier);
    FightAlong(9, std::size(Testing::LoadingBayRoute));
    EXPECT_EQ(third.State(), ZoneGateState::NoBarrier);
    const double took = WinAtTheRing();

    // Every enemy of the waves fell, three rams among them, and left gold; the hero took hits and lived.
    const Testing::Fighter::Tally& figures = fighter.Figures();
    EXPECT_EQ(figures.Kills, 7 + 8 + 9);
    EXPECT_GT(figures.Gold, figures.Kills / 2) << "picked up as it fell";
    EXPECT_GT(figures.Hits, 0);
    EXPECT_TRUE(hero->IsAlive().Value());
    // The rams charged, one of them at least down the rails' clear line.
    const auto onRails = std::ranges::count_if(charges, [](Vec3 at) { return std::abs(at.x + 1.9f) < 0.9f; });
    EXPECT_GE(charges.size(), 2u);
    EXPECT_GT(onRails, 0);
    fmt::print(
        "Loading Bay: {:.0f} s, {} kills, {} hits for {} health, {} gold; {} charges, {} from the rails, {} "
        "stuns\n",
        took, figures.Kills, figures.Hits, figures.Damage, figures.Gold, charges.size(), onRails, stuns);

    ExpectWon("Loading Bay");
    EXPECT_EQ(world.Find<MissionFinishView>()->Data().StarsCount, took < 130   ? 3
                                                                  : took < 180 ? 2
                                                                               : 1)
        << "by the mission's star times";
}

TEST_F(LoadingBay, AHeroThatStandsWhereItCameInLoses) {
    ASSERT_NE(hero, nullptr);
    // It shoots what comes to it, but the scout picks it off from beyond its pistol's reach.
    ASSERT_TRUE(world.RunUntil([&] { return wins + defeats > 0 || !hero->IsAlive().Value(); }, 240));
    EXPECT_FALSE(hero->IsAlive().Value());
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(Gate("gate_1").State(), ZoneGateState::LockedBarrier);
}

TEST(LoadingBaySeeds, NoRunOfTheRouteIsStuckWhateverTheDraws) {
    // Other draws of chance move the enemies, their shots and their drops. A run may end in a death, as a player's
    // try may, but none may leave a gate shut or an enemy out of reach; and most are won.
    Testing::SweepSeeds(Mission, Testing::LoadingBayRoute, Reached).Expect(16, "Loading Bay");
}

}  // namespace
}  // namespace Game
