/*
 * Connects requests on the bus to the services and popups of the menu, along with a few debugging
 * aids. Apart from DevelopShowViewsRule, which reads the keyboard in Tick, the rules do their work
 * in handlers that their constructors subscribe. Those handlers hold the services by reference, so
 * the services must outlive the subscriptions. Lookups that find nothing end the request, and only
 * the debug rules for cards and items report the failure.
 */
#include "meta/rules/MenuRules.h"

#include "frame/state/GameStateService.h"
#include "frame/state/SceneLoadService.h"
#include "frame/time/TimeScaleService.h"
#include "frame/views/InterfaceServices.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemsService.h"
#include "meta/player/MissionService.h"
#include "meta/rules/RuleViews.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace Game::Services::CommonRules {

MenuScreensRule::MenuScreensRule(MenuScreensService& screens, GameMessenger& bus, GameStateService& state) {
    _subscriptions += bus.Subscribe<SelectScreenRequest>([&screens, &state](const SelectScreenRequest& request) {
        // Outside the menu the request is dropped, not kept for later.
        if (state.IsMenuLoaded()) screens.SelectScreen(request.Param);
    });
}

HeroViewHandlingRule::HeroViewHandlingRule(GameMessenger& bus, ViewService& views, HeroService& heroes) {
    _subscriptions += bus.Subscribe<SelectHeroRequest>(
        [&heroes](const SelectHeroRequest& request) { heroes.SetHeroSelected(request.Param); });
    _subscriptions += bus.Subscribe<ShowHeroInfoRequest>([&views, &heroes](const ShowHeroInfoRequest& request) {
        const auto hero = heroes.GetHeroById(request.Param);
        // A hero without cards is still locked and has no popup; ItemsChangeRule uses the same
        // measure before it assigns a weapon.
        if (!hero || hero->CardsTotal <= 0) return;
        HeroInfoPopupViewData data;
        // The popup gets the model itself, not a copy of its values.
        data.HeroDataModel = hero;
        views.ShowView<HeroInfoPopupView>(std::move(data));
    });
}

ItemsViewHandlingRule::ItemsViewHandlingRule(GameMessenger& bus, ViewService& views, HeroService&,
                                             ItemsService& items) {
    _subscriptions += bus.Subscribe<ShowItemInfoRequest>([&views, &items](const ShowItemInfoRequest& request) {
        const auto item = items.GetItemById(request.Param);
        if (!item) return;
        ItemInfoPopupViewData data;
        data.ItemModel = item;
        views.ShowView<ItemInfoPopupView>(std::move(data));
    });
}

MissionInfoShowRule::MissionInfoShowRule(GameMessenger& bus, ViewService& views, Common::MissionService& missions) {
    _subscriptions += bus.Subscribe<ShowMissionInfoRequest>([&views, &missions](const ShowMissionInfoRequest& request) {
        const MissionData* mission = missions.GetMissionData(request.Param);
        if (!mission) return;
        MissionInfoViewData data;
        // A mission that is not open yet is shown all the same, and the view is told so.
        data.IsEnabled = missions.IsMissionEnabled(request.Param);
        data.ItemRewardDataList = mission->IsPassed ? mission->DefeatRewards : mission->SuccessRewards;
        data.Land = mission->Land;
        data.MissionId = request.Param;
        data.Name = mission->Name;
        data.Stars = mission->Stars;
        views.ShowView<MissionInfoView>(std::move(data));
    });
}

RequestPauseRule::RequestPauseRule(TimeScaleService& timeScale, GameMessenger& bus) {
    // The caller chooses both how far time slows down and how long the change takes.
    _subscriptions += bus.Subscribe<PauseRequest>(
        [&timeScale](const PauseRequest& request) { timeScale.Pause(request.TweenTime, request.TargetScale); });
    _subscriptions += bus.Subscribe<UnpauseRequest>([&timeScale] { timeScale.Unpause(); });
}

EnablingUserControlRule::EnablingUserControlRule(UserControlService& control, GameMessenger& bus,
                                                 Common::SceneLoadService& scenes) {
    // Every loaded scene starts with control on and ray casts free, so a lock set in the scene
    // before cannot leave the player stuck in the new one.
    _subscriptions += scenes.SceneLoaded().Subscribe([&control] {
        control.SetControlEnabled(true);
        control.SetRayCastBlocked(false);
    });
    _subscriptions += bus.Subscribe<EnableControlRequest>(
        [&control](const EnableControlRequest& request) { control.SetControlEnabled(request.IsEnabled); });
    // The flags run in opposite directions: true gives control in the request above, but takes ray
    // casts away in this one. Neither request touches the other's setting.
    _subscriptions += bus.Subscribe<EnableRayCastBlockRequest>(
        [&control](const EnableRayCastBlockRequest& request) { control.SetRayCastBlocked(request.IsBlocked); });
}

DebugOpenMissionsRule::DebugOpenMissionsRule(GameMessenger& bus, Common::MissionService& missions,
                                             const GameConfigService& configs) {
    _subscriptions += bus.Subscribe<OpenMissionsDebugRequest>([&missions, &configs] {
        for (const MissionsSettings& mission : configs.Config().MissionsSettings)
            missions.SetMissionPassed(mission.Id, 1, false);
        // Told once, after the loop, so that listeners find all the missions already marked as
        // passed.
        missions.NotifyMissionsStatusChanged();
    });
}

DebugCurrencyRule::DebugCurrencyRule(GameMessenger& bus, Common::CurrencyService& currencies) {
    // Param1 is the currency and Param2 the amount to add.
    _subscriptions += bus.Subscribe<AddDebugCurrency>(
        [&currencies](const AddDebugCurrency& request) { currencies.AddCurrency(request.Param1, request.Param2); });
}

DebugHeroCardsRule::DebugHeroCardsRule(GameMessenger& bus, HeroService& heroes) {
    _subscriptions += bus.Subscribe<AddDebugHeroCards>([&bus, &heroes](const AddDebugHeroCards& request) {
        const auto hero = heroes.GetHeroById(request.Param1);
        if (!hero) {
            // Failure is reported with the id that was asked for, since there is no hero to take
            // one from.
            bus.RaiseEvent(EventsToUi::DebugHeroCardAddedEvent(false, request.Param1));
            return;
        }
        // Adds to the cards held, whereas SetCards in ApplyRewardsRule takes the new total.
        hero->AddCards(request.Param2);
        bus.RaiseEvent(ForceSavePlayerDataRequest(false));
        bus.RaiseEvent(EventsToUi::DebugHeroCardAddedEvent(true, hero->Id()));
    });
}

DebugItemsRule::DebugItemsRule(GameMessenger& bus, const GameConfigService& configs, ItemsService& items) {
    _subscriptions += bus.Subscribe<AddDebugItem>([&bus, &configs, &items](const AddDebugItem& request) {
        // The id is that of a configuration record, not of an item in the inventory.
        const ItemConfig* record = configs.Config().GetElement<ItemConfig>(request.Param);
        if (!record) {
            bus.RaiseEvent(EventsToUi::DebugItemAddedEvent(false, request.Param));
            Log::Warning("missing Item Config  by id:{}", request.Param);
            return;
        }
        items.AddNew(record, false);
        bus.RaiseEvent(EventsToUi::DebugItemAddedEvent(true, record->Id));
        bus.RaiseEvent(ForceSavePlayerDataRequest(false));
    });
}

// Subscribes to nothing; the keys work only as long as Tick is called.
DevelopShowViewsRule::DevelopShowViewsRule(ViewService& views, const Input& input) : _views(views), _input(input) {}

void DevelopShowViewsRule::Tick() {
    // Both modifiers have to be down already when the letter is pressed.
    if (!_input.IsHeld(Key::LeftControl) || !_input.IsHeld(Key::LeftShift)) return;
    const bool victory = _input.WasPressed(Key::V);
    // V shows a victory and D a defeat. If both are pressed in the same tick, victory wins.
    if (!victory && !_input.WasPressed(Key::D)) return;
    MissionFinishedData data;
    data.IsSuccess = victory;
    // Sample values for the view alone: no mission is looked up and no reward is granted here.
    data.ItemRewardDataList = {{.RewardType = RewardType::Currency, .RewardId = "Gold", .Count = 1}};
    data.MissionLand = "Forest";
    data.MissionName = "Mission 01";
    // A victory shows one star, a defeat none.
    data.StarsCount = victory ? 1 : 0;
    _views.ShowView<MissionFinishView>(std::move(data));
}

}  // namespace Game::Services::CommonRules
