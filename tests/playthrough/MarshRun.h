#pragma once

#include "battle/pickups/Pickups.h"
#include "playthrough/OutskirtsRun.h"

namespace Testing {

/// A mission of the Marsh as a test plays it, from the profile a player has after the Outskirts: the Ranger at its
/// third step with the rifle at level 3, or at the step and level given.
class MarshRun : public MissionRun {
protected:
    MarshRun(std::string_view mission, std::span<const Leg> route, std::string_view weapon = "Rifle_Common_3",
             std::string_view heroStep = "Ranger_Common_3")
        : MissionRun(mission, route, heroStep, weapon) {}

    Platform::Vec3 Hero() const { return hero->Position(); }
    double Now() { return world.GetScheduler().Clock().Time(); }

    /// Steps into the pick-up ring; true once the mission has ended.
    bool StepIntoTheRing() {
        const bool ended = world.RunUntil([&] {
            thumb.Push({0, 1});
            return wins + defeats > 0;
        });
        thumb.Lift();
        return ended;
    }

    /// Plays as one who walks the way on only while nothing is left alive and stands still to shoot whenever
    /// something is, never dodging, never going for gold or first aid, only for a key that a gate waits for; true once
    /// the hero fell or the mission ended.
    bool StandToEveryFight(float seconds) {
        size_t leg = 0;
        const bool ended = world.RunUntil(
            [&] {
                if (!hero->IsAlive().Value() || wins > 0) return true;
                const Leg& way = route[leg];
                fighter.Steer(leg);  // only to keep the tally
                const Game::GateKey* key = world.Find<Game::GateKey>();
                if (world.Units().EnemiesActiveCount() > 0) {
                    thumb.Hold();
                } else if (!fighter.IsClear(way.After)) {
                    if (key && !key->IsCollected()) {
                        const Platform::Vec3 to = key->GetObject().Position() - Hero();
                        thumb.Push({to.x, to.z});
                    } else {
                        thumb.Hold();
                    }
                } else if (fighter.IsAt(way.Station, 0.6f)) {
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

    size_t standingLegs = 0;
};

}  // namespace Testing
