#pragma once

// A mission of the Foundry as a test plays it: the shared mission run, with a player who also spends the hero's anger
// on its ability whenever it is paid for and enemies are about.

#include <fmt/ranges.h>

#include "battle/abilities/HeroAbilities.h"
#include "support/game/MissionRun.h"
#include "ui/battle/Abilities.h"

namespace Testing {

class FoundryRun : public MissionTest {
protected:
    FoundryRun(std::string_view mission, std::span<const Leg> route, std::string_view heroStep, std::string_view weapon)
        : MissionTest(mission, route, {heroStep, weapon}) {}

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
};

}  // namespace Testing
