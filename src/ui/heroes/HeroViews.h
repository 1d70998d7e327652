/*
 * Declares the views that present heroes: the paging screen with its card, the details popup, the
 * list of all heroes with its rows, and the rarity celebration. Services arrive by reference
 * through Construct and are kept as plain pointers, so they are null before that call and have to
 * outlive the view. The card, the popup and the celebration receive their hero through SetData and
 * give the same data back through Data, while rows and ability entries are filled directly through
 * BindData and Set. Hero models are held by shared pointer, and running animations and
 * subscriptions by Subscription members.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "meta/rules/RuleViews.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "ui/buttons/EventButtons.h"
#include "ui/popups/DetailsPopupBase.h"
#include "ui/popups/Popups.h"
#include "ui/widgets/Counters.h"
#include "ui/widgets/ParameterElementView.h"
#include "ui/widgets/Widgets.h"

namespace Game::Services {
// Forward declarations are enough here because the services appear only as references and
// pointers, and a shared_ptr member may name an incomplete type. Code that calls into one of them
// has to include its full header.
class GameConfigService;
class GameStateService;
class HeroDataModel;
class HeroService;
class ItemsService;
}  // namespace Game::Services

namespace Game::Services::Common {
class CurrencyService;
}

namespace Game::Settings {
class SpritesRegistry;
}

namespace Game::UI::Views {

/// The art key of a hero's portrait: the hero holding the weapon it carries, or its bust without one.
std::string HeroPortraitId(const Services::HeroDataModel& hero, const Services::ItemsService& items);

/// One ability of a hero: its icon and its name.
class AbilityInfoView final : public UiPooledViewBase {
public:
    // Keeps only the address of the registry, which therefore has to outlive this view. The
    // pointer is null until this call, so Construct comes before anything that looks up a sprite.
    void Construct(const Settings::SpritesRegistry& spritesRegistry) { _spritesRegistry = &spritesRegistry; }
    void Set(HeroAbilityId type);

    FIELDS(AbilityInfoView, (UiPooledViewBase), _icon, _title);

private:
    Image* _icon = nullptr;
    Label* _title = nullptr;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
};

// Carries the hero into the card. The shared pointer makes the card a co-owner, so the model stays
// alive as long as the card keeps this data, even if other holders let it go.
struct HeroInfoParametersViewData : IViewData {
    std::shared_ptr<Services::HeroDataModel> HeroDataModel;
};

/// The hero card in the middle of the heroes screen: portrait, name, level, parameters and abilities, with marks
/// for the selected hero and for an affordable upgrade, and the button that opens the details.
class HeroInfoParametersView final : public UiAnimatedPooledViewBase,
                                     public IView,
                                     public IViewParameters<HeroInfoParametersViewData> {
public:
    void Construct(const Settings::SpritesRegistry& spritesRegistry, Services::HeroService& heroService,
                   const Services::GameConfigService& gameConfigService, Services::ViewService& viewService,
                   Services::ItemsService& itemsService, Services::Common::CurrencyService& currencyService);
    std::string Holder() const override { return {}; }
    // Only stores the data; nothing on the card changes here. The parameter is taken by value and
    // moved, so the caller's own shared pointer is left as it was unless the caller moves it in.
    void SetData(HeroInfoParametersViewData data) override { _data = std::move(data); }
    // Refers to the stored member, so a later SetData changes what an earlier caller sees through
    // the same reference.
    const HeroInfoParametersViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;
    void BindData();

    FIELDS(HeroInfoParametersView, (UiAnimatedPooledViewBase), _container, _parameters, _selected, _lockedLabel,
           _upgIcon, _heroIcon, _heroName, _currentLevel, _armor, _power, _attack, _health, _abilitiesContainer,
           _showHeroInfoButtonCommand);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnDespawned() override;
    void UpdateView();
    void UpdateUpgradeMark();
    void RebuildAbilities();
    void ReturnAbilities();
    void DisposeSubscriptions();

    Object* _container = nullptr;
    Object* _parameters = nullptr;
    Object* _selected = nullptr;
    Object* _lockedLabel = nullptr;
    Object* _upgIcon = nullptr;
    Image* _heroIcon = nullptr;
    Elements::FakeVolumeTextDisplay* _heroName = nullptr;
    Label* _currentLevel = nullptr;
    Label* _armor = nullptr;
    Label* _power = nullptr;
    Label* _attack = nullptr;
    Label* _health = nullptr;
    Object* _abilitiesContainer = nullptr;
    CommandButtons::ShowHeroInfoButtonCommand* _showHeroInfoButtonCommand = nullptr;

    // Empty until a callback is stored. Calling an empty std::function throws, so test it before
    // calling.
    std::function<void()> _onClose;
    // A second shared pointer to a hero beside the one in _data. SetData replaces only _data, so
    // the two can point to different heroes until this one is assigned as well.
    std::shared_ptr<Services::HeroDataModel> _heroModel;
    // Plain pointers to pooled views. Clearing the vector does not give the views back; each has
    // to be returned to its pool before its pointer is dropped.
    std::vector<AbilityInfoView*> _abilityInfoViews;
    // Three separate handles, so that one source can be ended or replaced without touching the
    // other two.
    Subscription _selectedDispose, _configDispose, _currencyDispose;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
    Services::HeroService* _heroService = nullptr;
    const Services::GameConfigService* _gameConfig = nullptr;
    Services::ViewService* _viewService = nullptr;
    Services::ItemsService* _itemsService = nullptr;
    Services::Common::CurrencyService* _currencyService = nullptr;
    HeroInfoParametersViewData _data;
};

/// The hero details: rarity and class, description, level and parameters with the next step's gains, the cards
/// towards the next rarity, the upgrade or evolve price and button, and the select button. Upgrades flash its lights.
class HeroInfoPopupView final : public DetailsPopupBase, public IViewParameters<HeroInfoPopupViewData> {
public:
    static constexpr float FadeInOutTime = 0.2f;
    void Construct(Services::HeroService& heroService, const Settings::SpritesRegistry& spritesRegistry,
                   GameMessenger& gameMessenger, Services::ItemsService& itemsService,
                   Services::ViewService& viewService);
    void SetData(HeroInfoPopupViewData data) override;
    const HeroInfoPopupViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    // Read straight from the animation's handle, so there is no separate flag to keep in step with
    // it. Code that ends or replaces _onUpdateViewSequence also changes this answer.
    bool IsCelebrating() const { return static_cast<bool>(_onUpdateViewSequence); }

    FIELDS(HeroInfoPopupView, (DetailsPopupBase), _heroName, _heroIcon, _heroRarityAndClass, _heroRarityAndClassBack,
           _heroDescription, _currentLevel, _levelsMax, _attack, _health, _power, _cardBackground, _cardIcon,
           _cardsToUpgrade, _evolveReady, _upgradeReady, _evolveNotReady, _upgradeButton, _selectButton, _selectedLabel,
           _evolveButtonLabel, _upgradeButtonLabel, _upgradePrice, _upgradeLightSprites, _maxLevelLabel);

private:
    // The view refers to a string literal, which lives as long as the program. Returning a view of
    // a locally built string would dangle.
    std::string_view HolderName() const override { return "HeroInfoPopupView"; }
    void OnHide() override;
    void OnDestroy() override;
    void BindData();
    void UpdateView();
    void PlayUpdateAnimation();
    void DisposeSubscriptions();
    void SetSprite(Image* image, std::string_view id);

    Elements::FakeVolumeTextDisplay* _heroName = nullptr;
    Image* _heroIcon = nullptr;
    Label* _heroRarityAndClass = nullptr;
    Image* _heroRarityAndClassBack = nullptr;
    Label* _heroDescription = nullptr;
    Label* _currentLevel = nullptr;
    Label* _levelsMax = nullptr;
    Label* _attack = nullptr;
    Label* _health = nullptr;
    Label* _power = nullptr;
    Image* _cardBackground = nullptr;
    Image* _cardIcon = nullptr;
    Label* _cardsToUpgrade = nullptr;
    // Each state is a group of objects, so one state can switch several parts of the popup
    // together. An empty group is valid: a loop over it does nothing.
    std::vector<Object*> _evolveReady;
    std::vector<Object*> _upgradeReady;
    std::vector<Object*> _evolveNotReady;
    CommandButtons::UpgradeHeroButtonCommand* _upgradeButton = nullptr;
    CommandButtons::SelectHeroButtonCommand* _selectButton = nullptr;
    Object* _selectedLabel = nullptr;
    Object* _evolveButtonLabel = nullptr;
    Object* _upgradeButtonLabel = nullptr;
    Elements::CurrencyPriceElement* _upgradePrice = nullptr;
    std::vector<Image*> _upgradeLightSprites;
    /// Stands in for the upgrade at the top of the ladder.
    Object* _maxLevelLabel = nullptr;

    std::shared_ptr<Services::HeroDataModel> _heroModel;
    // The first two handles belong to sources the popup listens to. The third belongs to the
    // upgrade animation and is the one IsCelebrating reads, so it must not be reused for an
    // ordinary subscription.
    Subscription _configUpdateDispose, _selectDispose, _onUpdateViewSequence;
    Services::HeroService* _heroService = nullptr;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
    Services::ItemsService* _itemsService = nullptr;
    HeroInfoPopupViewData _data;
};

/// The celebration of a hero reaching its next rarity: the label turns from the old rarity to the new, a gold sweep
/// crosses it, the ground takes the new colours and a prompt asks to go on.
class RarityUpgradeView final : public ClosingViewBase, public IViewParameters<RarityUpgradeViewData> {
public:
    static constexpr float Time = 0.5f, Time2 = 0.3f;

    void Construct(Services::HeroService& heroService, const Settings::SpritesRegistry& spritesRegistry);
    // Stores the data without starting the celebration, so the old and new rarity have to be set
    // before Show needs them.
    void SetData(RarityUpgradeViewData data) override { _data = std::move(data); }
    const RarityUpgradeViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;
    // Answers from the sequence's own handle, as IsCelebrating does for the details popup, so
    // callers can ask without a callback.
    bool IsPlaying() const { return static_cast<bool>(_upgradeSequence); }

    FIELDS(RarityUpgradeView, (ClosingViewBase), _container, _continue, _icon, _rarityLabelBack, _rarityLabelGlow,
           _nameLabel, _classLabel, _goldMask, _backColor, _backLines, _backSpot);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnShow();
    void SetColors(Rarity rarity, float seconds, Tween* into);

    Object* _container = nullptr;
    Group* _continue = nullptr;
    Image* _icon = nullptr;
    Image* _rarityLabelBack = nullptr;
    Image* _rarityLabelGlow = nullptr;
    Elements::FakeVolumeTextDisplay* _nameLabel = nullptr;
    Label* _classLabel = nullptr;
    Element* _goldMask = nullptr;
    Image* _backColor = nullptr;
    Image* _backLines = nullptr;
    Image* _backSpot = nullptr;

    Subscription _upgradeSequence;
    std::string _classTitle;
    Services::HeroService* _heroService = nullptr;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
    RarityUpgradeViewData _data;
};

/// One hero's row in the list of all heroes: portrait, weapon, level or "locked", and marks.
class HeroSmallView final : public UiPooledViewBase {
public:
    // The items service is const here, unlike in the card and the details popup, so a row can ask
    // about weapons but cannot call anything that changes items.
    void Construct(const Settings::SpritesRegistry& spritesRegistry, Services::HeroService& heroService,
                   const Services::ItemsService& itemsService);
    // Takes the hero directly instead of through a view-data struct, since a row has no
    // IViewParameters base. The shared pointer is passed by reference, so the row co-owns the
    // model only once it copies the pointer into _currentDataModel.
    void BindData(const std::shared_ptr<Services::HeroDataModel>& model);

    FIELDS(HeroSmallView, (UiPooledViewBase), _iconHero, _iconClass, _selected, _showHeroInfoButtonCommand, _lvl,
           _canBeUpgraded, _name);

private:
    // Rows are pooled, so the same object can later stand for another hero. Whatever was attached
    // for the previous hero must not reach the next one.
    void OnDespawned() override;
    void UpdateCardsAmountChange();
    void UpdateUpgradePossibility();
    void ShowWeapon();

    Image* _iconHero = nullptr;
    Image* _iconClass = nullptr;
    Object* _selected = nullptr;
    CommandButtons::ShowHeroInfoButtonCommand* _showHeroInfoButtonCommand = nullptr;
    Label* _lvl = nullptr;
    Object* _canBeUpgraded = nullptr;
    Label* _name = nullptr;
    std::shared_ptr<Services::HeroDataModel> _currentDataModel;
    // Both are tied to the hero in _currentDataModel, so they have to be replaced together with
    // it. Otherwise a row would go on reacting to the hero it showed before.
    Subscription _selectedDispose, _dataChangeDispose;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
    Services::HeroService* _heroService = nullptr;
    const Services::ItemsService* _itemsService = nullptr;
};

/// Every hero of the roster in one list; each owned hero's details open from its row.
class AllHeroesView final : public ClosingViewBase {
public:
    void Construct(Services::HeroService& heroService, Services::ViewService& viewService);
    std::string Holder() const override { return {}; }
    void Show(std::function<void()> onCloseCallback) override;
    // Gives out the view's own vector, not a copy. Pointers and iterators taken from it are no
    // longer good once the rows are rebuilt.
    const std::vector<HeroSmallView*>& Rows() const { return _views; }

    FIELDS(AllHeroesView, (ClosingViewBase), _viewsParent);

private:
    Object* _viewsParent = nullptr;
    // Pointers to pooled rows, not owned by the vector. They stand in one list that Rows exposes,
    // so a row given back to the pool has to leave this list too.
    std::vector<HeroSmallView*> _views;
    Services::HeroService* _heroService = nullptr;
    Services::ViewService* _viewService = nullptr;
};

/// The heroes screen: pages through the roster one hero at a time, shows the hero's card, selects it for battle and
/// opens the list of all heroes. The hero shown is the one the inventory below acts on.
class HeroesViewPanel final : public Component {
public:
    // The game state service has no member here, unlike the other four, so it is at hand only
    // during this call and in callbacks made by it.
    void Construct(Services::HeroService& heroService, Services::ViewService& viewService, GameMessenger& gameMessenger,
                   Services::GameStateService& gameStateService, UiMessenger& uiMessenger);
    // Starts at 0, which is also the position of the first hero, so 0 alone does not prove that a
    // hero is shown. ShownId is empty and Card is null in that starting state.
    int ShownIndex() const { return _currentShownIndex; }
    const std::string& ShownId() const { return _currentShownId; }
    HeroInfoParametersView* Card() const { return _parametersView; }

    FIELDS(HeroesViewPanel, (Component), _prev, _next, _all, _parametersViewParent, _selectHeroButtonCommand);

private:
    void OnGameLoaded();
    // The argument's type picks the overload: ShowHero("2") looks for a hero with the id 2, while
    // ShowHero(2) means the position 2 in the roster.
    void ShowHero(const std::string& classId);
    void ShowHero(int index);
    void OnShown(const Services::HeroDataModel& hero);
    void Page(int step);
    void UpdateSelectButton();

    Button* _prev = nullptr;
    Button* _next = nullptr;
    Button* _all = nullptr;
    Object* _parametersViewParent = nullptr;
    CommandButtons::SelectHeroButtonCommand* _selectHeroButtonCommand = nullptr;

    // The id and the index below name the same hero in two ways, so they have to change together.
    // If only one moved, paging and the id given to callers would disagree.
    std::string _currentShownId;
    int _currentShownIndex = 0;
    // Null until a card exists, and Card hands this value out unchanged, so callers have to be
    // ready for null.
    HeroInfoParametersView* _parametersView = nullptr;
    Subscription _showHeroDisposable;
    Services::HeroService* _heroService = nullptr;
    Services::ViewService* _viewService = nullptr;
    GameMessenger* _gameMessenger = nullptr;
    UiMessenger* _uiMessenger = nullptr;
};

}  // namespace Game::UI::Views
