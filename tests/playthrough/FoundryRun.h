#pragma once

// A mission of the Foundry as a test plays it: the shared mission run, with a player who also spends the hero's anger
// on its ability whenever it is paid for and enemies are about.

#include <fmt/ranges.h>

#include "battle/abilities/HeroAbilities.h"
#include "playthrough/OutskirtsRun.h"
#include "ui/battle/Abilities.h"

namespace Testing {

class FoundryRun : public MissionRun {
protected:
    using MissionRun::MissionRun;

    Game::HeroAbilities::HeroAbilitiesSystem& Abilities() {
        return world.Battle().Get<Game::HeroAbilities::HeroAbilitiesSystem>();
    }
    bool AbilityPaidFor() {
        auto& abilities = Abilities();
        return abilities.Abilities().Count() > 0 &&
               abilities.AngerCounter().Value() >= (*abilities.Abilities().begin())->Price();
    }

    /// Fights the route's legs from `first` up to, not including, `end`, tapping the ability's button (the thumb off
    /// the stick for it, as a player's) whenever it is paid for and three enemies or more are on the field.
    void FightAlong(size_t first, size_t end) {
        for (size_t leg = first; leg < end; ++leg) {
            const Platform::Vec3 at = hero->Position();
            const bool done = world.RunUntil(
                [&] {
                    if (fighter.HasDone(leg)) return true;
                    if (AbilityPaidFor() && world.Units().EnemiesActiveCount() >= 3) {
                        thumb.Lift();
                        world.RunFrames(2);
                        world.Tap(
                            world.SceneRoot().FindBelow<Game::HeroAbilities::UI::AbilityButtonView>()->GetObject());
                        ++abilitiesUsed;
                    }
                    thumb.Follow(fighter.Steer(leg));
                    return !hero->IsAlive().Value();
                },
                150);
            ASSERT_TRUE(done && hero->IsAlive().Value())
                << "stuck or down short of " << route[leg].Station.x << ", " << route[leg].Station.z << " from " << at.x
                << ", " << at.z << ", now at " << hero->Position().x << ", " << hero->Position().z;
            ASSERT_EQ(defeats, 0) << "fell on the way to leg " << leg;
        }
    }

    int abilitiesUsed = 0;
};

/// How the route fared over other draws of the world's chance.
struct SeedSweep {
    int Wins = 0, Deaths = 0;
    /// The runs that neither won nor died, and those that died: where they stopped.
    std::vector<std::string> Stuck, Fallen;
};

/// Plays the mission along the route from the profile once for each seed, the enemies, their shots and their drops
/// drawn anew each time, and notes how each run ended; a run that logs a warning or an error fails the test.
inline SeedSweep SweepSeeds(std::string_view mission, std::span<const Leg> route, std::string_view heroStep,
                            std::string_view weapon, std::uint64_t first = 2, std::uint64_t last = 21) {
    SeedSweep sweep;
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        BattleWorld world(seed, {});
        world.SelectedHero().SetHeroConfigById(heroStep);
        world.ArmWith(weapon);
        world.Project<Game::GameMessenger>().RaiseEvent(Game::StartMissionRequest(std::string(mission)));
        world.RunUntil([&] { return world.SceneName() == mission; });
        Game::IPlayerHero* hero = world.WaitForHero(3);
        if (!hero) {
            ADD_FAILURE() << "seed " << seed << ": no hero";
            continue;
        }
        world.RunUntil([&] { return world.Find<Game::UI::Views::MissionStartView>() == nullptr; });
        Thumb thumb(world);
        Fighter fighter(world, route);
        bool won = false;
        const Platform::Subscription finished =
            world.Project<Game::GameMessenger>().Subscribe<Game::LevelFinishedEvent>(
                [&](const Game::LevelFinishedEvent& event) { won = !event.IsDefeat; });
        size_t leg = 0;
        while (leg < route.size() && hero->IsAlive().Value() && thumb.Fight(fighter, leg)) ++leg;
        if (leg == route.size()) {
            world.RunUntil([&] {
                thumb.Push({0, 1});
                return won;
            });
        }
        if (won) {
            ++sweep.Wins;
        } else if (!hero->IsAlive().Value()) {
            ++sweep.Deaths;
            sweep.Fallen.push_back(fmt::format("seed {} on leg {}", seed, leg));
        } else {
            sweep.Stuck.push_back(fmt::format("seed {}: short of leg {} at {:.1f}, {:.1f}", seed, leg,
                                              hero->Position().x, hero->Position().z));
        }
        EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty()) << "seed " << seed;
    }
    return sweep;
}

}  // namespace Testing
