// The first mission of the Outskirts as the player sees it: the start of the street, the switch that lifts the first
// shutter, the market, and the win at the rescue truck.

#include "Tour.h"
#include "frame/messages/GameMessages.h"
#include "meta/player/BattleSessionService.h"
#include "support/game/BattleWorld.h"
#include "support/game/Thumb.h"

namespace Tour {
namespace {

using namespace Platform;

constexpr std::string_view Mission = "Level_Outskirts_01";

/// The composed game in the mission, its session running, the hero come in and the overlay shown.
Testing::BattleWorld& Enter(Studio& studio) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.LoadSceneNow(std::string(Mission));
    world.Project<Game::Services::Common::BattleSessionService>().SetCurrentMission(std::string(Mission));
    world.WaitForHero();
    world.RunSeconds(0.5f);
    return world;
}

/// The way up the street, round the wrecks and walls: the switch, the crossing, the market and the last stretch.
const Vec3 Route[] = {{0, 0, 11},    {1.8f, 0, 12.6f}, {1.4f, 0, 16},  {2.0f, 0, 24.8f},
                      {0.8f, 0, 40}, {2.2f, 0, 47.4f}, {-1.5f, 0, 52}, {-1.3f, 0, 58},
                      {0, 0, 66},    {-2.4f, 0, 80},   {-1, 0, 85},    {0, 0, 96}};

/// Runs the hero along the route's first `stations`, then to `last`, then on northwards for `settle` seconds.
void RunAlong(Testing::BattleWorld& world, size_t stations, Vec3 last, float settle) {
    Testing::Thumb thumb(world);
    for (size_t station = 0; station < stations; ++station) thumb.RunTo(*world.WaitForHero(), Route[station]);
    thumb.RunTo(*world.WaitForHero(), last);
    thumb.Push({0, 1});
    world.RunSeconds(settle);
}

const Stop intro("main_street_intro", [](Studio& studio) {
    Testing::BattleWorld& world = studio.NewWorldOf<Testing::BattleWorld>();
    world.Project<Game::GameMessenger>().RaiseEvent(Game::StartMissionRequest(std::string(Mission)));
    world.RunUntil([&] { return world.SceneName() == Mission; });
    world.RunSeconds(0.9f);
    studio.Shoot("main_street_intro");
});

const Stop start("main_street_start", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    RunAlong(world, 0, {0.6f, 0, 4}, 0.3f);
    studio.Shoot("main_street_start");
});

const Stop gate("main_street_gate", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    RunAlong(world, 3, {2.0f, 0, 24.8f}, 0.25f);
    studio.Shoot("main_street_gate");
});

const Stop crossing("main_street_crossing", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    RunAlong(world, 5, {2.2f, 0, 44.5f}, 0.2f);
    studio.Shoot("main_street_crossing");
});

const Stop market("main_street_market", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    RunAlong(world, 9, {-0.6f, 0, 70}, 0.3f);
    studio.Shoot("main_street_market");
});

const Stop won("main_street_won", [](Studio& studio) {
    Testing::BattleWorld& world = Enter(studio);
    RunAlong(world, std::size(Route), {0, 0, 101.4f}, 0.3f);
    studio.Shoot("main_street_finish");
    world.RunSeconds(2.5f);
    studio.Shoot("main_street_won");
});

}  // namespace
}  // namespace Tour
