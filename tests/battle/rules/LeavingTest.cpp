/*
 * Starts something that takes time in a battle, leaves for the menu in the middle of it and checks
 * that nothing goes wrong afterwards. Each case names a hero and an action that leaves its work
 * unfinished, and gets a world of its own, so no case can disturb the next. Problems logged before
 * leaving are thrown away, so those found at the end come from the exit or from what was left
 * behind.
 */
#include <gmock/gmock.h>

#include "battle/abilities/Shadow.h"
#include "frame/messages/GameMessages.h"
#include "frame/time/TimeScaleService.h"
#include "support/game/BattleWorld.h"
#include "ui/battle/Abilities.h"

namespace Game {
namespace {

using HeroAbilities::UI::AbilityButtonView;

/// Something left running in a battle when the player leaves it.
struct Unfinished {
    const char* what;
    const char* hero;
    // Has to return while its strike, video, countdown or shadow is still going on, or the case
    // would test nothing.
    std::function<void(Testing::BattleWorld&, IPlayerHero&)> start;
};

void TapAbility(Testing::BattleWorld& world) {
    world.Project<GameMessenger>().RaiseEvent(PlayerAddAngerGameEventRequest{.Anger = 400});
    // Gives the anger two frames to reach the button before it is tapped.
    world.RunFrames(2);
    world.Tap(world.SceneRoot().FindBelow<AbilityButtonView>()->GetObject());
}

void Fell(IPlayerHero& hero) {
    hero.TakeDamage(DamageInfo{.Damage = 1'000'000}, Vec3(0), nullptr);
}

TEST(LeavingTheBattle, MidStrikeVideoCountdownOrWithAShadowLeavesNothingRunning) {
    for (const Unfinished& each : {
             Unfinished{"an air strike", "Ranger",
                        [](Testing::BattleWorld&world, IPlayerHero&) {
                            TapAbility(world);
                            world.RunSeconds(0.8f);
                        }},
             Unfinished{"a video", "Ranger",
                        [](Testing::BattleWorld&world, IPlayerHero&hero) {
                            Fell(hero);
                            // Lets the offer roll in before the tap. The 0.3 s after it leaves the
                            // video still playing.
                            world.RunSeconds(0.6f);
                            world.Tap("Overlay/Revive/Panel/Watch");
                            world.RunSeconds(0.3f);
                        }},
             Unfinished{"a countdown", "Ranger",
                        [](Testing::BattleWorld&world, IPlayerHero&hero) {
                            Fell(hero);
                            // The offer needs 0.3 s to roll in and then counts for five, so about
                            // three seconds are left when the player goes.
                            world.RunSeconds(2);
                        }},
             Unfinished{"a shadow", "Wisp",
                        [](Testing::BattleWorld&world, IPlayerHero&) {
                            TapAbility(world);
                            // Shows that there was a shadow to begin with; otherwise its absence
                            // at the end would prove nothing. A failure here leaves only this
                            // function, not the loop.
                            ASSERT_NE(world.SceneRoot().FindBelow<HeroAbilities::Shadow::ShadowMono>(), nullptr);
                            world.RunSeconds(1);
                        }},
         }) {
        Testing::BattleWorld world;
        world.SelectHero(each.hero);
        world.LoadBattle(false, R"("NavigationSurface": {})");
        IPlayerHero* hero = world.WaitForHero();
        ASSERT_NE(hero, nullptr) << each.what;
        each.start(world, *hero);
        // Empties the log of what came up during loading and the start.
        world.Logs.TakeProblems();

        // As the pause's exit and the mission's end leave: back to the menu.
        world.Project<GameMessenger>().RaiseEvent(ShowMenuSceneRequest());
        ASSERT_TRUE(world.RunUntil([&] { return world.SceneName() == "Menu"; }, 5)) << each.what;
        // Whatever paused the battle, time runs on, so that anything left behind would show.
        world.Project<Services::TimeScaleService>().Unpause();
        // Longer than any strike, video, countdown or shadow lasts.
        world.RunSeconds(14);
        EXPECT_THAT(world.Logs.TakeProblems(), testing::IsEmpty()) << each.what;
        // Includes inactive objects, so a shadow that was merely switched off counts as left
        // behind too.
        EXPECT_EQ(world.SceneRoot().FindBelow<HeroAbilities::Shadow::ShadowMono>(Search::InactiveToo), nullptr);
    }
}

}  // namespace
}  // namespace Game
