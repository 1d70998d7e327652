/*
 * Decides when each menu lesson of the tutorial may run and lays out the steps it takes the player
 * through. A stage's `GetRequirementsObservable` re-evaluates its `Condition` when a source
 * changes, `CanStart` reads the same condition again at the moment of starting, and `InitSequence`
 * then fills in the steps. The steps share one pattern: block touches, speak, cut a hole round a
 * target, unblock touches and wait for the request that the player's tap raises. Shared helpers
 * build the openings, so the order of blocking and unblocking runs across helper and stage.
 */
#include "scenarios/tutorial/TutorialMenuStages.h"

#include <algorithm>

#include "frame/GameConstants.h"
#include "frame/state/GameStateService.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CalculationHelpers.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemsService.h"
#include "meta/player/PendingEventsService.h"
#include "meta/player/PlayerLevelService.h"
#include "platform/canvas/Element.h"
#include "records/GameConfig.h"
#include "scenarios/tutorial/TutorialService.h"
#include "ui/buttons/EventButtons.h"
#include "ui/heroes/HeroViews.h"
#include "ui/items/ItemViews.h"
#include "ui/rewards/RewardViews.h"
#include "ui/shop/ShopViews.h"
#include "ui/tutorial/ScreenResolvers.h"

namespace Game::Scenarios::Tutorial {

namespace {

using RectResolver = std::shared_ptr<const IRectResolver>;

// Passes an empty filter, so no particular `T` is asked for. A stage that needs one certain card
// or tab calls `ScreenRectResolver::Create` with its own predicate instead.
template <class T>
RectResolver First(const World& world, std::string childName = {}) {
    return ScreenRectResolver::Create<T>(world, {}, std::move(childName));
}

HighLightTarget Rectangle(RectResolver resolver) {
    return {std::move(resolver), HighlightShape::Rectangle};
}

HighLightTarget Stadium(RectResolver resolver) {
    return {std::move(resolver), HighlightShape::Ellipse};
}

/// The heroes screen's next arrow; not found while it is hidden, at the last hero, so that no mask is cut round it and
/// the player can page back.
RectResolver NextHeroButton(const World& world) {
    // The panel and the arrow are looked up at each call, so paging to another hero is reflected
    // in the next answer. The lambda keeps a reference to the world, which must therefore outlive
    // the resolver.
    return std::make_shared<ScreenRectResolver>([&world]() -> Rect {
        const auto* panel = ResolveHelpers::FindObject<HeroesViewPanel>(world, {});
        Object* arrow = panel ? ResolveHelpers::MatchChild(panel->GetObject(), "button_next_hero") : nullptr;
        // An empty rectangle stands for "not found". The element is checked here because the next
        // line dereferences it.
        if (!arrow || !arrow->IsActive() || !arrow->Find<Element>()) return {};
        return RectExtensions::ScreenRect(arrow->Get<Element>());
    });
}

// Two stages split on this number: the hero's upgrade needs exactly 1 and the second hero's lesson
// needs more than 1, so their conditions cannot hold together.
int EnabledHeroes(const HeroService& heroes) {
    return static_cast<int>(std::ranges::count_if(
        heroes.HeroesList(), [](const HeroService::Hero& hero) { return hero->IsEnabled().Value(); }));
}

/// The first item that has not been seen yet.
const ItemModel* FirstNewItem(const ItemsService& items) {
    // "First" means list order, not the time of arrival. The returned pointer is borrowed from the
    // list's own element, so callers use it at once and do not keep it; it is null when no item is
    // new.
    const auto found =
        std::ranges::find_if(items.ItemsList(), [](const ItemsService::Item& item) { return item->IsNew.Value(); });
    return found == items.ItemsList().end() ? nullptr : found->get();
}

}  // namespace

MenuTutorialStage::MenuTutorialStage(TutorialContext& context, std::string_view id, const World& world,
                                     GameStateService& gameState, PendingEventsService& pendingEvents,
                                     ::Game::Services::Common::PlayerLevelService& playerLevels)
    : TutorialScenarioBase(context, id),
      _world(world),
      _gameStateService(gameState),
      _pendingEventsService(pendingEvents),
      _playerLevelService(playerLevels) {}

// Looks at what is open now and then at what is pending. `TutorialPlayerLevelUp` does not ask
// this, because the pending level check that makes this false is the very thing it needs.
bool MenuTutorialStage::NoPopupOpenOrDue() const {
    ViewService& views = Context().Views;
    if (views.AnyViewUnder(GameConstants::PopupViewHolder) || views.AnyViewUnder(GameConstants::SettingsViewHolder))
        return false;
    // An event counts as due when it is active, is a level check, carries a number and that level
    // is still unrewarded. For example, an active check for level 3 holds the stages back until
    // level 3 is rewarded; an event without a number holds nothing back.
    return std::ranges::none_of(_pendingEventsService.PendingEvents, [this](const PendingEvent& event) {
        const auto level = PendingEventNumber(event);
        return event.IsActive && event.Type == PendingEventType::PlayerLevelUpCheck && level &&
               !_playerLevelService.IsLevelRewarded(*level);
    });
}

// The screen name is captured by value because the predicate is kept in the resolver and used
// after this call has returned.
RectResolver MenuTutorialStage::Tab(std::string screen) const {
    return ScreenRectResolver::Create<SelectScreenButtonCommand>(
        _world, [screen](const SelectScreenButtonCommand& tab) { return tab.ScreenId() == screen; }, "Tutorial");
}

// The two text keys are built from one stem: "tutorial_07_1" gives "tutorial_07_1_title" and
// "tutorial_07_1_body". Touches are blocked before the wait, so the player cannot leave the screen
// before the words appear.
void MenuTutorialStage::IntroduceTab(ScenarioExtensions& steps, float wait, const std::string& text,
                                     const std::string& screen, FingerSide side) const {
    steps.SetRayCastBlocked(true).WaitSeconds(wait).ShowBigSpeechMacro(text + "_title", text + "_body");
    steps.HideAllTutorialVisuals();
    PointAt(steps, Rectangle(Tab(screen)), side);
    // Touches are let through before the wait for the tab, since the tap that ends this wait has
    // to reach the button. The helper thus leaves touches unblocked, and a caller that needs a
    // pause afterwards must block them again.
    steps.WaitSeconds(0.1f).SetRayCastBlocked(false).WaitScreenSelectRequest(screen);
}

void MenuTutorialStage::PointAt(ScenarioExtensions& steps, HighLightTarget hole, FingerSide side, RectResolver finger) {
    // The default has to be taken before the hole is moved into the highlight on the next line;
    // afterwards its resolver would be empty and the finger would have no target.
    if (!finger) finger = hole.TargetResolver;
    steps.HighlightAreaRayCastsOnly({std::move(hole)}).ShowFinger(std::move(finger), side);
}

// The hero's upgrade.

TutorialHeroUpgrade::TutorialHeroUpgrade(TutorialContext& context, const World& world,
                                         GameStateService& gameStateService, HeroService& heroService,
                                         ::Game::Services::Common::CurrencyService& currencyService,
                                         PendingEventsService& pendingEvents,
                                         ::Game::Services::Common::PlayerLevelService& playerLevels)
    : MenuTutorialStage(context, "TutorialHeroUpgrade", world, gameStateService, pendingEvents, playerLevels),
      _heroService(heroService),
      _currencyService(currencyService) {}

// The stage has a window: it opens once the first fight is passed and closes for good when the
// weapon's upgrade is passed, even if the hero was never upgraded.
bool TutorialHeroUpgrade::CanStart() const {
    const TutorialService& tutorial = Context().Tutorial;
    if (!tutorial.IsTutorialPassed("TutorialFirstFight") || tutorial.IsTutorialPassed("TutorialWeaponUpgrade"))
        return false;
    return Ready() && NoPopupOpenOrDue();
}

// Gold is a source because it decides whether the upgrade can be paid for. The selected hero and
// its level are not sources; they are read anew when one of these sources tells of a change or
// when `CanStart` asks.
Subscription TutorialHeroUpgrade::GetRequirementsObservable(std::function<void(bool)> onValue) {
    return EvaluateOn(std::move(onValue), _gameStateService.SceneLoaded(), _gameStateService.CurrentGameLoadingState(),
                      _currencyService.GetCurrencyAsObservable(CurrencyType::Gold));
}

// The lesson fits a player with a single enabled hero still at level 1. With enough gold but a
// hero at level 2, or with two heroes enabled, the answer is false.
bool TutorialHeroUpgrade::Condition() const {
    if (!_gameStateService.IsMenuLoaded()) return false;
    const std::string& selected = _heroService.Selected().Value();
    const HeroService::Hero hero = _heroService.GetSelectedHero();
    // Selected and focused must be the same hero, so that the popup opened from the heroes screen
    // belongs to the hero whose price and level are tested below. The null check has to precede
    // those reads.
    if (selected.empty() || !hero || selected != _heroService.Focused().Value()) return false;
    return hero->CurrencyEnoughToUpgrade && hero->Level == 1 && EnabledHeroes(_heroService) == 1;
}

// Leads through the hero's popup, the upgrade, the popup's closing, the map tab and the start
// button. The stage ends with the request to start a mission, so the next fight follows directly
// from it.
void TutorialHeroUpgrade::InitSequence(ScenarioExtensions& steps) {
    const RectResolver infoButton = First<ShowHeroInfoButtonCommand>(_world);
    const RectResolver infoMarker = First<ShowHeroInfoButtonCommand>(_world, "tutorial_marker");
    const RectResolver upgradeButton = First<UpgradeHeroButtonCommand>(_world);
    const RectResolver popupAnchor = First<HeroInfoPopupView>(_world, "tutorial_anchor");
    const RectResolver startButton = First<StartMissionEventCommand>(_world);
    // The hole is cut round the whole info button, while the finger follows the separate marker
    // inside it; without that last argument it would point at the button itself.
    OpenFromHeroScreen<ShowHeroInfoRequest>(steps, 1, "tutorial_03_1", Stadium(infoButton), FingerSide::RightBottom,
                                            Stadium(upgradeButton), infoMarker);
    // `OpenFromHeroScreen` ends with touches blocked. They must be released here, or the tap on
    // the upgrade button could not raise the request being waited for.
    steps.SetRayCastBlocked(false).WaitForGameEvent<UpgradeHeroRequest>().HideAllTutorialVisuals();
    // Touches stay blocked through the pause and the speech, so the popup cannot be closed before
    // the finger shows where to do it.
    steps.SetRayCastBlocked(true).WaitSeconds(1.5f).ShowBigSpeechMacro("tutorial_03_2_title", "tutorial_03_2_body");
    steps.HideAllTutorialVisuals();
    PointAt(steps, Stadium(popupAnchor), FingerSide::LeftBottom);
    steps.SetRayCastBlocked(false).WaitForGameEvent<CloseWindowEvent>();
    PointAt(steps, Rectangle(Tab("map")), FingerSide::RightTop);
    steps.WaitScreenSelectRequest("map");
    PointAt(steps, Stadium(startButton), FingerSide::LeftTop);
    steps.EnableControl().SetRayCastBlocked(false).WaitForGameEvent<StartMissionRequest>();
}

// The second player level's reward.

TutorialPlayerLevelUp::TutorialPlayerLevelUp(TutorialContext& context, const World& world,
                                             GameStateService& gameStateService,
                                             ::Game::Services::Common::CurrencyService& currencyService,
                                             ::Game::Services::Common::PlayerLevelService& playerLevelService,
                                             PendingEventsService& pendingEventsService,
                                             const GameConfigService& configs)
    : MenuTutorialStage(context, "TutorialPlayerLevelUp", world, gameStateService, pendingEventsService,
                        playerLevelService),
      _currencyService(currencyService),
      _configs(configs) {}

// The pending events are not a source, so a newly added level check is noticed when the scene, the
// loading state, the level or the key count next changes.
Subscription TutorialPlayerLevelUp::GetRequirementsObservable(std::function<void(bool)> onValue) {
    return EvaluateOn(std::move(onValue), _gameStateService.SceneLoaded(), _gameStateService.CurrentGameLoadingState(),
                      _playerLevelService.CurrentPlayerLevel(),
                      _currencyService.GetCurrencyAsObservable(CurrencyType::RareChestKey));
}

// Holds when the player is at level 2 exactly, that level is unrewarded, a level check is active
// and the configuration yields a reward. A player already at level 3 does not get this lesson,
// even with level 2 unrewarded.
bool TutorialPlayerLevelUp::Condition() const {
    if (!_gameStateService.IsMenuLoaded() || _playerLevelService.CurrentPlayerLevel().Value() != levelToReward)
        return false;
    if (_playerLevelService.IsLevelRewarded(levelToReward)) return false;
    // The event's number is not compared, as the level itself has been fixed by the tests above.
    const bool due = std::ranges::any_of(_pendingEventsService.PendingEvents, [](const PendingEvent& event) {
        return event.IsActive && event.Type == PendingEventType::PlayerLevelUpCheck;
    });
    if (!due) return false;
    // Without a reward the level shows no popup, and the stage would wait for it with every touch blocked.
    const GameConfig& config = _configs.Config();
    // The search compares the `Id` of each setting with the level. The end check comes first
    // because `level->RewardId` must not be read when no setting matches.
    const auto level = std::ranges::find(config.PlayerLevelSettings, levelToReward, &PlayerLevelSettings::Id);
    return level != config.PlayerLevelSettings.end() &&
           CalculationHelpers::RewardDataFromConfig(config.RewardSettings, level->RewardId).has_value();
}

// The stage starts before the reward popup is up and waits for it with touches blocked, so nothing
// else can be opened in between. Touches return once the finger is on the button, and the popup's
// closing ends the stage.
void TutorialPlayerLevelUp::InitSequence(ScenarioExtensions& steps) {
    const RectResolver getButton = First<CollectRewardsView>(_world, "Get");
    steps.SetRayCastBlocked(true)
        .WaitViewShownAsObservable<CollectRewardsView>()
        .WaitSeconds(0.1f)
        .ShowBigSpeechMacro("tutorial_09_1_title", "tutorial_09_1_body")
        .HideAllTutorialVisuals()
        .WaitSeconds(0.2f);
    PointAt(steps, Rectangle(getButton), FingerSide::RightBottom);
    steps.SetRayCastBlocked(false).WaitViewClosed("CollectRewardsView");
}

// The first chest.

TutorialOpenChest::TutorialOpenChest(TutorialContext& context, const World& world, GameStateService& gameStateService,
                                     ::Game::Services::Common::CurrencyService& currencyService,
                                     PendingEventsService& pendingEvents,
                                     ::Game::Services::Common::PlayerLevelService& playerLevels)
    : MenuTutorialStage(context, "TutorialOpenChest", world, gameStateService, pendingEvents, playerLevels),
      _currencyService(currencyService) {}

// The level reward's stage must be passed first, and its popup must be gone: `NoPopupOpenOrDue`
// keeps the shop lesson from starting underneath it.
bool TutorialOpenChest::CanStart() const {
    return Context().Tutorial.IsTutorialPassed("TutorialPlayerLevelUp") && Ready() && NoPopupOpenOrDue();
}

Subscription TutorialOpenChest::GetRequirementsObservable(std::function<void(bool)> onValue) {
    return EvaluateOn(std::move(onValue), _gameStateService.SceneLoaded(), _gameStateService.CurrentGameLoadingState(),
                      _currencyService.GetCurrencyAsObservable(CurrencyType::RareChestKey));
}

// One key is enough. The count is read directly, so a key spent after the last notification makes
// `CanStart` refuse.
bool TutorialOpenChest::Condition() const {
    return _gameStateService.IsMenuLoaded() && _currencyService.GetCurrency(CurrencyType::RareChestKey) > 0;
}

// The card is picked by its id, since the shop may show others before it. The same id is used for
// the purchase below, so the finger and the awaited request always concern the same item.
void TutorialOpenChest::InitSequence(ScenarioExtensions& steps) {
    const RectResolver chestCard = ScreenRectResolver::Create<ShopItemView>(
        _world, [](const ShopItemView& card) { return card.Id() == TutorialChestSopItemId; });
    IntroduceTab(steps, 0.1f, "tutorial_07_1", "shop", FingerSide::RightTop);
    // `IntroduceTab` has just released touches for the tap on the tab. They are blocked again
    // while the shop comes up, until the hole round the chest is in place.
    steps.SetRayCastBlocked(true).WaitSeconds(0.1f).HideAllTutorialVisuals();
    PointAt(steps, Stadium(chestCard), FingerSide::RightBottom);
    // The wait is tied to the chest's id, not to purchases in general. The stage then lasts until
    // the chest view closes, so no other lesson begins over the opening.
    steps.SetRayCastBlocked(false)
        .WaitForGameEventParameter<ShopPurchaseRequest>(std::string(TutorialChestSopItemId))
        .HideAllTutorialVisuals()
        .WaitViewClosed("ChestOpenView");
}

// The weapon's upgrade.

TutorialWeaponUpgrade::TutorialWeaponUpgrade(TutorialContext& context, const World& world,
                                             GameStateService& gameStateService, ItemsService& itemsService,
                                             ::Game::Services::Common::CurrencyService& currencyService,
                                             PendingEventsService& pendingEvents,
                                             ::Game::Services::Common::PlayerLevelService& playerLevels)
    : MenuTutorialStage(context, "TutorialWeaponUpgrade", world, gameStateService, pendingEvents, playerLevels),
      _itemsService(itemsService),
      _currencyService(currencyService) {}

// Both gold and scrap are watched, as is the arrival of items, because a change in any of them may
// alter what the first item's affordability test returns.
Subscription TutorialWeaponUpgrade::GetRequirementsObservable(std::function<void(bool)> onValue) {
    return EvaluateOn(std::move(onValue), _gameStateService.OnMenuLoaded(), _gameStateService.CurrentGameLoadingState(),
                      _itemsService.OnModelAdd(), _currencyService.GetCurrencyAsObservable(CurrencyType::Gold),
                      _currencyService.GetCurrencyAsObservable(CurrencyType::Scrap));
}

// The first item in the list decides alone: if the second could be upgraded but the first could
// not, the stage does not start. The empty check must come before `front()`, which is undefined on
// an empty list.
bool TutorialWeaponUpgrade::Condition() const {
    const auto& items = _itemsService.ItemsList();
    return _gameStateService.IsMenuLoaded() && !items.empty() && items.front()->CurrencyEnoughToUpgrade().Value();
}

// After the upgrade request touches are blocked for one second and the closing words, then
// released as the last act, so the player is not left with a dead screen.
void TutorialWeaponUpgrade::InitSequence(ScenarioExtensions& steps) {
    const RectResolver itemCard = First<HeroItemView>(_world);
    const RectResolver upgradeButton = First<UpgradeItemButtonCommand>(_world);
    OpenFromHeroScreen<ShowItemInfoRequest>(steps, 0.3f, "tutorial_07_2", Rectangle(itemCard), FingerSide::RightBottom,
                                            Stadium(upgradeButton));
    steps.EnableControl()
        .SetRayCastBlocked(false)
        .WaitForGameEvent<UpgradeItemRequest>()
        .HideAllTutorialVisuals()
        .SetRayCastBlocked(true)
        .WaitSeconds(1)
        .ShowBigSpeechMacro("tutorial_08_1_title", "tutorial_08_1_body")
        .SetRayCastBlocked(false)
        .HideAllTutorialVisuals();
}

// The second hero.

TutorialNewHeroSelect::TutorialNewHeroSelect(TutorialContext& context, const World& world,
                                             GameStateService& gameStateService, HeroService& heroService,
                                             PendingEventsService& pendingEvents,
                                             ::Game::Services::Common::PlayerLevelService& playerLevels)
    : MenuTutorialStage(context, "TutorialNewHeroSelect", world, gameStateService, pendingEvents, playerLevels),
      _heroService(heroService) {}

// The two hero sources match the two halves of the condition: which hero is selected, and how many
// are enabled.
Subscription TutorialNewHeroSelect::GetRequirementsObservable(std::function<void(bool)> onValue) {
    return EvaluateOn(std::move(onValue), _gameStateService.OnMenuLoaded(), _gameStateService.CurrentGameLoadingState(),
                      _heroService.Selected(), _heroService.OnAnyHeroChange());
}

// The lesson is for a player still on the first hero with another one enabled. With two enabled
// heroes and the second selected, the player has already done what it teaches and the answer is
// false.
bool TutorialNewHeroSelect::Condition() const {
    const auto& heroes = _heroService.HeroesList();
    return _gameStateService.IsMenuLoaded() && !heroes.empty() &&
           _heroService.Selected().Value() == heroes.front()->Id() && EnabledHeroes(_heroService) > 1;
}

// Here the "card" of `OpenFromHeroScreen` is the next arrow and no popup opens: the awaited
// request is the one for showing another hero. The finger then moves to the select area.
void TutorialNewHeroSelect::InitSequence(ScenarioExtensions& steps) {
    const RectResolver nextHero = NextHeroButton(_world);
    const RectResolver selectArea = First<SelectHeroButtonCommand>(_world, "tutorial_area");
    OpenFromHeroScreen<ShowHeroIndexRequest>(steps, 0.3f, "tutorial_10_1", Rectangle(nextHero), FingerSide::LeftBottom,
                                             Rectangle(selectArea));
    // Touches were left blocked by the helper and are released for the selection. They are blocked
    // again for the closing words and a half-second pause, and the final release hands the screen
    // back.
    steps.EnableControl()
        .SetRayCastBlocked(false)
        .WaitForGameEvent<SelectHeroRequest>()
        .HideAllTutorialVisuals()
        .SetRayCastBlocked(true)
        .WaitSeconds(0.1f)
        .ShowBigSpeechMacro("tutorial_10_2_title", "tutorial_10_2_body")
        .HideAllTutorialVisuals()
        .WaitSeconds(0.5f)
        .SetRayCastBlocked(false);
}

// The new weapon.

TutorialNewWeaponAssign::TutorialNewWeaponAssign(TutorialContext& context, const World& world,
                                                 GameStateService& gameStateService, HeroService& heroService,
                                                 ItemsService& itemsService, PendingEventsService& pendingEvents,
                                                 ::Game::Services::Common::PlayerLevelService& playerLevels)
    : MenuTutorialStage(context, "TutorialNewWeaponAssign", world, gameStateService, pendingEvents, playerLevels),
      _heroService(heroService),
      _itemsService(itemsService) {}

// The selected hero is a source although the condition does not read it; whether that hero can
// carry the weapon is settled by the skip condition in `InitSequence`.
Subscription TutorialNewWeaponAssign::GetRequirementsObservable(std::function<void(bool)> onValue) {
    return EvaluateOn(std::move(onValue), _gameStateService.OnMenuLoaded(), _gameStateService.CurrentGameLoadingState(),
                      _heroService.Selected(), _itemsService.OnModelAdd());
}

// Asks for a new item of any weapon class. A hero that cannot carry it does not stop the stage
// from starting; the stage then skips itself.
bool TutorialNewWeaponAssign::Condition() const {
    return _gameStateService.IsMenuLoaded() && !_heroService.HeroesList().empty() && FirstNewItem(_itemsService);
}

void TutorialNewWeaponAssign::InitSequence(ScenarioExtensions& steps) {
    // Watchers of an earlier run are ended first, so that preparing the stage again does not leave
    // two sets updating the same property.
    _hasSubscription.End();
    Subscriptions watching;
    // A true value means "skip". It is set when there is no selected hero, no new item, or a new
    // item whose class the hero cannot use; a usable class gives false. The first new item alone
    // is judged.
    const auto check = [this] {
        // Before the game is loaded the property keeps its earlier value, which is false at first,
        // so unfinished data cannot cause a skip.
        if (!_gameStateService.OnGameLoaded().Value()) return;
        const HeroService::Hero hero = _heroService.GetSelectedHero();
        const ItemModel* item = FirstNewItem(_itemsService);
        _selectedHeroHasNowSuitableWeapon.Set(!hero || !item || !hero->IsWeaponClassEnabled(item->ClassId()));
    };
    watching += _gameStateService.OnGameLoaded().Subscribe(check);
    watching += _heroService.Selected().Subscribe(check);
    watching += _itemsService.OnModelAdd().Subscribe(check);
    _hasSubscription = Joined(std::move(watching));

    // The finger needs a card that can be given away, so cards already assigned and default ones
    // are passed over. This filter does not look at whether the item is new.
    const RectResolver itemCard = ScreenRectResolver::Create<HeroItemView>(
        _world, [](const HeroItemView& card) { return !card.IsAssigned() && !card.IsDefault(); });
    const RectResolver assignButton = First<AssignItemToHeroButtonCommand>(_world);
    // The property is read when the condition is evaluated, not here, so a hero selected or an
    // item added later still counts.
    steps.AddSkipCondition([this] { return _selectedHeroHasNowSuitableWeapon.Value(); });
    OpenFromHeroScreen<ShowItemInfoRequest>(steps, 0.3f, "tutorial_11_1", Rectangle(itemCard), FingerSide::RightBottom,
                                            Rectangle(assignButton));
    // Touches are released for the assignment and are not blocked again, unlike in the other
    // heroes screen lessons that close with a speech.
    steps.SetRayCastBlocked(false)
        .WaitForGameEvent<AssignItemRequest>()
        .HideAllTutorialVisuals()
        .WaitSeconds(0.1f)
        .ShowBigSpeechMacro("tutorial_11_2_title", "tutorial_11_2_body");
}

// The watchers hold `this`, so they are ended before the base is disposed; a later change of hero
// or items then cannot call into a stage that is gone.
void TutorialNewWeaponAssign::Dispose() {
    _hasSubscription.End();
    TutorialScenarioBase::Dispose();
}

}  // namespace Game::Scenarios::Tutorial
