#pragma once

// A mission as a player plays it: started as the map starts it (or by the map's own buttons), the hero come in and
// the intro closed, then fought along a route of legs by the overlay's stick, with what it cost and brought counted.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "battle/zones/ZoneGateController.h"
#include "support/game/BattleWorld.h"
#include "support/game/Fighter.h"
#include "support/game/Thumb.h"
#include "ui/missions/MissionPopups.h"

namespace Testing {

/// Where a player stands as a mission begins: the selected hero at a step of its ladder, the weapon record it
/// carries (its level is part of the record), and the missions passed before. What is left empty stays as the new
/// profile has it.
struct Profile {
    std::string_view HeroStep = {};
    std::string_view Weapon = {};
    std::vector<std::string> Passed = {};
};

/// Puts the profile into the game's services, as a player who got that far would have it.
void Equip(TestWorld& world, const Profile& profile);
/// The missions that come before this one on the map, in its order.
std::vector<std::string> MissionsBefore(TestWorld& world, std::string_view mission);

/// What one run of a mission came to.
struct RunResult {
    bool Won = false;
    bool Fell = false;   ///< the hero was down for good, or the mission lost
    size_t Legs = 0;     ///< legs of the route done
    double Seconds = 0;  ///< game time from the intro's end to the win, or to where the run stopped
    Fighter::Tally Figures;
    int Abilities = 0;  ///< abilities called
    int Income = 0;     ///< gold the profile gained from the start to the result, the mission's reward among it
};

class MissionRun {
public:
    MissionRun(TestWorld& world, std::string_view mission, std::span<const Leg> route);
    MissionRun(const MissionRun&) = delete;
    MissionRun& operator=(const MissionRun&) = delete;

    /// Asks for the mission as the map does, then waits for it as `Enter` does.
    void Start();
    /// Waits for the mission, once something has asked for it: the scene up, the hero in, the intro closed.
    /// From then on time, hits, kills, gold and income count.
    void Enter();

    Game::Zones::ZoneGateController& Gate(std::string_view id);
    /// Fights along the route's legs from `first` up to, not including, `end`, with the abilities when
    /// `useAbilities` is set; fails the test where the hero gets stuck or falls.
    void FightAlong(size_t first, size_t end);
    /// Fights the whole route and steps into the ring, and stops early where the hero falls or gets stuck: what
    /// came of it. With `useAbilities` the player taps an ability's button whenever one is ready and enemies are
    /// near.
    RunResult FightThrough(float secondsPerLeg = 150);
    /// Taps the button of a ready ability while enemies are within the hero's reach; true when it did.
    bool UseAbilityWhenReady();
    /// Steps north into the pick-up ring; true once the mission has ended.
    bool StepIntoTheRing();
    /// The same, expecting a win; the game time it took since the start.
    double WinAtTheRing();
    /// The result shows a won mission of that name, once, and nothing went wrong on the way.
    void ExpectWon(std::string_view name);
    /// A player who puts a thumb on the stick and never pushes it: the hero shoots what comes near but is worn down
    /// where it stands.
    void ExpectStandingStillLoses(float seconds = 240);
    /// Plays as one who walks the way on only while nothing is left alive and stands still to shoot whenever
    /// something is, never dodging, never going for gold or first aid, only for a key that a gate waits for; true
    /// once the hero fell or the mission ended. The legs it got through are in `standingLegs`.
    bool StandToEveryFight(float seconds);
    /// That player, for `seconds` at most, falls short of the win; how far it got is printed under the mission's
    /// `name`.
    void ExpectStandingToEveryFightLoses(std::string_view name, float seconds = 400);

    /// The figures so far; a finished run's once the result shows.
    RunResult Result() const;
    Platform::Vec3 Hero() const;
    double Now() const;

    std::string mission;
    std::span<const Leg> route;
    Game::IPlayerHero* hero = nullptr;
    Thumb thumb;
    Fighter fighter;
    bool useAbilities = false;
    int abilitiesUsed = 0;
    int wins = 0, defeats = 0;
    double startedAt = 0;
    size_t standingLegs = 0;

private:
    TestWorld& _world;
    Platform::Subscription _finished;
    int _goldAtStart = 0;
    double _endedAt = -1, _abilityTappedAt = -100;
    size_t _legs = 0;
};

/// A test of one mission, from a fitting profile, in a world of its own: the missions before it on the map passed, as
/// they are for a player who comes to it, and the mission started and its intro over before the test's body runs.
class MissionWorld {
protected:
    explicit MissionWorld(std::uint64_t seed) : world(seed, {}) {}
    BattleWorld world;
};

class MissionTest : public testing::Test, protected MissionWorld, public MissionRun {
protected:
    MissionTest(std::string_view mission, std::span<const Leg> route, const Profile& profile = {},
                std::uint64_t seed = TestSettings().Seed)
        : MissionWorld(seed), MissionRun(world, mission, route) {
        Profile passed = profile;
        for (std::string& before : MissionsBefore(world, mission)) passed.Passed.push_back(std::move(before));
        Equip(world, passed);
        Start();
    }
};

/// Runs of one mission under other draws of chance, each in a world of its own.
struct SeedSweep {
    int Won = 0, Fell = 0;
    /// The runs asked for; under the sanitizers, which slow a run down fourfold, only every fourth is played.
    int Asked = 0;
    /// The runs that got nowhere, where those that fell stopped, and the warnings and errors any run logged, each
    /// with its seed.
    std::vector<std::string> Stuck, Fallen, Problems;
    std::vector<RunResult> Runs;

    /// The runs' mean of a figure.
    double Mean(double (*figure)(const RunResult&)) const;
    /// No run was stuck, none logged a problem, and, when every draw asked for was played, at least `wins` were won;
    /// prints how they went, under the mission's name.
    void Expect(int wins, std::string_view name) const;
};

/// `count` runs from seed `first` on, each from the profile with the missions before this one passed; with
/// `useAbilities` the player calls the hero's abilities as `MissionRun::FightThrough` does.
SeedSweep SweepSeeds(std::string_view mission, std::span<const Leg> route, const Profile& profile = {},
                     std::uint64_t first = 2, int count = 20, bool useAbilities = false);

}  // namespace Testing
