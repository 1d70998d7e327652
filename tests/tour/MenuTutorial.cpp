// The menu's tutorial lessons: the officer's first words, then each lesson at its main pointer, the finger on what
// the player is to tap.

#include "support/game/MenuTutorial.h"

#include "Tour.h"
#include "platform/scene/Object.h"
#include "ui/items/ItemViews.h"
#include "ui/tutorial/TutorialHints.h"

namespace Tour {
namespace {

using namespace Game;

/// Plays the lessons in the real menu and shoots each where its finger first points at the thing it is about.
const Stop lessons("tutorial_menu", [](Studio& studio) {
    auto& world = studio.NewWorldFrom<Testing::MenuWorld>(std::filesystem::path());
    Testing::MenuTutorial tutorial(world);
    const auto shootAt = [&](int pointer, const std::string& name) {
        const int before = tutorial.Pointers();
        if (!tutorial.PlayUntil([&] { return tutorial.Pointers() >= before + pointer; }))
            fmt::print(stderr, "{}: the lesson did not point there\n", name);
        world.RunSeconds(0.6f);
        studio.Shoot(name);
    };
    const auto finish = [&](const std::string& stage) {
        if (!tutorial.Play(stage)) fmt::print(stderr, "{} did not finish\n", stage);
    };

    world.Give(CurrencyType::Gold, 200);
    world.Give(CurrencyType::XP, 40);
    tutorial.Begin({"TutorialFirstFight"});
    tutorial.PlayUntil([&] { return tutorial.Shown<TutorialBigSpeechView>() != nullptr; });
    world.RunSeconds(2.6f);
    studio.Shoot("tutorial_menu_speech");
    shootAt(3, "tutorial_menu_hero_upgrade");
    finish("TutorialHeroUpgrade");

    std::vector<std::string> passed = Testing::BattleStagesBeforeTheLevel;
    tutorial.Begin(passed);
    world.Give(CurrencyType::Gold, 100);
    world.Give(CurrencyType::XP, 80);
    shootAt(1, "tutorial_menu_level_up");
    finish("TutorialPlayerLevelUp");
    shootAt(2, "tutorial_menu_chest");
    finish("TutorialOpenChest");
    shootAt(3, "tutorial_menu_weapon_upgrade");
    finish("TutorialWeaponUpgrade");
    if (auto* details = tutorial.Shown<ItemInfoPopupView>()) world.Tap(*details->GetObject().FindNamed("Close"));
    shootAt(2, "tutorial_menu_new_hero");
    finish("TutorialNewHeroSelect");
    shootAt(3, "tutorial_menu_new_weapon");
    finish("TutorialNewWeaponAssign");
});

}  // namespace
}  // namespace Tour
