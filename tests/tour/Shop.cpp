// The shop screen with its pages of offers, the mini-shop popups, and a chest of each kind opening card by card.

#include "Tour.h"
#include "app/ProjectInstaller.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "frame/time/TimeService.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/EnergyService.h"
#include "meta/rules/RuleViews.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/ScrollView.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "records/GameConfig.h"
#include "support/game/PassedTutorial.h"
#include "ui/chests/ChestViews.h"
#include "ui/shop/ShopViews.h"

namespace Tour {
namespace {

using namespace Game;

/// The menu on its shop tab, with what the player holds set to these amounts.
Testing::TestWorld& OpenShop(Studio& studio, int gems, int keys) {
    Testing::TestWorld& world = studio.NewWorld();
    // Done before composing, as in the menu's stops, so that no lesson covers the shop.
    Testing::SetTutorialAside(world);
    Installers::ComposeProject(world, {});
    world.RunUntil([&] { return world.ProjectScope().Get<GameStateService>().OnGameLoaded().Value(); });
    auto& currencies = world.ProjectScope().Get<Services::Common::CurrencyService>();
    // These are added to what a new player already holds. A stop that needs exactly none has to
    // take the remainder away itself.
    currencies.AddCurrency(CurrencyType::Gems, gems);
    // Gold follows the gems at 25 to 1: 40 gems bring 1000 gold, and 987654 bring 24691350, which
    // still fits a 32-bit int.
    currencies.AddCurrency(CurrencyType::Gold, gems * 25);
    for (CurrencyType key : {CurrencyType::RareChestKey, CurrencyType::EpicChestKey, CurrencyType::LegendaryChestKey})
        currencies.AddCurrency(key, keys);
    world.ProjectScope().Get<SceneLoadService>().LoadScene("Menu");
    world.RunUntil([&] { return world.ProjectScope().Get<GameStateService>().OnMenuLoaded().Value(); });
    // The tab can only be selected once the menu is there to hear the request, hence the wait
    // above it.
    world.ProjectScope().Get<GameMessenger>().RaiseEvent(SelectScreenRequest("shop", false));
    world.RunSeconds(1.5f);
    return world;
}

// A tap through the input, at a screen position, so it lands on whatever lies on top there. Press
// and release get a frame each; in a single frame the controls might never see the pointer down.
void Tap(Testing::TestWorld& world, Platform::Vec2 at) {
    auto& input = world.ProjectScope().Get<Platform::Input>();
    input.Press(Platform::Input::Mouse, at);
    world.RunFrames(1);
    input.Release(Platform::Input::Mouse, at);
    world.RunFrames(1);
}

const Stop shop("shop_screen", [](Studio& studio) {
    OpenShop(studio, 40, 1);
    studio.Shoot("shop_screen");
});

const Stop rich("shop_screen_rich", [](Studio& studio) {
    // Six- and seven-digit amounts and four-digit key counts show how the top bar and the prices
    // hold long numbers.
    Testing::TestWorld& world = OpenShop(studio, 987654, 1234);
    // Every video once watched: the counts down show, and the prices stand beside them.
    for (const char* offer : {"rare_chest", "gold_small", "gems_small", "gems_medium", "energy_small"}) {
        // Each id must match an offer's timer. Restarting it puts that offer into its waiting
        // state without a video being played.
        world.ProjectScope().Get<Services::TimeService>().TryRestartTimer(offer);
    }
    world.RunSeconds(1.2f);
    studio.Shoot("shop_screen_rich");
    auto& scroll = world.SceneRoot().FindNamed("Interface/Screens/ShopHolder/ShopScreen/Offers")->Get<ScrollView>();
    // Moves to the far end of the offers. The half second after it lets the scroll come to rest,
    // so one world gives both the top and the bottom picture.
    scroll.ScrollTo(Vec2(0, 1));
    world.RunSeconds(0.5f);
    studio.Shoot("shop_screen_bottom");
});

const Stop toast("shop_toast", [](Studio& studio) {
    Testing::TestWorld& world = OpenShop(studio, 0, 0);
    auto& currencies = world.ProjectScope().Get<Services::Common::CurrencyService>();
    // Opening the shop with 0 gems is not enough, since a new player may start with some. Taking
    // the whole balance leaves exactly zero, so the purchase below cannot be paid for.
    currencies.TakeCurrency(CurrencyType::Gems, currencies.GetCurrency(CurrencyType::Gems));
    world.RunFrames(2);
    for (ShopItemView* cell : world.FindAll<ShopItemView>()) {
        // Found by its id, since its place in the grid may change. Should no cell have that id,
        // nothing is tapped and the picture shows the plain shop.
        if (cell->Id() == "rare_key") Tap(world, cell->RectTransform()->ScreenRect().Center());
    }
    // Short, because the message goes away by itself and must still be up in the picture.
    world.RunSeconds(0.4f);
    studio.Shoot("shop_toast");
});

const Stop energy("shop_mini_energy", [](Studio& studio) {
    Testing::TestWorld& world = OpenShop(studio, 40, 0);
    auto& currencies = world.ProjectScope().Get<Services::Common::CurrencyService>();
    // Empties the energy first, so that the popup is shown in the situation where a player would
    // meet it.
    currencies.TakeCurrency(CurrencyType::Energy, currencies.GetCurrency(CurrencyType::Energy));
    world.ProjectScope().Get<GameMessenger>().RaiseEvent(ShowMiniShopRequest("Energy", true));
    world.RunSeconds(1.2f);
    studio.Shoot("shop_mini_energy");
});

const Stop gems("shop_mini_gems", [](Studio& studio) {
    Testing::TestWorld& world = OpenShop(studio, 40, 0);
    world.ProjectScope().Get<GameMessenger>().RaiseEvent(ShowMiniShopRequest("Gems", false));
    world.RunSeconds(0.8f);
    studio.Shoot("shop_mini_gems");
});

/// Opens a chest as a purchase does, and shoots it closed, at its second card and with all its rewards.
void ShootChest(Studio& studio, const char* chest, const char* name, std::vector<ItemRewardData> rewards) {
    Testing::TestWorld& world = OpenShop(studio, 40, 2);
    const auto& config = world.ProjectScope().Get<GameConfigService>().Config();
    ChestOpenViewData data;
    data.Settings = config.GetElement<ChestSettings>(chest);
    // `rewards` is moved from here, so everything after this reads the count from `data.Rewards`.
    data.Rewards = std::move(rewards);
    data.CanGetMore = true;
    data.ShopItemId = "rare_chest";
    world.ProjectScope().Get<ViewService>().ShowView<ChestOpenView>(data);
    // Time for the closed chest to arrive; it stays closed until the first tap.
    world.RunSeconds(2);
    studio.Shoot(std::string(name) + "_closed");
    const Vec2 middle = world.Settings().ScreenSize / 2.0f;
    // The first tap opens the chest. All taps land in the middle of the screen, so they need no
    // knowledge of the view's layout.
    Tap(world, middle);
    world.RunSeconds(0.7f);
    studio.Shoot(std::string(name) + "_opening");
    // A card takes 0.65 s to come in, and a tap before that only brings it in at once.
    world.RunSeconds(2.0f);
    // By now 2.7 s have passed since the opening tap, so the first card is fully in and this tap
    // brings the second.
    Tap(world, middle);
    world.RunSeconds(0.8f);
    studio.Shoot(std::string(name) + "_card");
    // Through the other cards to the rows.
    for (size_t card = 1; card <= data.Rewards.size(); ++card) {
        // Each wait of 0.7 s is longer than the 0.65 s a card takes, so every tap moves on to the
        // next card. There are as many taps as rewards although two cards are already out, which
        // is enough to get past the last card to the rows: four taps for the rare chest, eight for
        // the legendary.
        Tap(world, middle);
        world.RunSeconds(0.7f);
    }
    // The rows come in one after another, so the last picture waits until the longest list has
    // settled.
    world.RunSeconds(2.5f);
    studio.Shoot(std::string(name) + "_rows");
}

// One stop leaves four pictures, the name followed by `_closed`, `_opening`, `_card` and `_rows`.
const Stop rare("chest_rare", [](Studio& studio) {
    ShootChest(studio, "rare_chest", "chest_rare",
               {{RewardType::Currency, "Gold", 150},
                {RewardType::Currency, "Scrap", 15},
                {RewardType::HeroCard, "Wisp", 2},
                {RewardType::Item, "Shotgun_Rare_1", 1}});
});

const Stop epic("chest_epic", [](Studio& studio) {
    ShootChest(studio, "epic_chest", "chest_epic",
               {{RewardType::HeroCard, "Bulwark", 4},
                {RewardType::Item, "Rifle_Epic_1", 1},
                {RewardType::Currency, "Gems", 25}});
});

// Eight rewards, the most of the three chests, with amounts up to seven digits, so this is the one
// that fills the rows.
const Stop legendary("chest_legendary", [](Studio& studio) {
    ShootChest(studio, "legendary_chest", "chest_legendary",
               {{RewardType::Currency, "Gold", 1234567},
                {RewardType::Currency, "Scrap", 99999},
                {RewardType::Currency, "Gems", 4500},
                {RewardType::HeroCard, "Ranger", 120},
                {RewardType::HeroCard, "Bulwark", 64},
                {RewardType::Item, "Pistol_Legendary_1", 1},
                {RewardType::Item, "SawLauncher_Epic_1", 1},
                {RewardType::Currency, "Energy", 300}});
});

const Stop debug("debug_panel", [](Studio& studio) {
    Testing::TestWorld& world = studio.NewWorld();
    // Provided before the project is composed, because the settings are read as it starts.
    // `IgnoreTutors` does here what `SetTutorialAside` does for the other stops.
    world.GetAssets().Provide("settings/DebugSettings.json", R"({"EnableDebugPanel": true, "IgnoreTutors": true})");
    Installers::ComposeProject(world, {});
    world.RunUntil([&] { return world.ProjectScope().Get<GameStateService>().OnGameLoaded().Value(); });
    world.ProjectScope().Get<SceneLoadService>().LoadScene("Menu");
    world.RunUntil([&] { return world.ProjectScope().Get<GameStateService>().OnMenuLoaded().Value(); });
    world.RunSeconds(1);
    studio.Shoot("debug_closed");
    // The panel starts closed, so the first picture shows only its button and the second is taken
    // after this click.
    world.SceneRoot().FindNamed("Debug/Open")->Get<Button>().Click();
    world.RunSeconds(0.5f);
    studio.Shoot("debug_panel");
});

}  // namespace
}  // namespace Tour
