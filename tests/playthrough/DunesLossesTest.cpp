// The Dunes' three missions as the players who should not win them play them, and over other draws of chance: one
// who walks the way but stands still in every fight, and one who never upgraded, the first hero with its first
// rifle, fought as well as the spender fights, both fall; the spender's runs under twenty other seeds never get
// stuck and mostly win.

#include "playthrough/DunesRoutes.h"
#include "playthrough/DunesRun.h"

namespace Game {
namespace {

struct Mission {
    std::string_view Id, Name;
    std::span<const Testing::Leg> Route;
};

const Mission Missions[] = {{"Level_Dunes_01", "DryDock", Testing::DryDockRoute},
                            {"Level_Dunes_02", "WreckValley", Testing::WreckValleyRoute},
                            {"Level_Dunes_03", "TheWorm", Testing::WormRoute}};

std::string NameOf(const testing::TestParamInfo<Mission>& info) {
    return std::string(info.param.Name);
}

class Standing : public Testing::DunesRun, public testing::WithParamInterface<Mission> {
protected:
    Standing() : DunesRun(GetParam().Id, GetParam().Route) {}
};

TEST_P(Standing, APlayerWhoStandsToEveryFightAndNeverDodgesLoses) {
    ExpectStandingToEveryFightLoses(GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(Dunes, Standing, testing::ValuesIn(Missions), NameOf);

class NeverUpgraded : public Testing::DunesRun, public testing::WithParamInterface<Mission> {
protected:
    NeverUpgraded() : DunesRun(GetParam().Id, GetParam().Route, Testing::NeverUpgraded) {}
};

TEST_P(NeverUpgraded, TheFirstHeroWithItsFirstRifleFallsHoweverWellItIsPlayed) {
    ASSERT_NE(hero, nullptr);
    const Testing::RunResult result = FightThrough();
    EXPECT_FALSE(result.Won);
    EXPECT_TRUE(result.Fell) << "stopped after " << result.Legs << " legs";
    fmt::print("{}, never upgraded: down after {:.0f} s, {} kills\n", GetParam().Name, result.Seconds,
               result.Figures.Kills);
}

INSTANTIATE_TEST_SUITE_P(Dunes, NeverUpgraded, testing::ValuesIn(Missions), NameOf);

class Seeds : public testing::TestWithParam<Mission> {};

TEST_P(Seeds, NoRunOfTheRouteIsStuckWhateverTheDraws) {
    // Other draws of chance move the enemies, the worm's dives, their shots and their drops. A run may end in a
    // death, as a player's try may, but none may leave a gate shut or an enemy out of reach; and most are won.
    Testing::SweepSeeds(GetParam().Id, GetParam().Route, Testing::DunesSpender, 2, 20, true)
        .Expect(15, GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(Dunes, Seeds, testing::ValuesIn(Missions), NameOf);

}  // namespace
}  // namespace Game
