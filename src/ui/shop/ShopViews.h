#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/messages/Messengers.h"
#include "frame/time/TimeService.h"
#include "meta/rules/RuleViews.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "records/ShopRecords.h"
#include "ui/buttons/EventButtons.h"
#include "ui/popups/Popups.h"
#include "ui/views/PooledViewBase.h"
#include "ui/widgets/Counters.h"

namespace Game::Ads {
class AdsService;
}

namespace Game::Config {
struct GameConfig;
}

namespace Game::Services {
class ChestService;
class EnergyService;
class GameConfigService;
class GameStateService;
class ITutorialProgress;
class ViewService;
}  // namespace Game::Services

namespace Game::Services::Common {
class CurrencyService;
class PlayerLevelService;
}  // namespace Game::Services::Common

namespace Game::Settings {
class SpritesRegistry;
struct DebugSettings;
}  // namespace Game::Settings

namespace Game::UI::Views {

/// One offer of the shop: its art and amount, and the price or video it is bought with. The whole cell buys; a tap
/// that follows another within `TapCooldown` of real time is taken for the same one. A tap that cannot buy says
/// why in a toast: too little of the currency, or a free offer still waiting for its next video.
class ShopItemView final : public UiPooledViewBase {
public:
    static constexpr float TapCooldown = 0.6f;
    static constexpr std::string_view TimerPrefix = "倒计时: ";
    static constexpr std::string_view NotEnoughText = "Not enough {}";
    static constexpr std::string_view WaitText = "Free again in {}";

    void Construct(const Settings::SpritesRegistry& spritesRegistry, Ads::AdsService& adsService,
                   const Services::GameConfigService& configs, Services::TimeService& timeService,
                   Services::Common::CurrencyService& currencyService, Services::ViewService& viewService);
    void Init(const ShopItemSettings& settings);
    const std::string& Id() const { return _id; }
    int CanBuyCount() const { return _canBuyItemsCount; }
    /// The price is paid in chest keys, which the cell counts.
    static bool IsCountablePurchase(const ShopItemSettings& settings);

    FIELDS(ShopItemView, (UiPooledViewBase), _itemIcon, _itemIconBackLight, _priceButtonIcon, _priceButtonText, _title,
           _timer, _notification, _notificationText, _adsButton, _adsButtonDisabled, _priceButton,
           _purchaseRequestButtonCommand, _button);

private:
    void OnCreate() override;
    void OnDespawned() override;
    void OnTap();
    void UpdateCanByCount();
    void UpdateState();
    void Toast(std::string text);

    Image* _itemIcon = nullptr;
    Image* _itemIconBackLight = nullptr;
    Image* _priceButtonIcon = nullptr;
    Label* _priceButtonText = nullptr;
    Elements::FakeVolumeTextDisplay* _title = nullptr;
    Elements::TimerView* _timer = nullptr;
    Object* _notification = nullptr;
    Label* _notificationText = nullptr;
    Object* _adsButton = nullptr;
    Object* _adsButtonDisabled = nullptr;
    Object* _priceButton = nullptr;
    CommandButtons::ShopPurchaseRequestButtonCommand* _purchaseRequestButtonCommand = nullptr;
    Button* _button = nullptr;

    std::string _id;
    CurrencyType _purchaseCurrency = CurrencyType::Gold;
    int _purchasePrice = 0;
    bool _hasAds = false;
    bool _hasPrice = false;
    bool _adsTimerIsReady = false;
    bool _adsCanBeShown = false;
    int _canBuyItemsCount = 0;
    double _lastTap = -1e9;
    Color _templateGlow{1, 1, 1, 1};
    Subscription _adsTimerReadySubscription, _priceSubscription, _videoAdsAvailability;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
    Ads::AdsService* _adsService = nullptr;
    const Services::GameConfigService* _configs = nullptr;
    Services::TimeService* _timeService = nullptr;
    Services::Common::CurrencyService* _currencyService = nullptr;
    Services::ViewService* _viewService = nullptr;
    const Property<Services::TimeSpan>* _timeLeft = nullptr;
};

/// Shop cells from the pool, built in order under a parent; an id without an offer gets none.
class ShopCells {
public:
    void Build(Services::ViewService& views, const GameConfig& config, const std::vector<std::string>& ids,
               Object* parent, const std::function<std::string(size_t, const std::string&)>& substitute = {});
    void ReturnAll();
    const std::vector<ShopItemView*>& All() const { return _cells; }

private:
    std::vector<ShopItemView*> _cells;
};

/// A titled row of offers on the shop screen, one per mini-shop page. Before the tutorial has opened its chest, the
/// chests' group leads with that chest.
class ShopItemsGroup final : public Component {
public:
    static constexpr std::string_view ChestsGroup = "ChestsShopGroup";
    static constexpr std::string_view TutorialChest = "tutorial_chest";
    static constexpr std::string_view OpenChestTutorial = "TutorialOpenChest";

    void Construct(const Services::GameConfigService& configs, Services::ViewService& viewService,
                   Services::GameStateService& gameStateService, Services::ITutorialProgress& tutorialService,
                   const Settings::DebugSettings* debugSettings);
    void SpawnItems();
    const std::vector<ShopItemView*>& Cells() const { return _cells.All(); }

    FIELDS(ShopItemsGroup, (Component), _groupName, _container, _titleText);

private:
    void OnDestroy() override { _cells.ReturnAll(); }

    std::string _groupName;
    Object* _container = nullptr;
    Elements::FakeVolumeTextDisplay* _titleText = nullptr;
    ShopCells _cells;
    Subscription _tutorialServiceSubscription;
    const Services::GameConfigService* _configs = nullptr;
    Services::ViewService* _viewService = nullptr;
    Services::ITutorialProgress* _tutorialService = nullptr;
    const Settings::DebugSettings* _debugSettings = nullptr;
};

/// A page of offers over the screen; the energy page counts down to the next refill, and a page opened because the
/// player is short says so in the guide's bubble.
class MiniShopPopupView final : public ClosingViewBase, public IViewParameters<MiniShopPopupViewData> {
public:
    static constexpr float ShiftDown = 220;
    static constexpr std::string_view EnergyTimerPrefix = "+{} 在";

    void Construct(Services::ViewService& viewService, const Services::GameConfigService& configs,
                   Services::EnergyService& energyService);
    void SetData(MiniShopPopupViewData data) override { _data = std::move(data); }
    const MiniShopPopupViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    const std::vector<ShopItemView*>& Cells() const { return _cells.All(); }

    FIELDS(MiniShopPopupView, (ClosingViewBase), _title, _timerView, _isEnergyFullLabel, _itemParent, _innerPanel,
           _girlMessageContainer, _girlMessageText);

private:
    void OnDestroy() override;

    Elements::FakeVolumeTextDisplay* _title = nullptr;
    Elements::TimerView* _timerView = nullptr;
    Object* _isEnergyFullLabel = nullptr;
    Object* _itemParent = nullptr;
    Element* _innerPanel = nullptr;
    Object* _girlMessageContainer = nullptr;
    Label* _girlMessageText = nullptr;
    ShopCells _cells;
    Subscription _isEnergyFull;
    Vec2 _shiftDown{};
    Services::ViewService* _viewService = nullptr;
    const Services::GameConfigService* _configs = nullptr;
    Services::EnergyService* _energyService = nullptr;
    MiniShopPopupViewData _data;
};

/// A chest of the player's level with the keys held against its price.
class ChestShopView final : public UiPooledViewBase {
public:
    void Construct(const Settings::SpritesRegistry& spritesRegistry) { _spritesRegistry = &spritesRegistry; }
    void Setup(const ChestSettings& settings);

    FIELDS(ChestShopView, (UiPooledViewBase), _icon, _name, _priceDisplay, _buyChestForKeysButtonCommand);

private:
    Image* _icon = nullptr;
    Label* _name = nullptr;
    Elements::PriceDisplay* _priceDisplay = nullptr;
    CommandButtons::BuyChestForKeysButtonCommand* _buyChestForKeysButtonCommand = nullptr;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
};

/// Lists the chests of the player's level; it sells nothing itself.
class ShopScreen final : public Component {
public:
    void Construct(Services::ViewService& viewService, Services::ChestService& chestService,
                   Services::Common::PlayerLevelService& playerLevelService,
                   Services::GameStateService& gameStateService);
    void UpdateView();
    const std::vector<ChestShopView*>& Cells() const { return _listViews; }

    FIELDS(ShopScreen, (Component), _chestsContainer);

private:
    void OnDestroy() override;

    Object* _chestsContainer = nullptr;
    std::vector<ChestShopView*> _listViews;
    Services::ViewService* _viewService = nullptr;
    Services::ChestService* _chestService = nullptr;
    Services::Common::PlayerLevelService* _playerLevelService = nullptr;
    Services::GameStateService* _gameStateService = nullptr;
};

}  // namespace Game::UI::Views
