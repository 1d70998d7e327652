/*
 * Plays one mission from its request to its result and counts what happened. Entering a mission
 * finds the hero, subscribes to the finish event and zeroes the counts; the fighting methods then
 * poll the world, and in each poll the fighter works out a direction that the thumb puts on the
 * stick. Wins, defeats and the end time come from that event, while the number of finished legs is
 * shared, so one way of fighting can take over where another stopped. The sweep repeats this over
 * a range of seeds, with a new world for each, and gathers the results for one judgement at the
 * end.
 */
#include "support/game/MissionRun.h"

#include <numeric>

#include <fmt/ranges.h>

#include "battle/abilities/HeroAbilities.h"
#include "battle/pickups/Pickups.h"
#include "battle/zones/ZoneGateController.h"
#include "frame/messages/GameMessages.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemsService.h"
#include "meta/player/MissionService.h"
#include "meta/rules/HeroItemRules.h"
#include "records/GameConfig.h"
#include "support/game/Taps.h"
#include "ui/battle/Abilities.h"
#include "ui/missions/MissionPopups.h"
#include "units/registry/BattleUnits.h"

namespace Testing {

using namespace Game;
using ::Game::UI::Views::MissionFinishView;
using ::Game::UI::Views::MissionStartView;

// The order matters: the hero step selects the hero, and the weapon then goes to whichever hero is
// selected. An empty field skips its block. An unknown step or weapon throws rather than leaving
// the test with a weaker profile than it asked for.
void Equip(TestWorld& world, const Profile& profile) {
    Platform::Scope& project = world.ProjectScope();
    const Config::GameConfig& config = project.Get<Services::GameConfigService>().Config();
    auto& heroes = project.Get<Services::HeroService>();
    if (!profile.HeroStep.empty()) {
        const auto step = std::ranges::find(config.HeroConfigs, profile.HeroStep, &Config::HeroConfig::Id);
        if (step == config.HeroConfigs.end()) throw std::logic_error(fmt::format("No hero step {}", profile.HeroStep));
        heroes.SetHeroSelected(step->ClassId);
        Services::HeroDataModel& hero = *heroes.GetSelectedHero();
        auto& inventory = project.Get<Services::CommonRules::AddDefaultInventoryItemsRule>();
        // The hero gets a default weapon here even when the profile names another; the weapon
        // block below then assigns that one.
        inventory.AssurePlayerHasDefaultWeaponForHero(hero);
        inventory.AssureHeroHasAssignedWeapon(hero);
        hero.SetHeroConfigById(profile.HeroStep);
    }
    if (!profile.Weapon.empty()) {
        const auto item = std::ranges::find_if(config.ItemConfigs, [&](const Config::ItemConfig& record) {
            // The profile names a weapon record, but the inventory holds items, so the item that
            // points at the record is looked up first.
            return record.ItemType == Settings::ItemType::Weapon && record.ParametersConfigId == profile.Weapon;
        });
        if (item == config.ItemConfigs.end()) throw std::logic_error(fmt::format("No item fires {}", profile.Weapon));
        Services::HeroDataModel& hero = *heroes.GetSelectedHero();
        const auto owned = project.Get<Services::ItemsService>().AddNew(&*item, false);
        hero.AssignItem(owned->Id(), Settings::ItemType::Weapon);
        // Checks that the hero really carries the record, since the assignment alone does not
        // tell.
        if (!hero.CurrentWeaponConfig || hero.CurrentWeaponConfig->Id != profile.Weapon) {
            throw std::logic_error(fmt::format("{} did not take {}", hero.Id(), profile.Weapon));
        }
    }
    if (!profile.Passed.empty()) {
        auto& missions = project.Get<Services::Common::MissionService>();
        for (const std::string& passed : profile.Passed) missions.SetMissionPassed(passed, 3, false);
        // Called once, after all the missions are marked, so that the service works from the full
        // set.
        missions.InitMissionsData();
    }
}

// Takes the order of the configuration's list: for the third mission it returns the first two, and
// for the first an empty list. An unknown id throws, so a misspelt name cannot pass for a mission
// with everything before it.
std::vector<std::string> MissionsBefore(TestWorld& world, std::string_view mission) {
    std::vector<std::string> before;
    for (const Config::MissionsSettings& record :
         world.ProjectScope().Get<Services::GameConfigService>().Config().MissionsSettings) {
        if (record.Id == mission) return before;
        before.push_back(record.Id);
    }
    throw std::logic_error(fmt::format("No mission {}", mission));
}

// The route is a span and owns nothing, so the legs behind it must outlive the run.
MissionRun::MissionRun(TestWorld& world, std::string_view mission, std::span<const Leg> route)
    : mission(mission), route(route), thumb(world), fighter(world, route), _world(world) {}

void MissionRun::Start() {
    _world.ProjectScope().Get<GameMessenger>().RaiseEvent(StartMissionRequest(mission));
    Enter();
}

// The waits' outcomes are not checked here. If the hero does not appear within 3 seconds, `hero`
// stays null, and the methods that fight test for that before they use it.
void MissionRun::Enter() {
    _world.RunUntil([&] { return _world.SceneName() == mission; });
    hero = nullptr;
    _world.RunUntil(
        [&] {
            auto* units = _world.SceneRoot().NearestScope().Find<BattleUnits>();
            hero = units ? units->PlayerHero().Value().Get() : nullptr;
            return hero != nullptr;
        },
        3);
    // The intro closes itself; the stick counts from then on as at any other time.
    _world.RunUntil([&] { return _world.Find<MissionStartView>() == nullptr; });
    // Counting starts only now, so the time spent on loading and on the intro is left out of the
    // figures.
    wins = defeats = 0;
    _finished = _world.ProjectScope().Get<GameMessenger>().Subscribe<LevelFinishedEvent>(
        [this](const LevelFinishedEvent& event) {
            (event.IsDefeat ? defeats : wins) += 1;
            _endedAt = Now();
        });
    startedAt = Now();
    // A negative value means that the mission has not ended; `Result` then measures up to the
    // present moment.
    _endedAt = -1;
    _legs = 0;
}

Zones::ZoneGateController& MissionRun::Gate(std::string_view id) {
    // Inactive gates are searched too, so a gate can be found whatever its state.
    for (auto* gate : _world.FindAll<Zones::ZoneGateController>(Platform::Search::InactiveToo)) {
        if (gate->Id() == id) return *gate;
    }
    throw std::logic_error(fmt::format("no gate {}", id));
}

// The assertions return from this method only. A caller that must not go on after a failure has to
// check for it, for instance with `ASSERT_NO_FATAL_FAILURE`.
void MissionRun::FightAlong(size_t first, size_t end) {
    ASSERT_NE(hero, nullptr) << "the hero never came";
    for (size_t leg = first; leg < end; ++leg) {
        // Taken before the leg is run, so the message tells where the leg began.
        const Platform::Vec3 at = Hero();
        const bool done = _world.RunUntil(
            [&] {
                if (fighter.HasDone(leg)) return true;
                // When an ability has just been called, this poll leaves the stick alone, as the
                // thumb was on the button.
                if (useAbilities && UseAbilityWhenReady()) return false;
                thumb.Follow(fighter.Steer(leg));
                return false;
            },
            150);
        ASSERT_TRUE(done) << "stuck short of " << route[leg].Station.x << ", " << route[leg].Station.z << " at " << at.x
                          << ", " << at.z;
        ASSERT_EQ(defeats, 0) << "fell on the way to leg " << leg;
        // Fighting an earlier leg again does not lower the count.
        _legs = std::max(_legs, leg + 1);
    }
}

// Starts at the first leg not yet done: after `FightAlong(0, 3)` it begins with leg 3. It asserts
// nothing itself, so a sweep can record a fall or a stuck hero and carry on with the next seed.
RunResult MissionRun::FightThrough(float secondsPerLeg) {
    if (!hero) return Result();
    // The hero's death counts at once, before the defeat event, which comes only after the offer
    // to revive has run out.
    const auto down = [&] { return defeats > 0 || !hero->IsAlive().Value(); };
    for (size_t leg = _legs; leg < route.size(); ++leg) {
        const bool done = _world.RunUntil(
            [&] {
                if (fighter.HasDone(leg) || down()) return true;
                if (useAbilities && UseAbilityWhenReady()) return false;
                thumb.Follow(fighter.Steer(leg));
                return false;
            },
            secondsPerLeg);
        // A leg on which the hero fell is not counted, even if it was done in the same poll.
        if (!done || down()) break;
        _legs = leg + 1;
    }
    if (_legs == route.size() && !down()) StepIntoTheRing();
    thumb.Lift();
    // Down, the player lets the revive's offer run out.
    if (down()) _world.RunUntil([&] { return wins + defeats > 0; }, 30);
    // `Result` reads the gold from this view, so it has to be up first. A stuck run has neither
    // won nor lost and skips the wait.
    if (wins + defeats > 0) _world.RunUntil([&] { return _world.Find<MissionFinishView>() != nullptr; });
    return Result();
}

// Taps at most one button a call. True means that the ability's readiness fell after the tap,
// which is taken as proof that it was called.
bool MissionRun::UseAbilityWhenReady() {
    Platform::Scope& battle = _world.SceneRoot().NearestScope();
    auto* abilities = battle.Find<HeroAbilities::HeroAbilitiesSystem>();
    auto* units = battle.Find<BattleUnits>();
    if (!abilities || !units || !hero) return false;
    // Distance is measured on the ground, in x and z; height does not count.
    const bool near = std::ranges::any_of(units->EnemiesActive(), [&](const Platform::Handle<IEnemy>& enemy) {
        return enemy && enemy->IsAlive().Value() &&
               Length(Platform::Vec2(enemy->Position().x - Hero().x, enemy->Position().z - Hero().z)) <
                   Fighter::StandWithin;
    });
    // A tap that called nothing is not tried again at once.
    if (!near || Now() < _abilityTappedAt + 3) return false;
    for (const HeroAbilities::HeroAbility* ability : abilities->Abilities()) {
        if (ability->Readiness().Value() < 1 || !ability->CanBeUsed().Value()) continue;
        for (auto* button : _world.FindAll<HeroAbilities::UI::AbilityButtonView>()) {
            if (button->AbilityId() != ability->Id()) continue;
            // The thumb leaves the stick for the button, as a player's does.
            thumb.Lift();
            TapOn(_world, button->GetObject());
            // Set before the outcome is known, so a tap without effect also brings the three
            // seconds' pause.
            _abilityTappedAt = Now();
            if (ability->Readiness().Value() >= 1) return false;
            ++abilitiesUsed;
            return true;
        }
    }
    return false;
}

bool MissionRun::StepIntoTheRing() {
    // A defeat ends the wait as well as a win, so callers that need a win must look at the counts.
    const bool ended = _world.RunUntil([&] {
        thumb.Push({0, 1});
        return wins + defeats > 0;
    });
    thumb.Lift();
    return ended;
}

double MissionRun::WinAtTheRing() {
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(StepIntoTheRing());
    EXPECT_EQ(defeats, 0);
    return Now() - startedAt;
}

void MissionRun::ExpectWon(std::string_view name) {
    ASSERT_TRUE(_world.RunUntil([&] { return _world.Find<MissionFinishView>() != nullptr; }));
    const MissionFinishedData& result = _world.Find<MissionFinishView>()->Data();
    EXPECT_TRUE(result.IsSuccess);
    EXPECT_EQ(result.MissionName, name);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(defeats, 0);
    EXPECT_THAT(_world.Logs.TakeProblems(), testing::IsEmpty());
}

// Waits for the health to reach zero, not for the defeat event, so the offer to revive plays no
// part.
void MissionRun::ExpectStandingStillLoses(float seconds) {
    ASSERT_NE(hero, nullptr);
    thumb.Hold();
    ASSERT_TRUE(_world.RunUntil(
        [&] {
            fighter.Steer(std::nullopt);  // only to keep its tally
            return hero->Health().Value() <= 0;
        },
        seconds))
        << "still standing with " << hero->Health().Value() << " health";
    EXPECT_GT(fighter.Figures().Kills, 0) << "it shot back";
    fmt::print("Standing still: down after {:.0f} s, {} kills\n", Now() - startedAt, fighter.Figures().Kills);
    EXPECT_EQ(wins, 0);
}

// Needs a hero and a route with at least one leg, as both are used without a check. Each poll
// takes the first case that fits: enemies active, stand; zone not clear, fetch the key or stand;
// at the station, take the next leg; otherwise walk on.
bool MissionRun::StandToEveryFight(float seconds) {
    size_t leg = 0;
    const bool ended = _world.RunUntil(
        [&] {
            if (!hero->IsAlive().Value() || wins > 0) return true;
            const Leg& way = route[leg];
            fighter.Steer(leg);  // only to keep the tally
            const GateKey* key = _world.Find<GateKey>();
            if (_world.SceneRoot().NearestScope().Get<BattleUnits>().EnemiesActiveCount() > 0) {
                thumb.Hold();
            } else if (!fighter.IsClear(way.After)) {
                if (key && !key->IsCollected()) {
                    const Platform::Vec3 to = key->GetObject().Position() - Hero();
                    thumb.Push({to.x, to.z});
                } else {
                    thumb.Hold();
                }
            } else if (fighter.IsAt(way.Station, 0.6f)) {
                // The last leg is kept once reached, so the index stays valid; with five legs
                // `standingLegs` is at most 4.
                leg = std::min(leg + 1, route.size() - 1);
            } else {
                const Platform::Vec3 to = way.Station - Hero();
                thumb.Push({to.x, to.z});
            }
            return false;
        },
        seconds);
    thumb.Lift();
    standingLegs = leg;
    return ended;
}

void MissionRun::ExpectStandingToEveryFightLoses(std::string_view name, float seconds) {
    ASSERT_NE(hero, nullptr);
    // True here means that the run ended by itself; running out of time fails the check.
    EXPECT_TRUE(StandToEveryFight(seconds));
    EXPECT_FALSE(hero->IsAlive().Value()) << "still standing after " << standingLegs << " legs";
    EXPECT_EQ(wins, 0);
    fmt::print("{}, standing to fight: down after {} legs, {} hits for {} health, {} kills\n", name, standingLegs,
               fighter.Figures().Hits, fighter.Figures().Damage, fighter.Figures().Kills);
}

RunResult MissionRun::Result() const {
    RunResult result;
    result.Won = wins > 0;
    // A hero that is down counts as fallen even while no defeat has been reported.
    result.Fell = defeats > 0 || (hero && !hero->IsAlive().Value());
    result.Legs = _legs;
    // A run started at 12 and ended at 95 gives 83, however much later this is asked.
    result.Seconds = (_endedAt >= 0 ? _endedAt : Now()) - startedAt;
    result.Figures = fighter.Figures();
    result.Abilities = abilitiesUsed;
    // Without the result view the income stays 0.
    if (const auto* finish = _world.Find<MissionFinishView>()) {
        for (const Data::ItemRewardData& line : finish->Data().ItemRewardDataList) {
            if (line.RewardType == Config::RewardType::Currency && line.RewardId == "Gold") result.Income += line.Count;
        }
    }
    return result;
}

// Needs `hero` to be set; call it only once `Enter` has found one.
Platform::Vec3 MissionRun::Hero() const {
    return hero->Position();
}

double MissionRun::Now() const {
    return _world.GetScheduler().Clock().Time();
}

double SeedSweep::Mean(double (*figure)(const RunResult&)) const {
    // An empty sweep gives 0 instead of dividing by zero.
    if (Runs.empty()) return 0;
    return std::accumulate(Runs.begin(), Runs.end(), 0.0,
                           [&](double sum, const RunResult& run) { return sum + figure(run); }) /
           static_cast<double>(Runs.size());
}

void SeedSweep::Expect(int wins, std::string_view name) const {
    EXPECT_THAT(Stuck, testing::IsEmpty()) << name;
    EXPECT_THAT(Problems, testing::IsEmpty()) << name;
    // A few draws say little of the share of wins: that is judged where every draw is played.
    if (static_cast<int>(Runs.size()) >= Asked) {
        EXPECT_GE(Won, wins) << name << ": " << Fell << " fell";
    }
    fmt::print("{} over {} draws: {} won, {} fell{}{}; {:.0f} s, {:.0f} hits and {:.0f} gold on average\n", name,
               Runs.size(), Won, Fell, Fallen.empty() ? "" : ", ", fmt::join(Fallen, ", "),
               Mean([](const RunResult& run) { return run.Seconds; }),
               Mean([](const RunResult& run) { return static_cast<double>(run.Figures.Hits); }),
               Mean([](const RunResult& run) { return static_cast<double>(run.Income); }));
}

#if defined(__SANITIZE_ADDRESS__)
/// A run under the sanitizers takes about four times as long; a quarter of the draws still shows a fault of memory,
/// and the release build plays them all.
constexpr std::uint64_t SweepStride = 4;
#else
// Every seed in the range is played.
constexpr std::uint64_t SweepStride = 1;
#endif

SeedSweep SweepSeeds(std::string_view mission, std::span<const Leg> route, const Profile& profile, std::uint64_t first,
                     int count, bool useAbilities) {
    SeedSweep sweep;
    sweep.Asked = count;
    // From seed 2 with a count of 20 this plays 2 to 21, or 2, 6, 10, 14 and 18 with a stride of
    // 4.
    for (std::uint64_t seed = first; seed < first + static_cast<std::uint64_t>(count); seed += SweepStride) {
        BattleWorld world(seed, {});
        // A copy for each seed, so the missions added below do not pile up from run to run.
        Profile passed = profile;
        for (std::string& before : MissionsBefore(world, mission)) passed.Passed.push_back(std::move(before));
        Equip(world, passed);
        MissionRun run(world, mission, route);
        run.useAbilities = useAbilities;
        run.Start();
        const RunResult result = run.FightThrough();
        sweep.Runs.push_back(result);
        if (result.Won) {
            ++sweep.Won;
        } else if (result.Fell) {
            ++sweep.Fell;
            // The number of legs done is also the index of the leg it fell on: two done means that
            // it fell on leg 2, counted from 0.
            sweep.Fallen.push_back(fmt::format("seed {} on leg {}", seed, result.Legs));
        } else if (run.hero) {
            sweep.Stuck.push_back(fmt::format("seed {}: short of leg {} at {:.1f}, {:.1f}", seed, result.Legs,
                                              run.Hero().x, run.Hero().z));
        } else {
            sweep.Stuck.push_back(fmt::format("seed {}: the hero never came", seed));
        }
        // Collected whatever the outcome, so a won run that logged a problem still fails `Expect`.
        for (std::string& problem : world.Logs.TakeProblems()) {
            sweep.Problems.push_back(fmt::format("seed {}: {}", seed, problem));
        }
    }
    return sweep;
}

}  // namespace Testing
