#pragma once

// A mission of the Dunes as a test plays it, from the profile of a player who has spent what the first three lands
// paid: the Ranger at its second rare step with the rare rifle at level 3. The player fights as the Fighter does and
// calls the hero's ability whenever it is paid for and a pack is close.

#include "battle/abilities/HeroAbilities.h"
#include "battle/pickups/Pickups.h"
#include "playthrough/OutskirtsRun.h"
#include "ui/battle/Abilities.h"

namespace Testing {

class DunesRun : public MissionRun {
protected:
    static constexpr std::string_view Hero = "Ranger_Rare_2", Weapon = "Rifle_Rare_3";

    DunesRun(std::string_view mission, std::span<const Leg> route, std::string_view heroStep = Hero,
             std::string_view weapon = Weapon)
        : MissionRun(mission, route, heroStep, weapon) {}

    double Now() { return world.GetScheduler().Clock().Time(); }

    /// Enemies alive within `within` of the hero.
    int EnemiesNear(float within) {
        int near = 0;
        for (const auto& enemy : world.Units().EnemiesActive()) {
            if (enemy && enemy->IsAlive().Value() && Platform::Distance(enemy->Position(), hero->Position()) < within)
                ++near;
        }
        return near;
    }

    /// Lifts the thumb off the stick and taps the ability's button when it is paid for and three or more enemies are
    /// close; true when it did.
    bool CallTheAbilityIfWorthIt() {
        auto& abilities = world.Battle().Get<Game::HeroAbilities::HeroAbilitiesSystem>();
        if (abilities.Abilities().Count() == 0) return false;
        const Game::HeroAbilities::HeroAbility& ability = *abilities.Abilities()[0];
        if (!ability.CanBeUsed().Value() || abilities.AngerCounter().Value() < ability.Price()) return false;
        if (EnemiesNear(7) < 3) return false;
        auto* button = world.SceneRoot().FindBelow<Game::HeroAbilities::UI::AbilityButtonView>();
        if (!button) return false;
        thumb.Lift();
        world.RunFrames(2);
        world.Tap(button->GetObject());
        ++abilityCalls;
        return true;
    }

    /// Fights the leg as the fighter decides, calling the ability on the way; false when `seconds` ran out first.
    bool FightLeg(size_t leg, float seconds = 150) {
        return world.RunUntil(
            [&] {
                if (fighter.HasDone(leg)) return true;
                if (!hero->IsAlive().Value()) return false;
                if (!CallTheAbilityIfWorthIt()) thumb.Follow(fighter.Steer(leg));
                return false;
            },
            seconds);
    }

    /// Fights along the route's legs from `first` up to, not including, `end`.
    void FightAlong(size_t first, size_t end) {
        for (size_t leg = first; leg < end; ++leg) {
            const Platform::Vec3 at = hero->Position();
            ASSERT_TRUE(FightLeg(leg)) << "stuck short of " << route[leg].Station.x << ", " << route[leg].Station.z
                                       << " at " << at.x << ", " << at.z;
            ASSERT_EQ(defeats, 0) << "fell on the way to leg " << leg;
        }
    }

    /// Plays the whole route and steps into the ring; true when the mission was won, false when the hero fell.
    bool PlayThrough(float seconds = 600) {
        const double until = Now() + seconds;
        for (size_t leg = 0; leg < route.size() && Now() < until; ++leg) {
            if (!FightLeg(leg, static_cast<float>(until - Now())) || !hero->IsAlive().Value()) break;
        }
        if (hero->IsAlive().Value() && fighter.HasDone(route.size() - 1)) {
            world.RunUntil([&] {
                thumb.Push({0, 1});
                return wins + defeats > 0;
            });
            thumb.Lift();
        }
        return wins > 0;
    }

    /// Plays as one who walks the way on only while nothing is left alive and stands still to shoot whenever
    /// something is, never dodging, never going for gold, first aid or the ability; true once the hero fell or the
    /// mission ended.
    bool StandToEveryFight(float seconds) {
        size_t leg = 0;
        const bool ended = world.RunUntil(
            [&] {
                if (!hero->IsAlive().Value() || wins > 0) return true;
                const Leg& way = route[leg];
                fighter.Steer(leg);  // only to keep the tally
                if (world.Units().EnemiesActiveCount() > 0 || !fighter.IsClear(way.After)) {
                    thumb.Hold();
                } else if (fighter.IsAt(way.Station, 0.6f)) {
                    leg = std::min(leg + 1, route.size() - 1);
                } else {
                    const Platform::Vec3 to = way.Station - hero->Position();
                    thumb.Push({to.x, to.z});
                }
                return false;
            },
            seconds);
        thumb.Lift();
        standingLegs = leg;
        return ended;
    }

    int abilityCalls = 0;
    size_t standingLegs = 0;
};

}  // namespace Testing
