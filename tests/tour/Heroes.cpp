// The heroes screen: a hero on its card with its weapon and inventory below, a hero not owned, the list of all
// heroes, the details of a hero and of an item, the choice of another weapon, and a hero reaching a new rarity.

#include "Tour.h"
#include "app/ProjectInstaller.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "frame/views/InterfaceServices.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/HeroDataModel.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemsService.h"
#include "meta/player/MissionService.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "records/GameConfig.h"
#include "support/game/PassedTutorial.h"
#include "ui/heroes/HeroViews.h"
#include "ui/items/ItemViews.h"

namespace Tour {
namespace {

using namespace Game;

// A thin handle on the running game: it holds only a reference, so it is good for as long as the
// world it was opened on. Each stop below gets one from OpenHeroes, changes the player's data or
// taps its way on, lets time run so the views catch up, and shoots.
struct Menu {
    Testing::TestWorld& World;

    template <class T>
    T& Get() {
        return World.ProjectScope().Get<T>();
    }
    // The path must lead to an object in the scene as it stands, since the result is dereferenced
    // at once; a popup has to be open before its buttons can be tapped.
    void Tap(std::string_view path) { Tap(*World.SceneRoot().FindNamed(path)); }
    void Tap(Object& target) {
        const Vec2 at = target.Get<Element>().ScreenRect().Center();
        World.Get<Input>().Press(Input::Mouse, at);
        // Press and release each get a frame of their own, so the interface sees the pointer down
        // and then up, and has handled the release before the caller goes on.
        World.RunFrames(1);
        World.Get<Input>().Release(Input::Mouse, at);
        World.RunFrames(1);
    }
    void AddItems(std::initializer_list<const char*> ids) {
        for (const char* id : ids)
            Get<ItemsService>().AddNew(Get<GameConfigService>().Config().GetElement<ItemConfig>(id), false);
    }
};

/// The game started as the program does, past the tutorial, with some gold and scrap, on the heroes tab.
Menu OpenHeroes(Studio& studio, int gold = 1250, int scrap = 30) {
    Testing::TestWorld& world = studio.NewWorld();
    Testing::SetTutorialAside(world);
    Installers::ComposeProject(world, {});
    // Loading takes frames, so the player's services are left alone until the game reports itself
    // loaded.
    world.RunUntil([&] { return world.ProjectScope().Get<GameStateService>().OnGameLoaded().Value(); });
    auto& missions = world.ProjectScope().Get<Services::Common::MissionService>();
    for (const char* tutorial : {"Level_Tutorial_01", "Level_Tutorial_02", "Level_Outskirts_01"})
        missions.SetMissionPassed(tutorial, 3, false);
    // Called once, after the loop, so that it works from all three passed missions.
    missions.InitMissionsData();
    auto& currencies = world.ProjectScope().Get<Services::Common::CurrencyService>();
    // The amounts come on top of what the loaded player already holds, so the arguments are not
    // final balances.
    currencies.AddCurrency(CurrencyType::Gold, gold);
    currencies.AddCurrency(CurrencyType::Scrap, scrap);
    world.ProjectScope().Get<SceneLoadService>().LoadScene("Menu");
    world.RunUntil([&] { return world.ProjectScope().Get<GameStateService>().OnMenuLoaded().Value(); });
    world.RunSeconds(0.5f);
    // The tab is asked for only once the menu is loaded and has run for half a second; the 0.8
    // seconds after it let the change of screen play out before a stop taps anything.
    world.ProjectScope().Get<GameMessenger>().RaiseEvent(SelectScreenRequest("hero", false));
    world.RunSeconds(0.8f);
    return Menu{world};
}

const Stop screen("heroes_screen", [](Studio& studio) {
    Menu menu = OpenHeroes(studio);
    menu.AddItems({"SpiralGun_Common_1", "Rifle_Rare_2"});
    menu.World.RunSeconds(0.3f);
    studio.Shoot("heroes_screen");
});

const Stop locked("heroes_locked", [](Studio& studio) {
    Menu menu = OpenHeroes(studio);
    // One step on from the hero shown at opening, with no cards given out beforehand.
    menu.Tap("Interface/Screens/HeroHolder/HeroScreen/button_next_hero");
    menu.World.RunSeconds(0.5f);
    studio.Shoot("heroes_locked");
});

const Stop all("heroes_all", [](Studio& studio) {
    Menu menu = OpenHeroes(studio);
    // Given before the tap, so the list already has the cards to show when it opens.
    menu.Get<HeroService>().GetHeroById("Bulwark")->AddCards(3);
    menu.Tap("Interface/Screens/HeroHolder/HeroScreen/All");
    menu.World.RunSeconds(0.6f);
    studio.Shoot("heroes_all");
});

const Stop info("heroes_info", [](Studio& studio) {
    Menu menu = OpenHeroes(studio);
    menu.Tap(*menu.World.Find<HeroInfoParametersView>()->GetObject().FindNamed("Card/Info"));
    menu.World.RunSeconds(0.6f);
    studio.Shoot("heroes_info");
    // With too little gold the price turns red and must still read on the button.
    auto& currencies = menu.Get<Services::Common::CurrencyService>();
    // Taking the whole current balance leaves exactly zero, whatever the player began with. The
    // popup stays open from here to the last picture, so each change has to show in it live.
    currencies.TakeCurrency(CurrencyType::Gold, currencies.GetCurrency(CurrencyType::Gold));
    menu.World.RunSeconds(0.3f);
    studio.Shoot("heroes_info_short");
    // At the top of a rarity without the cards for the next: the evolve caption and the count in red.
    menu.Get<HeroService>().GetHeroById("Ranger")->SetHeroConfigById("Ranger_Common_3");
    menu.World.RunSeconds(0.3f);
    studio.Shoot("heroes_info_evolve");
    // Only the hero's step changes here; the gold is still at zero from above.
    menu.Get<HeroService>().GetHeroById("Ranger")->SetHeroConfigById("Ranger_Legendary_3");
    menu.World.RunSeconds(0.3f);
    studio.Shoot("heroes_info_top");
});

const Stop rarity("heroes_rarity_up", [](Studio& studio) {
    Menu menu = OpenHeroes(studio);
    const auto ranger = menu.Get<HeroService>().GetHeroById("Ranger");
    // The same step as the evolve picture in heroes_info, but with 4 cards added and the gold left
    // in place, so that the upgrade can go through.
    ranger->SetHeroConfigById("Ranger_Common_3");
    ranger->AddCards(4);
    menu.Tap(*menu.World.Find<HeroInfoParametersView>()->GetObject().FindNamed("Card/Info"));
    menu.World.RunSeconds(0.6f);
    menu.Tap(*menu.World.Find<HeroInfoPopupView>()->GetObject().FindNamed("Panel/Upgrade"));
    // Two pictures of one run: the sweep 1.2 seconds after the tap, the outcome at 1.2 + 3.5 = 4.7
    // seconds.
    menu.World.RunSeconds(1.2f);
    studio.Shoot("heroes_rarity_up_sweep");
    menu.World.RunSeconds(3.5f);
    studio.Shoot("heroes_rarity_up");
});

const Stop item("items_info", [](Studio& studio) {
    Menu menu = OpenHeroes(studio);
    // The id comes from the hero itself, so the tap finds the right card whichever weapon is in
    // hand.
    const auto weapon = menu.Get<HeroService>().GetHeroById("Ranger")->CurrentWeaponItemId();
    menu.Tap(menu.World.Find<ItemsViewPanel>()->ViewOf(weapon)->GetObject());
    menu.World.RunSeconds(0.6f);
    studio.Shoot("items_info");
});

const Stop top("items_info_top", [](Studio& studio) {
    Menu menu = OpenHeroes(studio);
    menu.AddItems({"Rifle_Legendary_4"});
    menu.World.RunSeconds(0.3f);
    const auto& items = menu.Get<ItemsService>().ItemsList();
    // Counts on a new item going to the end of the list: the one rifle just added is then the last
    // entry.
    menu.Tap(menu.World.Find<ItemsViewPanel>()->ViewOf(items.back()->Id())->GetObject());
    menu.World.RunSeconds(0.6f);
    studio.Shoot("items_info_top");
});

const Stop change("items_change", [](Studio& studio) {
    Menu menu = OpenHeroes(studio);
    menu.AddItems({"SpiralGun_Common_1", "Rifle_Epic_1", "Rifle_Rare_3"});
    menu.World.RunSeconds(0.3f);
    const auto weapon = menu.Get<HeroService>().GetHeroById("Ranger")->CurrentWeaponItemId();
    menu.Tap(menu.World.Find<ItemsViewPanel>()->ViewOf(weapon)->GetObject());
    menu.World.RunSeconds(0.6f);
    // The change button sits in the item's popup, so the weapon's card must be tapped first and
    // given time to open.
    menu.Tap(*menu.World.Find<ItemInfoPopupView>()->GetObject().FindNamed("Panel/Change"));
    menu.World.RunSeconds(0.8f);
    studio.Shoot("items_change");
});

const Stop plenty("heroes_plenty", [](Studio& studio) {
    Menu menu = OpenHeroes(studio, 987'654'321, 123'456);
    menu.AddItems({"SpiralGun_Common_1", "Rifle_Epic_4", "Rifle_Rare_3", "SpiralGun_Legendary_4", "Rifle_Legendary_1",
                   "SpiralGun_Rare_2", "Rifle_Common_4", "SpiralGun_Epic_3", "Shotgun_Common_1"});
    // Every hero in the list gets cards, owned or not, so the next hero and the full list below
    // are both seen with plenty.
    for (const auto& hero : menu.Get<HeroService>().HeroesList()) hero->AddCards(999);
    menu.World.RunSeconds(0.3f);
    studio.Shoot("heroes_plenty");
    // The same tap as in heroes_locked, but this time the hero it leads to has 999 more cards.
    menu.Tap("Interface/Screens/HeroHolder/HeroScreen/button_next_hero");
    menu.World.RunSeconds(0.5f);
    studio.Shoot("heroes_select");
    menu.Tap("Interface/Screens/HeroHolder/HeroScreen/All");
    menu.World.RunSeconds(0.6f);
    studio.Shoot("heroes_plenty_all");
});

}  // namespace
}  // namespace Tour
