#pragma once

#include <string>

#include "frame/messages/Messengers.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/scene/Component.h"
#include "records/Enums.h"
#include "ui/buttons/EventButtons.h"

namespace Game::Services {
class GameConfigService;
class GameStateService;
class HeroService;
class ItemsService;
}  // namespace Game::Services

namespace Game::Services::Common {
class CurrencyService;
class PlayerLevelService;
}  // namespace Game::Services::Common

namespace Game::Settings {
class SpritesRegistry;
}

namespace Game::UI::Elements {

/// A bar that shows a share from 0 to 1.
class ProgressBarBase : public Component {
public:
    void ShowProgress(float progress) { SetValue(progress, false); }
    virtual void SetValue(float normalizedValue, bool instant) = 0;
    void SetBackgroundColor(const Color& color);
    void SetBarColor(const Color& color);

    FIELDS(ProgressBarBase, (Component), _background, _filler);

protected:
    Image* _background = nullptr;
    Image* _filler = nullptr;
};

/// A bar whose filled image runs towards its value at a steady speed, on game time.
class FilledProgressBar final : public ProgressBarBase {
public:
    void SetValue(float normalizedValue, bool instant) override;
    float Target() const { return _currentFill; }

    FIELDS(FilledProgressBar, (ProgressBarBase), _fillSpeed);

private:
    void OnFrame() override;

    float _fillSpeed = 2;
    float _currentFill = 0;
};

/// How much of one currency the player holds; energy also shows its cap.
class CurrencyDisplay final : public Component {
public:
    void Construct(Services::Common::CurrencyService& currencyService, const Settings::SpritesRegistry& sprites,
                   const Services::GameConfigService& configs, Services::GameStateService& gameState);

    FIELDS(CurrencyDisplay, (Component), _text, _currencyIcon, _currencyType);

private:
    void Show(int amount);

    Label* _text = nullptr;
    Image* _currencyIcon = nullptr;
    CurrencyType _currencyType = CurrencyType::Gold;
    int _cap = 0;
};

/// A price that the player may not be able to pay: "×200", in red while too little is owned. Buttons whose enabler
/// names it take taps only while it is affordable.
class CurrencyPriceElement final : public Component, public CommandButtons::IButtonEnabler {
public:
    void Construct(Services::Common::CurrencyService& currencyService, const Settings::SpritesRegistry& sprites);

    void Set(CurrencyType currencyType, int amount);
    const Property<bool>& GetEnabler() const override { return _enabler; }

    FIELDS(CurrencyPriceElement, (Component), _icon, _value);

private:
    void Show(int has);

    Image* _icon = nullptr;
    Label* _value = nullptr;
    Services::Common::CurrencyService* _currencyService = nullptr;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
    Property<bool> _enabler{false};
    Subscription _isEnough;
    CurrencyType _currencyType = CurrencyType::Gold;
    int _amount = 0;
};

/// The player's level, and the experience towards the next one as a text and a bar.
class PlayerLevelDisplay final : public Component {
public:
    void Construct(Services::Common::PlayerLevelService& levels);

    FIELDS(PlayerLevelDisplay, (Component), _currentLevelText, _currentLevelProgress, _currentLevelProgressBar);

private:
    void Refresh();

    Label* _currentLevelText = nullptr;
    Label* _currentLevelProgress = nullptr;
    ProgressBarBase* _currentLevelProgressBar = nullptr;
    Services::Common::PlayerLevelService* _levels = nullptr;
};

/// A badge with a count, shown while the count is above 0.
class NotificationViewBase : public Component {
public:
    FIELDS(NotificationViewBase, (Component), _container, _countContainer, _count);

protected:
    void ShowCount(int count);

    Object* _container = nullptr;
    Object* _countContainer = nullptr;
    Label* _count = nullptr;
};

/// How many chest keys wait to be used.
class ChestsCountNotificationView final : public NotificationViewBase {
public:
    void Construct(Services::Common::CurrencyService& currencyService);

    FIELDS(ChestsCountNotificationView, (NotificationViewBase));

private:
    void Refresh();

    Services::Common::CurrencyService* _currencies = nullptr;
};

/// Lit while a hero in play, or an item one of them carries, can be upgraded with what the player holds.
class UpgradesCountNotificationView final : public NotificationViewBase {
public:
    void Construct(Services::HeroService& heroService, Services::ItemsService& itemsService,
                   Services::Common::CurrencyService& currencyService, Services::GameStateService& gameStateService);
    bool IsLit() const;

    FIELDS(UpgradesCountNotificationView, (NotificationViewBase));

private:
    void Signal();
    void Refresh();

    Services::HeroService* _heroService = nullptr;
    Services::ItemsService* _itemsService = nullptr;
};

}  // namespace Game::UI::Elements
