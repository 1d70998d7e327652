// The battle half of the tutorial in its two training levels: each level as it opens, and each stage's main hint as the
// player sees it: the stick, the weapon's reach, the officer's shot, the reload bar, the ability's charge and its
// button.

#include "support/game/TutorialFights.h"

#include "Tour.h"
#include "frame/messages/GameMessages.h"
#include "support/game/Taps.h"
#include "support/game/Thumb.h"
#include "ui/missions/MissionPopups.h"

namespace Tour {
namespace {

using namespace Platform;

/// The mission started as the map starts it, the intro gone and the stages bound, with those named passed.
struct Training {
    Training(Studio& studio, std::string_view mission, std::vector<std::string> passed)
        : world(studio.NewWorldOf<Testing::BattleWorld>()) {
        stages.Load(std::move(passed));
        world.Project<Game::GameMessenger>().RaiseEvent(Game::StartMissionRequest(std::string(mission)));
        world.RunUntil([&] { return world.SceneName() == mission; });
        counting = world.Project<Game::GameMessenger>().Subscribe<Game::EnemyDestroyedGameEvent>([this] { ++kills; });
        hero = world.WaitForHero(3);
        stages.RunUntil([&] { return world.Find<Game::UI::Views::MissionStartView>() == nullptr; });
    }
    /// Waits for the hint, lets its pointers come up, and shoots.
    /// A hint that waits for a tap is shot once its "Tap to continue" has come in, after two seconds.
    void ShootHint(Studio& studio, std::string_view text, const std::string& picture, float after = 0.9f) {
        stages.RunUntil([&] { return stages.HintText() == text; }, 40);
        stages.RunSeconds(after);
        studio.Shoot(picture);
    }
    /// Answers a hint that asks for the stick.
    void TouchStick() {
        thumb.Lift();
        stages.RunSeconds(1.2f);
        thumb.Push({0, 1});
        stages.RunSeconds(0.15f);
        thumb.Lift();
    }

    Testing::BattleWorld& world;
    Testing::TutorialFights stages{world};
    Testing::Thumb thumb{world};
    Game::IPlayerHero* hero = nullptr;
    int kills = 0;
    Subscription counting;
};

const Stop firstFight("tutorial_first_fight", [](Studio& studio) {
    Training training(studio, "Level_Tutorial_01", {});
    studio.Shoot("tutorial_boot_camp");
    training.ShootHint(studio, "tutorial_01_1", "tutorial_fight_stick");
    training.TouchStick();
    training.thumb.RunTo(*training.hero, {0, 0, 23});
    training.stages.RunUntil([&] {
        training.thumb.Push({0, 1});
        return training.stages.HintText() == "tutorial_01_2";
    });
    training.ShootHint(studio, "tutorial_01_2", "tutorial_fight_range");
    training.TouchStick();
    training.stages.RunUntil([&] { return training.kills == 1; }, 30);
    training.stages.RunSeconds(2);
    training.thumb.RunTo(*training.hero, {0, 0, 50});
    training.thumb.Lift();
    training.ShootHint(studio, "tutorial_01_3", "tutorial_fight_officer");
});

const Stop reload("tutorial_reload", [](Studio& studio) {
    Training training(studio, "Level_Tutorial_02", {"TutorialFirstFight"});
    training.stages.RunSeconds(3.5f);
    studio.Shoot("tutorial_live_fire");
    training.ShootHint(studio, "tutorial_04_1", "tutorial_reload", 2.6f);
});

const Stop ability("tutorial_ability", [](Studio& studio) {
    Training training(studio, "Level_Tutorial_02", {"TutorialFirstFight", "TutorialFightWeaponReload"});
    // The first zone's two walkers down, on into the push.
    training.stages.RunUntil([&] { return training.kills == 2; }, 40);
    training.thumb.RunTo(*training.hero, {0, 0, 33});
    training.thumb.Lift();
    training.ShootHint(studio, "tutorial_05_1", "tutorial_ability_fill", 2.6f);
    Testing::TapAt(training.world, training.world.Settings().ScreenSize / 2.f);
    training.TouchStick();
    training.ShootHint(studio, "tutorial_06_1", "tutorial_ability_use");
});

}  // namespace
}  // namespace Tour
