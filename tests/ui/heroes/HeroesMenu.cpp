/*
 * Starts the whole game for a test and leaves it on the heroes tab of the menu, ready for taps.
 * The constructor goes through the same stages as a real start: compose the project, wait for
 * loading, mark the tutorial missions passed, load the menu, wait for touches to get through, open
 * the tab. Taps go through the input system at the centre of a target, after a check that nothing
 * covers it. Lookups that return references throw or dereference at once when their object is
 * missing, so a wrong path ends the test there.
 */
#include "HeroesMenu.h"

#include <gtest/gtest.h>

#include "app/ProjectInstaller.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/ItemsService.h"
#include "meta/player/MissionService.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/Label.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "records/GameConfig.h"
#include "support/game/PassedTutorial.h"
#include "ui/heroes/HeroViews.h"
#include "ui/items/ItemViews.h"

namespace Game::Testing {
namespace {

// An empty path keeps the folder of the test settings. A given path replaces it, which lets a
// second HeroesMenu on the same folder read what the first one saved.
Platform::WorldSettings Settings(const std::filesystem::path& folder) {
    Platform::WorldSettings settings = ::Testing::TestSettings();
    if (!folder.empty()) settings.DataFolder = folder;
    return settings;
}

}  // namespace

// The path has to lead to an object with a label; nothing is checked before use.
std::string TextOf(Platform::Object& root, std::string_view path) {
    return root.FindNamed(path)->Get<Label>().Text();
}

bool IsActive(Platform::Object& root, std::string_view path) {
    return root.FindNamed(path)->IsActive();
}

HeroesMenu::HeroesMenu(const std::filesystem::path& folder) : World(Settings(folder)) {
    ::Testing::SetTutorialAside(World);
    Installers::ComposeProject(World, {});
    EXPECT_TRUE(World.RunUntil([&] { return Get<GameStateService>().OnGameLoaded().Value(); }));
    auto& missions = Get<Services::Common::MissionService>();
    for (const char* tutorial : {"Level_Tutorial_01", "Level_Tutorial_02"}) {
        // After a restart on a kept folder these missions are already passed, and the saved result
        // is left alone.
        if (!missions.IsMissionPassed(tutorial)) missions.SetMissionPassed(tutorial, 3, false);
    }
    missions.InitMissionsData();
    Get<SceneLoadService>().LoadScene("Menu");
    // The scene's name alone is not enough, since the game may still be in another loading state
    // when the name already matches.
    EXPECT_TRUE(World.RunUntil([&] {
        return World.SceneName() == "Menu" &&
               Get<GameStateService>().CurrentGameLoadingState().Value() == GameStateService::GameLoadingState::Playing;
    }));
    // The loading curtain lifts before the menu takes touches.
    Platform::Object& tab = *World.SceneRoot().FindNamed("Interface/BottomBar/Hero");
    // Waits until the topmost graphic at the tab's centre belongs to the tab. Tapping earlier
    // would hit whatever still lies over it.
    EXPECT_TRUE(World.RunUntil([&] {
        Graphic* hit = World.Get<CanvasSystem>().GraphicAt(tab.Get<Element>().ScreenRect().Center());
        return hit && hit->GetObject().IsWithin(tab);
    }));
    Tap(tab);
    // Gives the tab's screen time to come in before a test reads or taps it.
    World.RunSeconds(0.6f);
}

void HeroesMenu::Tap(Platform::Object& target) {
    const Vec2 at = target.Get<Element>().ScreenRect().Center();
    Graphic* hit = World.Get<CanvasSystem>().GraphicAt(at);
    // A child graphic of the target counts as a hit too. EXPECT records the failure but does not
    // stop, so the press below still goes to whatever lies there.
    EXPECT_TRUE(hit && hit->GetObject().IsWithin(target))
        << "something lies over \"" << target.Name() << "\": " << (hit ? hit->GetObject().Name() : "nothing");
    Input& input = World.Get<Input>();
    input.Press(Input::Mouse, at);
    // The frame between press and release lets the game see them as two separate steps; the one
    // after the release lets it react before the caller looks.
    World.RunFrames(1);
    input.Release(Input::Mouse, at);
    World.RunFrames(1);
}

Platform::Object& HeroesMenu::Screen(std::string_view path) {
    Platform::Object* found =
        World.SceneRoot().FindNamed(fmt::format("Interface/Screens/HeroHolder/HeroScreen/{}", path));
    // Names the missing path in the error, which a null dereference at the caller would not.
    if (!found) throw std::logic_error(fmt::format("no \"{}\" on the heroes screen", path));
    return *found;
}

void HeroesMenu::TapScreen(std::string_view path) {
    Tap(Screen(path));
}

::Game::UI::Views::HeroesViewPanel& HeroesMenu::Panel() {
    return *World.Find<::Game::UI::Views::HeroesViewPanel>();
}

::Game::UI::Views::ItemsViewPanel& HeroesMenu::Items() {
    return *World.Find<::Game::UI::Views::ItemsViewPanel>();
}

::Game::UI::Views::HeroItemView& HeroesMenu::CardOf(std::string_view itemId) {
    ::Game::UI::Views::HeroItemView* card = Items().ViewOf(itemId);
    if (!card) throw std::logic_error(fmt::format("no card for item {}", itemId));
    return *card;
}

int HeroesMenu::Held(CurrencyType type) {
    return Get<Services::Common::CurrencyService>().GetCurrency(type);
}

std::string HeroesMenu::AddItem(std::string_view configId) {
    const auto item =
        Get<Services::ItemsService>().AddNew(Get<GameConfigService>().Config().GetElement<ItemConfig>(configId), false);
    // The empty string stands for "no item added"; CardOf then throws for it unless a card has an
    // empty id.
    return item ? item->Id() : std::string();
}

}  // namespace Game::Testing
