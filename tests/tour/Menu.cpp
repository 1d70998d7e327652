// The menu as a player first sees it, and its popups: a mission's details, the battle's intro and result, a new
// level's rewards.

#include "Tour.h"
#include "app/ProjectInstaller.h"
#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "frame/views/InterfaceServices.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/MissionService.h"
#include "meta/rules/RuleViews.h"
#include "platform/scene/Object.h"
#include "records/GameConfig.h"
#include "support/game/PassedTutorial.h"
#include "ui/missions/MissionPopups.h"
#include "ui/rewards/RewardViews.h"

namespace Tour {
namespace {

using namespace Game;

/// The game composed and started as the program does, standing in the menu with a few missions passed.
Testing::TestWorld& OpenMenu(Studio& studio, int passed = 3) {
    // A fresh world for each call, so nothing one stop does to the profile or the scene reaches
    // another.
    Testing::TestWorld& world = studio.NewWorld();
    // Comes before the project is composed and the game starts loading, so the menu opens without
    // its lessons.
    Testing::SetTutorialAside(world);
    Installers::ComposeProject(world, {});
    // The services below are used only once loading has finished, which is why the wait stands
    // ahead of the missions and the currencies.
    world.RunUntil([&] { return world.ProjectScope().Get<GameStateService>().OnGameLoaded().Value(); });
    auto& missions = world.ProjectScope().Get<Services::Common::MissionService>();
    const auto& all = world.ProjectScope().Get<GameConfigService>().Config().MissionsSettings;
    // Stops at the end of the configured missions, so a `passed` larger than the list passes them
    // all, and zero or less passes none.
    for (int index = 0; index < passed && index < static_cast<int>(all.size()); ++index) {
        // The second argument runs 3, 2, 1 and round again: the default three missions get 3 - 0,
        // 3 - 1 and 3 - 2, and a fourth would get 3 once more.
        missions.SetMissionPassed(all[static_cast<size_t>(index)].Id, 3 - index % 3, false);
    }
    // Called after the passes above and ahead of the menu scene, so that the mission data is built
    // with them counted.
    missions.InitMissionsData();
    auto& currencies = world.ProjectScope().Get<Services::Common::CurrencyService>();
    // The currencies are added while no menu is on screen yet, so the views find these amounts
    // when the scene loads instead of changing to them in the picture.
    currencies.AddCurrency(CurrencyType::Gold, 1250);
    currencies.AddCurrency(CurrencyType::Gems, 40);
    currencies.AddCurrency(CurrencyType::XP, 60);
    currencies.AddCurrency(CurrencyType::RareChestKey, 1);
    world.ProjectScope().Get<SceneLoadService>().LoadScene("Menu");
    // Loading runs over frames, so the world has to be stepped until the menu reports itself
    // loaded. The callers look up objects and raise events as soon as this returns.
    world.RunUntil([&] { return world.ProjectScope().Get<GameStateService>().OnMenuLoaded().Value(); });
    world.RunSeconds(1.5f);
    return world;
}

// A namespace-scope object: its constructor takes the name and the lambda at static
// initialization, and the lambda builds its own world when it is called.
const Stop map("menu_map", [](Studio& studio) {
    OpenMenu(studio);
    studio.Shoot("menu_map");
});

const Stop info("menu_mission_info", [](Studio& studio) {
    Testing::TestWorld& world = OpenMenu(studio);
    // Raised on the project's messenger, which needs the menu's listeners in place; `OpenMenu` has
    // waited for them. The id has to be one that the mission config knows.
    world.ProjectScope().Get<GameMessenger>().RaiseEvent(ShowMissionInfoRequest("Level_Outskirts_01"));
    world.RunSeconds(0.6f);
    studio.Shoot("menu_mission_info");
});

const Stop tabs("menu_shop_tab", [](Studio& studio) {
    Testing::TestWorld& world = OpenMenu(studio);
    world.ProjectScope().Get<GameMessenger>().RaiseEvent(SelectScreenRequest("shop", false));
    world.RunSeconds(0.6f);
    studio.Shoot("menu_shop_tab");
});

const Stop settings("menu_settings", [](Studio& studio) {
    Testing::TestWorld& world = OpenMenu(studio);
    // Clicks the control directly, without a pointer. The path follows the object names in the
    // menu scene, so renaming one there means changing it here.
    world.SceneRoot().FindNamed("Interface/TopBar/Settings")->Get<Button>().Click();
    world.RunSeconds(0.6f);
    studio.Shoot("menu_settings");
});

const Stop result("menu_result", [](Studio& studio) {
    Testing::TestWorld& world = OpenMenu(studio);
    // Filled by hand in place of a battle's outcome, so no mission is played and the rewards are
    // only those listed below.
    MissionFinishedData data;
    data.IsSuccess = true;
    data.MissionName = "Main Street";
    data.MissionLand = "Outskirts";
    data.StarsCount = 2;
    data.ItemRewardDataList = {{RewardType::Currency, "Gold", 150},
                               {RewardType::Currency, "XP", 40},
                               {RewardType::Currency, "Scrap", 12},
                               {RewardType::HeroCard, "Wisp", 2},
                               {RewardType::Chest, "rare_chest", 1}};
    world.ProjectScope().Get<ViewService>().ShowView<MissionFinishView>(data);
    // Runs far longer than the 0.6 s of the plain popups, so the picture shows the result after
    // its stars and rewards have had time to come in.
    world.RunSeconds(4);
    studio.Shoot("menu_result");
});

const Stop defeat("menu_defeat", [](Studio& studio) {
    Testing::TestWorld& world = OpenMenu(studio);
    // `IsSuccess` and `StarsCount` keep their defaults here, which is what makes this the losing
    // form of the same view.
    MissionFinishedData data;
    data.MissionName = "Roadblock";
    data.MissionLand = "Outskirts";
    data.ItemRewardDataList = {{RewardType::Currency, "Gold", 20}, {RewardType::Currency, "Scrap", 2}};
    world.ProjectScope().Get<ViewService>().ShowView<MissionFinishView>(data);
    world.RunSeconds(4);
    studio.Shoot("menu_defeat");
});

const Stop levelUp("menu_level_up", [](Studio& studio) {
    Testing::TestWorld& world = OpenMenu(studio);
    CollectRewardViewData data;
    data.Title = "升级!";
    data.Rewards = {{RewardType::Currency, "RareChestKey", 1}, {RewardType::Currency, "Gems", 10}};
    world.ProjectScope().Get<ViewService>().ShowView<CollectRewardsView>(data);
    world.RunSeconds(0.6f);
    studio.Shoot("menu_level_up");
});

const Stop intro("menu_intro", [](Studio& studio) {
    Testing::TestWorld& world = OpenMenu(studio);
    MissionStartViewData data;
    // A pointer into the config's own list and not a copy, so the config must stay in place while
    // the view uses it. Index 2 needs at least three missions configured.
    data.MissionsSettings = &world.ProjectScope().Get<GameConfigService>().Config().MissionsSettings[2];
    world.ProjectScope().Get<ViewService>().ShowView<MissionStartView>(data);
    // Two pictures of one running animation: the first 1.4 s in, the second 0.9 s later, at 2.3 s.
    // Changing the first wait moves both.
    world.RunSeconds(1.4f);
    studio.Shoot("menu_intro_ready");
    world.RunSeconds(0.9f);
    studio.Shoot("menu_intro_go");
});

const Stop shower("menu_reward_fx", [](Studio& studio) {
    Testing::TestWorld& world = OpenMenu(studio);
    // Calls the effect service alone, with no purchase made. The picture is taken 0.7 s later,
    // while the pieces are still on their way.
    world.ProjectScope().Get<UIFxService>().PlayManyCurrencyShopFx(CurrencyType::Gold, 60);
    world.RunSeconds(0.7f);
    studio.Shoot("menu_reward_fx");
});

}  // namespace
}  // namespace Tour
