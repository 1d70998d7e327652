#pragma once

// A mission of the Outskirts as a test plays it: started as the map starts it, the hero come in and the intro closed,
// then fought along a route by the overlay's stick.

#include <span>

#include <gmock/gmock.h>

#include "battle/zones/ZoneGateController.h"
#include "frame/messages/GameMessages.h"
#include "meta/player/HeroDataModel.h"
#include "support/game/BattleWorld.h"
#include "support/game/Fighter.h"
#include "support/game/Thumb.h"
#include "ui/missions/MissionPopups.h"

namespace Testing {

class MissionRun : public testing::Test {
protected:
    /// `heroStep` and `weapon`, when given, are the selected hero's step and the weapon it carries, as the profile has
    /// them by then.
    MissionRun(std::string_view mission, std::span<const Leg> route, std::string_view heroStep = {},
               std::string_view weapon = {})
        : route(route), fighter(world, route) {
        if (!heroStep.empty()) world.SelectedHero().SetHeroConfigById(heroStep);
        if (!weapon.empty()) world.ArmWith(weapon);
        world.Project<Game::GameMessenger>().RaiseEvent(Game::StartMissionRequest(std::string(mission)));
        world.RunUntil([&] { return world.SceneName() == mission; });
        hero = world.WaitForHero(3);
        world.RunUntil([this] { return world.Find<Game::UI::Views::MissionStartView>() == nullptr; });
        finished = world.Project<Game::GameMessenger>().Subscribe<Game::LevelFinishedEvent>(
            [this](const Game::LevelFinishedEvent& event) { (event.IsDefeat ? defeats : wins) += 1; });
        startedAt = world.GetScheduler().Clock().Time();
    }

    Game::Zones::ZoneGateController& Gate(std::string_view id) {
        for (auto* gate : world.FindAll<Game::Zones::ZoneGateController>(Platform::Search::InactiveToo)) {
            if (gate->Id() == id) return *gate;
        }
        throw std::logic_error(fmt::format("no gate {}", id));
    }

    /// Fights along the route's legs from `first` up to, not including, `end`.
    void FightAlong(size_t first, size_t end) {
        for (size_t leg = first; leg < end; ++leg) {
            const Platform::Vec3 at = hero->Position();
            ASSERT_TRUE(thumb.Fight(fighter, leg)) << "stuck short of " << route[leg].Station.x << ", "
                                                   << route[leg].Station.z << " at " << at.x << ", " << at.z;
            ASSERT_EQ(defeats, 0) << "fell on the way to leg " << leg;
        }
    }

    /// Pushes on north into the pick-up ring until the mission is won; the game time it took since the start.
    double WinAtTheRing() {
        EXPECT_EQ(wins, 0);
        EXPECT_TRUE(world.RunUntil([&] {
            thumb.Push({0, 1});
            return wins > 0;
        }));
        thumb.Lift();
        return world.GetScheduler().Clock().Time() - startedAt;
    }

    /// The result shows a won mission of that name, once, and nothing went wrong on the way.
    void ExpectWon(std::string_view name) {
        ASSERT_TRUE(world.RunUntil([&] { return world.Find<Game::UI::Views::MissionFinishView>() != nullptr; }));
        const Game::MissionFinishedData& result = world.Find<Game::UI::Views::MissionFinishView>()->Data();
        EXPECT_TRUE(result.IsSuccess);
        EXPECT_EQ(result.MissionName, name);
        EXPECT_EQ(wins, 1);
        EXPECT_EQ(defeats, 0);
        EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty());
    }

    /// A player who puts a thumb on the stick and never pushes it: the hero shoots what comes near but is worn down
    /// where it stands, and the mission is lost once the revive is refused.
    void ExpectStandingStillLoses(float seconds = 240) {
        thumb.Hold();
        ASSERT_TRUE(world.RunUntil(
            [&] {
                fighter.Steer(std::nullopt);  // only to keep its tally
                return hero->Health().Value() <= 0;
            },
            seconds))
            << "still standing with " << hero->Health().Value() << " health";
        EXPECT_GT(fighter.Figures().Kills, 0) << "it shot back";
        fmt::print("Standing still: down after {:.0f} s, {} kills\n", world.GetScheduler().Clock().Time() - startedAt,
                   fighter.Figures().Kills);
        EXPECT_EQ(wins, 0);
    }

    std::span<const Leg> route;
    BattleWorld world;
    Game::IPlayerHero* hero = nullptr;
    Thumb thumb{world};
    Fighter fighter;
    Platform::Subscription finished;
    int wins = 0, defeats = 0;
    double startedAt = 0;
};

}  // namespace Testing
