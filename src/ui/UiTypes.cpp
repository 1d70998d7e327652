/*
 * Registers the interface's types in the table through which assets name them. One function makes
 * all the calls, in two forms: Add takes a group of types and no name, while AddAs takes one type
 * and the name to file it under. The groups follow the areas of the interface, from animations and
 * popups to shop, tutorial and debug tools. The includes above the function supply the
 * declarations of the types listed, so a type from a new header needs its include as well as its
 * entry.
 */
#include "ui/UiTypes.h"

#include "frame/debug/DebugTools.h"
#include "platform/assets/TypeTable.h"
#include "ui/battle/Abilities.h"
#include "ui/battle/BattlePopups.h"
#include "ui/battle/MoveJoystick.h"
#include "ui/buttons/EventButtons.h"
#include "ui/chests/ChestViews.h"
#include "ui/debug/DebugPanel.h"
#include "ui/heroes/HeroViews.h"
#include "ui/items/ItemViews.h"
#include "ui/map/MissionMap.h"
#include "ui/missions/MissionPopups.h"
#include "ui/popups/Popups.h"
#include "ui/rewards/RewardViews.h"
#include "ui/screens/Screens.h"
#include "ui/shop/ShopViews.h"
#include "ui/tutorial/TutorialHints.h"
#include "ui/tutorial/TutorialOverlay.h"
#include "ui/widgets/Counters.h"
#include "ui/widgets/ParameterElementView.h"
#include "ui/widgets/Widgets.h"

namespace Game {

// Only fills the table it is given and keeps nothing itself. A view or button that assets are to
// name needs an entry here or in the battle list called first.
void AddUiTypes(TypeTable& types) {
    // The battle interface keeps its own list, so a type missing below may be registered there.
    AddBattleUiTypes(types);
    types.Add<FadeAnimation, RollInAnimation, SideAnimation, ViewHolder>();
    types.Add<PromptPopupView, InfoPopupView, TextMessageView, FullScreenTextMessageView, SettingsView, FxAnchor,
              ToggleController, SoundSettingsController>();
    types.Add<FilledProgressBar, CurrencyDisplay, PlayerLevelDisplay, ChestsCountNotificationView,
              UpgradesCountNotificationView>();
    types.Add<ScreenHolder, BottomBarMaskController, InterfaceHideController, RaycastBlockerController, LoadingPanel,
              MetaMenuForm, SettingsForm>();
    types.Add<StarElement, StarAnimatedElement, MissionSelector, MissionView, MissionStartScreen>();
    // MissionStartView is also what the tutorial's scene rule opens when a training mission's
    // scene is playing.
    types.Add<MissionInfoView, MissionStartView, MissionFinishView>();
    types.Add<RewardView, RewardFxView, RewardFxContainerView, CollectRewardsView>();
    types.Add<PauseView, ReviveView, AdsPromoView, ArrowDirectionHintView, CurrencyPriceElement>();
    types.Add<ParameterElementView>();
    types.Add<AbilityInfoView, HeroInfoParametersView, HeroInfoPopupView, RarityUpgradeView, HeroSmallView,
              AllHeroesView, HeroesViewPanel, HeroItemView, ItemsViewPanel, ItemInfoPopupView>();
    // Qualified because these two live in a nested namespace, unlike the other types listed here.
    types.Add<HeroAbilities::UI::AbilitiesForm, HeroAbilities::UI::AbilityButtonView>();
    types.Add<TutorialView, TutorialUiElementMover, TutorialTransformBouncer, TutorialPassedEnabler>();
    types.Add<TutorialUiRectArrowView, TutorialFingerArrowView, TutorialJoystickAnimatedHintView,
              TutorialArrowDirectionHintView, TutorialTextHintView, TutorialTalkingHeadView, TutorialCircleView,
              TutorialTapToContinueView, TutorialBigSpeechView>();
    // Button commands appear in both forms: these are added by type alone, those at the end with
    // their name spelled out.
    types.Add<SelectScreenButtonCommand, ShowMiniShopButtonCommand, CloseParentViewCommand, ButtonEnabler>();
    types.Add<FakeVolumeTextDisplay, TimerView, PriceDisplay>();
    types.Add<ShopItemView, ShopItemsGroup, MiniShopPopupView, ChestShopView, ShopScreen, BigRewardView,
              ChestOpenView>();
    // The debug tools are registered unconditionally, like the other groups; no build or settings
    // switch decides it here.
    types.Add<DebugAddCurrencyRequestButtonCommand, DebugAddHeroCardsRequestButtonCommand, EndMissionDebugButtonCommand,
              DebugAddHeroCard, DebugAddItem, DebugSelectConfig, DebugShowAdsButtonCommand, DebugPanel,
              DebugToggleControllersBinder, FpsMeter, EnemyKilledDisplay, ControlSelectForm, DebugColorizer,
              DisableChecker>();
    // From here on the name is a literal, independent of the C++ identifier. Renaming
    // PauseButtonCommand in code, for example, leaves "PauseButtonCommand" as its name in the
    // table; changing the literal instead would leave assets that use the old name without a
    // match. Keep each literal distinct and paired with its own type.
    types.AddAs<DebugOpenAllMissionsButtonCommand>("DebugOpenAllMissionsButtonCommand");
    types.AddAs<DebugOpenCloseConsoleButtonCommand>("DebugOpenCloseConsoleButtonCommand");
    types.AddAs<ResetGameEventCommand>("ResetGameEventCommand");
    types.AddAs<AdsDoubleRewardMissionSuccessCommand>("AdsDoubleRewardMissionSuccessCommand");
    types.AddAs<AdsReviveRequestButtonCommand>("AdsReviveRequestButtonCommand");
    types.AddAs<CurrencyReviveRequestButtonCommand>("CurrencyReviveRequestButtonCommand");
    types.AddAs<PauseButtonCommand>("PauseButtonCommand");
    types.AddAs<RestoreEnergyEventCommand>("RestoreEnergyEventCommand");
    types.AddAs<ReturnToMenuEventCommand>("ReturnToMenuEventCommand");
    types.AddAs<AssignItemToHeroButtonCommand>("AssignItemToHeroButtonCommand");
    types.AddAs<ChangeItemButtonCommand>("ChangeItemButtonCommand");
    types.AddAs<BuyChestForKeysButtonCommand>("BuyChestForKeysButtonCommand");
    types.AddAs<DisassembleItemButtonCommand>("DisassembleItemButtonCommand");
    types.AddAs<SelectHeroButtonCommand>("SelectHeroButtonCommand");
    types.AddAs<SelectItemForAssignmentButtonCommand>("SelectItemForAssignmentButtonCommand");
    types.AddAs<ShopPurchaseRequestButtonCommand>("ShopPurchaseRequestButtonCommand");
    types.AddAs<ShowHeroInfoButtonCommand>("ShowHeroInfoButtonCommand");
    types.AddAs<ShowItemInfoButtonCommand>("ShowItemInfoButtonCommand");
    types.AddAs<ShowMissionInfoButtonCommand>("ShowMissionInfoButtonCommand");
    types.AddAs<StartMissionEventCommand>("StartMissionEventCommand");
    types.AddAs<UpgradeHeroButtonCommand>("UpgradeHeroButtonCommand");
    types.AddAs<UpgradeItemButtonCommand>("UpgradeItemButtonCommand");
}

}  // namespace Game
