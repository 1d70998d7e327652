#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "meta/rules/RuleViews.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/tween/Tween.h"
#include "records/Enums.h"
#include "ui/buttons/EventButtons.h"
#include "ui/popups/DetailsPopupBase.h"
#include "ui/popups/Popups.h"
#include "ui/widgets/Counters.h"
#include "ui/widgets/ParameterElementView.h"
#include "ui/widgets/Widgets.h"

namespace Platform {
class CanvasSystem;
}

namespace Game::Settings {
struct DebugSettings;
}

namespace Game::Services {
class GameConfigService;
class GameStateService;
class HeroService;
class ItemModel;
class ItemsService;
class WeaponItemModel;
namespace Common {
class CurrencyService;
class SceneLoadService;
}  // namespace Common
}  // namespace Game::Services

namespace Game::Settings {
class SpritesRegistry;
}

namespace Game::UI::Views {

/// The card of one weapon item on the heroes screen: in the weapon slot while the focused hero carries it, in the
/// inventory list while no hero does. Its info button opens the details; in change mode it picks the item instead.
class HeroItemView final : public UiPooledViewBase {
public:
    static constexpr float SelectionTime = 0.5f;

    void Construct(const Settings::SpritesRegistry& spritesRegistry, const Services::GameConfigService& configs,
                   Services::HeroService& heroService, const Settings::DebugSettings* debugSettings);
    void Set(const std::shared_ptr<Services::ItemModel>& itemModel, Object* slot, Object* itemsContainer);
    void SetSelectionOn(bool on);
    /// Glides the content from where it is drawn now to its place in the card; returned unstarted.
    Tween GetMoveSequence(float time);
    /// Where the content is drawn now, on the screen.
    void SaveContainerPosition();
    /// Moves the content back to the saved point on the screen, wherever the card has been laid out since.
    void RestoreContainerPosition();
    void ResetContainerPosition();

    std::string ItemGuid() const;
    ItemType GetItemType() const;
    std::string ClassId() const;
    bool IsAssigned() const;
    bool IsDefault() const;
    const Services::ItemModel* Model() const { return _itemModel.get(); }

    FIELDS(HeroItemView, (UiPooledViewBase), _movableContainer, _back, _icon, _level, _upgradeIcon, _newLabel,
           _infoCommand, _selectCommand, _selectionFrame, _id, _templateId);

private:
    void OnDespawned() override;
    void OnDestroy() override;
    void OnModelChange();
    void UpdateUpgradeMark();
    void MoveToSlot(Object* slot);
    void MoveToItems(Object* itemsContainer);
    bool IsFocusedHerosWeapon() const;

    Element* _movableContainer = nullptr;
    Image* _back = nullptr;
    Image* _icon = nullptr;
    Label* _level = nullptr;
    Object* _upgradeIcon = nullptr;
    Object* _newLabel = nullptr;
    CommandButtons::ShowItemInfoButtonCommand* _infoCommand = nullptr;
    CommandButtons::SelectItemForAssignmentButtonCommand* _selectCommand = nullptr;
    Image* _selectionFrame = nullptr;
    Label* _id = nullptr;
    Label* _templateId = nullptr;

    std::shared_ptr<Services::ItemModel> _itemModel;
    Subscriptions _compositeDisposable;
    Subscription _selectionSequence;
    Vec2 _savedContainerPosition{0};
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
    const Services::GameConfigService* _configs = nullptr;
    Services::HeroService* _heroService = nullptr;
    const Settings::DebugSettings* _debugSettings = nullptr;
};

/// The inventory of the heroes screen: one card per weapon item, the focused hero's in its slot and the rest in the
/// list, which shows only what that hero can carry. In change mode a backdrop dims the screen below the list and
/// frames the cards to choose from; a choice glides the two cards into each other's places.
class ItemsViewPanel final : public Component {
public:
    static constexpr const char* ItemsLabelDefaultText = "收集";
    static constexpr const char* ItemsLabelChooseText = "Choose an item";
    static constexpr float BackLightTime = 0.5f, SwitchTime = 0.5f;

    void Construct(Services::HeroService& heroService, Services::ViewService& viewService,
                   Services::Common::SceneLoadService& sceneLoadService, Services::GameStateService& gameStateService,
                   Services::ItemsService& itemsService, GameMessenger& gameMessenger, CanvasSystem& canvas);
    const std::vector<HeroItemView*>& Views() const { return _viewsList; }
    HeroItemView* ViewOf(std::string_view itemId) const;
    bool IsSwitching() const { return static_cast<bool>(_switchSequence); }

    FIELDS(ItemsViewPanel, (Component), _itemsViewParent, _highLightBack, _weaponSlot, _shadowButton, _itemsLabelText);

private:
    void OnDestroy() override;
    void OnMenuAndDataLoaded();
    void Reset();
    void ClearViews();
    void SpawnView(const std::shared_ptr<Services::ItemModel>& item);
    void HandleModelAdded(const std::shared_ptr<Services::ItemModel>& item);
    void HandleModelRemoved(const std::shared_ptr<Services::ItemModel>& item);
    void ApplyItemsEnabledClassVisibilityFilter();
    void HandleChangeMode(bool on);
    void ApplyCurrentInteractionFilter();
    void ResetInteractionFilter();
    void RememberItemsSiblings();
    void RaiseAboveBackdrop(const HeroItemView& view);
    void SwitchItems(const EventsToUi::SwitchItemsViews& message);
    void EndSwitch();
    void SetCaption(const char* text);

    Object* _itemsViewParent = nullptr;
    Group* _highLightBack = nullptr;
    Object* _weaponSlot = nullptr;
    Button* _shadowButton = nullptr;
    Label* _itemsLabelText = nullptr;

    std::vector<HeroItemView*> _viewsList;
    std::unordered_map<const HeroItemView*, size_t> _viewsSiblings;
    /// Where the backdrop lay among its siblings before change mode raised a branch above it.
    std::optional<size_t> _backdropIndex;
    Subscription _switchSequence, _backLightSequence;
    Services::ViewService* _viewService = nullptr;
    Services::ItemsService* _itemsService = nullptr;
    Services::HeroService* _heroService = nullptr;
    CanvasSystem* _canvas = nullptr;
};

/// The details of one item: name, icon and rarity, level with the next one when it is affordable, its parameters
/// with their gains, the scrap and price of the upgrade, and the buttons to carry, change and upgrade it.
class ItemInfoPopupView final : public DetailsPopupBase, public IViewParameters<ItemInfoPopupViewData> {
public:
    void Construct(Services::ItemsService& itemsService, const Settings::SpritesRegistry& spritesRegistry,
                   Services::ViewService& viewService, Services::HeroService& heroService, GameMessenger& gameMessenger,
                   Services::Common::CurrencyService& currencyService);
    void SetData(ItemInfoPopupViewData data) override;
    const ItemInfoPopupViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    const std::vector<Elements::ParameterElementView*>& ParameterRows() const { return _parameterRows; }

    FIELDS(ItemInfoPopupView, (DetailsPopupBase), _itemName, _icon, _itemRarityBackIcon, _rarityAndTemplate,
           _rarityAndTemplateBack, _blink, _description, _currentLevel, _levelsMax, _parametersElementsContainer,
           _scrapAmount, _upgradeReady, _upgradeButton, _assignButton, _changeButton, _disassembleItemButton,
           _disassembleItemValue, _upgradePrice, _upgradeBurst, _scrapGroup, _maxLevelLabel);

private:
    std::string_view HolderName() const override { return "ItemInfoPopupView"; }
    void OnHide() override { DisposeSubscriptions(); }
    void OnDestroy() override;
    void BindData();
    void UpdateView();
    void DisposeSubscriptions();
    void ClearParameterViews();
    void AddParametersViews(Services::WeaponItemModel& item);
    void AddParameterView(const std::string& name, const Property<int>& current, const Property<int>& next,
                          const Property<bool>& isEnough);
    void PlayUpgrade();

    Elements::FakeVolumeTextDisplay* _itemName = nullptr;
    Image* _icon = nullptr;
    Image* _itemRarityBackIcon = nullptr;
    Label* _rarityAndTemplate = nullptr;
    Image* _rarityAndTemplateBack = nullptr;
    Image* _blink = nullptr;
    Label* _description = nullptr;
    Label* _currentLevel = nullptr;
    Label* _levelsMax = nullptr;
    Object* _parametersElementsContainer = nullptr;
    Label* _scrapAmount = nullptr;
    std::vector<Object*> _upgradeReady;
    CommandButtons::UpgradeItemButtonCommand* _upgradeButton = nullptr;
    CommandButtons::AssignItemToHeroButtonCommand* _assignButton = nullptr;
    CommandButtons::ChangeItemButtonCommand* _changeButton = nullptr;
    CommandButtons::DisassembleItemButtonCommand* _disassembleItemButton = nullptr;
    Label* _disassembleItemValue = nullptr;
    Elements::CurrencyPriceElement* _upgradePrice = nullptr;
    Image* _upgradeBurst = nullptr;
    /// The scrap row, shown only while the next level asks for scrap; the mark that stands in for the upgrade at
    /// the top level.
    Object* _scrapGroup = nullptr;
    Object* _maxLevelLabel = nullptr;

    std::shared_ptr<Services::ItemModel> _itemModel;
    std::vector<Elements::ParameterElementView*> _parameterRows;
    Subscription _configUpdateDispose, _enoughScrapDispose, _enoughCurrencyAndScrapDispose, _focusHeroDispose,
        _equipedToHeroDispose, _itemRemovedDispose, _onUpdateViewSequence;
    Services::ItemsService* _itemService = nullptr;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
    Services::HeroService* _heroService = nullptr;
    Services::Common::CurrencyService* _currencyService = nullptr;
    ItemInfoPopupViewData _data;
};

}  // namespace Game::UI::Views
