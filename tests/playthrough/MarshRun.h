#pragma once

#include <span>

#include <gmock/gmock.h>

#include "battle/pickups/Pickups.h"
#include "battle/zones/ZoneGateController.h"
#include "frame/messages/GameMessages.h"
#include "support/game/BattleWorld.h"
#include "support/game/Fighter.h"
#include "support/game/Thumb.h"
#include "ui/missions/MissionPopups.h"

namespace Testing {

/// A mission of the Marsh started as the map starts it, by a player who spent some of the Outskirts' gold on the
/// pistol, with the fighter for its route and the count of its endings.
class MarshRun {
public:
    MarshRun(std::string_view mission, std::span<const Leg> route) : _route(route), fighter(world, route) {
        world.ArmWith("Pistol_Common_2");
        world.Project<Game::GameMessenger>().RaiseEvent(Game::StartMissionRequest(std::string(mission)));
        world.RunUntil([&] { return world.SceneName() == mission; });
        hero = world.WaitForHero(3);
        world.RunUntil([this] { return world.Find<Game::UI::Views::MissionStartView>() == nullptr; });
        _finished = world.Project<Game::GameMessenger>().Subscribe<Game::LevelFinishedEvent>(
            [this](const Game::LevelFinishedEvent& event) { (event.IsDefeat ? defeats : wins) += 1; });
    }

    Game::Zones::ZoneGateController& Gate(std::string_view id) {
        for (auto* gate : world.FindAll<Game::Zones::ZoneGateController>(Platform::Search::InactiveToo)) {
            if (gate->Id() == id) return *gate;
        }
        throw std::logic_error(fmt::format("no gate {}", id));
    }
    Platform::Vec3 Hero() const { return hero->Position(); }
    double Now() { return world.GetScheduler().Clock().Time(); }

    /// Fights along the route's legs from `first` up to, not including, `end`.
    void FightAlong(size_t first, size_t end) {
        for (size_t leg = first; leg < end; ++leg) {
            const Leg& way = _route[leg];
            ASSERT_TRUE(thumb.Fight(fighter, leg)) << "stuck short of " << way.Station.x << ", " << way.Station.z
                                                   << " at " << Hero().x << ", " << Hero().z;
        }
    }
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
                const Leg& way = _route[leg];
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
                    leg = std::min(leg + 1, _route.size() - 1);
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

private:
    std::span<const Leg> _route;

public:
    BattleWorld world;
    Game::IPlayerHero* hero = nullptr;
    Thumb thumb{world};
    Fighter fighter;
    int wins = 0, defeats = 0;
    size_t standingLegs = 0;

private:
    Platform::Subscription _finished;
};

}  // namespace Testing
