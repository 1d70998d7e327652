/*
 * Turns a mission, a profile and a route into pictures. `MissionStops` registers one stop for each
 * moment, and one for the win if it has a name; when run, a stop enters the mission in a new
 * world, fights along the route and shoots. Stops share no world, so they can run in any order.
 */
#include "MissionTour.h"

#include <algorithm>

#include "meta/player/BattleSessionService.h"
#include "support/game/Thumb.h"

namespace Tour {

Testing::BattleWorld& MissionTour::Enter(Studio& studio) const {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    // The profile goes in before the scene loads, since the hero that `WaitForHero` waits for is
    // created from it.
    Testing::Equip(world, Profile);
    world.LoadSceneNow(std::string(Mission));
    world.Project<Game::Services::Common::BattleSessionService>().SetCurrentMission(std::string(Mission));
    world.WaitForHero();
    world.RunSeconds(0.5f);
    return world;
}

void MissionTour::FightAlong(Testing::BattleWorld& world, size_t legs, float settle, int enemies) const {
    Testing::Fighter fighter(world, Route);
    Testing::Thumb thumb(world);
    // Legs are fought one after another from the first, so a later moment replays everything
    // before it.
    for (size_t leg = 0; leg < legs; ++leg) thumb.Fight(fighter, leg);
    const auto now = [&] { return world.GetScheduler().Clock().Time(); };
    // Waiting for enemies gives up after half a minute, and settles from then.
    const float longest = enemies > 0 ? 30 : settle;
    // With enemies 5 and settle 2, starting at 20 s, the end is first set to 50 s. If five are in
    // the field at 26 s it drops to 28 s.
    double until = now() + longest;
    world.RunUntil(
        [&] {
            // `legs` may equal the route's size, as in a win; the clamp then keeps the hero
            // steering by the last leg.
            thumb.Follow(fighter.Steer(std::min(legs, Route.size() - 1)));
            // The minimum keeps the earliest end found, so a crowd that stays in the field cannot
            // push it back frame after frame.
            if (enemies > 0 && world.Units().EnemiesActiveCount() >= enemies) until = std::min(until, now() + settle);
            return now() >= until;
        },
        longest + 10);
}

void MissionTour::WinAndShoot(Studio& studio, Testing::BattleWorld& world, const std::string& name,
                              const std::string& finish) const {
    FightAlong(world, Route.size(), 0);
    Testing::Thumb thumb(world);
    // The stick stays pushed while the world runs on, which carries the hero into the ring.
    thumb.Push({0, 1});
    if (!finish.empty()) {
        world.RunSeconds(0.3f);
        studio.Shoot(finish);
        world.RunSeconds(5.2f);
    } else {
        world.RunSeconds(5.5f);
    }
    studio.Shoot(name);
}

MissionStops::MissionStops(const MissionTour& tour, const std::vector<Moment>& moments, const std::string& won,
                           const std::string& finish) {
    for (const Moment& moment : moments) {
        // The lambda keeps copies, because the list of moments is usually a temporary of the
        // caller. The copied tour still only views its mission text and route, so those must have
        // static lifetime.
        Stop(moment.Name, [tour, moment](Studio& studio) {
            Testing::BattleWorld& world = tour.Enter(studio);
            tour.FightAlong(world, moment.Legs, moment.Settle, moment.Enemies);
            studio.Shoot(moment.Name);
        });
    }
    if (won.empty()) return;
    Stop(won, [tour, won, finish](Studio& studio) { tour.WinAndShoot(studio, tour.Enter(studio), won, finish); });
}

}  // namespace Tour
