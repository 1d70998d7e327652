#pragma once

#include <string>

#include "frame/messages/GameMessages.h"
#include "frame/messages/Messengers.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/TextField.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "records/Enums.h"
#include "ui/buttons/EventButtons.h"
#include "ui/popups/Popups.h"

namespace Game::Ads {
class AdsService;
}

namespace Game::Services {
class DebugValuesService;
class GameConfigService;
class GameStateService;
class TestGamePlayService;
}  // namespace Game::Services

namespace Game::Settings {
struct DebugSettings;
struct ServiceSettings;
}  // namespace Game::Settings

// The developer's controls: buttons that hand out currency, cards and items or end a mission, switches of the
// battle, and meters. They show only where the debug settings switch the panel on.
namespace Game::UI::Panels {

/// Adds an amount of a currency: "ADD\nGems 1000".
class DebugAddCurrencyRequestButtonCommand final : public CommandButtons::EventButtonBase<AddDebugCurrency> {
public:
    FIELDS(DebugAddCurrencyRequestButtonCommand, (CommandButtons::EventButtonBase<AddDebugCurrency>), _currencyType,
           _value, _label);

private:
    void OnEnable() override;
    void Fill(AddDebugCurrency& request) const override {
        request.Param1 = _currencyType;
        request.Param2 = _value;
    }

    CurrencyType _currencyType = CurrencyType::Gems;
    int _value = 100;
    Label* _label = nullptr;
};

/// Adds cards to a hero: "ADD cards\nRanger 10".
class DebugAddHeroCardsRequestButtonCommand final : public CommandButtons::EventButtonBase<AddDebugHeroCards> {
public:
    FIELDS(DebugAddHeroCardsRequestButtonCommand, (CommandButtons::EventButtonBase<AddDebugHeroCards>), _heroId, _value,
           _label);

private:
    void OnEnable() override;
    void Fill(AddDebugHeroCards& request) const override {
        request.Param1 = _heroId;
        request.Param2 = _value;
    }

    std::string _heroId;
    int _value = 1;
    Label* _label = nullptr;
};

/// Ends the running mission as a victory or a defeat.
class EndMissionDebugButtonCommand final : public CommandButtons::EventButtonBase<LevelFinishedEvent> {
public:
    FIELDS(EndMissionDebugButtonCommand, (CommandButtons::EventButtonBase<LevelFinishedEvent>), _defeat, _label);

private:
    void OnEnable() override;
    void Fill(LevelFinishedEvent& request) const override { request.IsDefeat = _defeat; }

    bool _defeat = false;
    Label* _label = nullptr;
};

using DebugOpenAllMissionsButtonCommand = CommandButtons::EventButtonBase<OpenMissionsDebugRequest>;
using DebugOpenCloseConsoleButtonCommand = CommandButtons::EventButtonBase<ToggleConsole>;
using ResetGameEventCommand = CommandButtons::EventButtonBase<ResetGameDebug>;

/// A text field and a button that asks for one of what it names; the feedback image turns green or red with the
/// answer.
template <class Request, class Answer>
class DebugAddById : public Component {
public:
    void Construct(GameMessenger& gameMessenger) { _gameMessenger = &gameMessenger; }
    /// What was asked for and is still waiting for its answer.
    const std::string& Pending() const { return _id; }

    FIELDS(DebugAddById, (Component), _input, _addButton, _callback);

protected:
    virtual Request MakeRequest(const std::string& id) const = 0;
    virtual const std::string& AnsweredId(const Answer& answer) const = 0;
    virtual float FadeTime() const = 0;
    virtual float HoldTime() const = 0;

private:
    void OnCreate() override;
    void OnDestroy() override { _callSequence.End(); }
    void HandleInput();
    void OnAnswer(const Answer& answer);

    TextField* _input = nullptr;
    Button* _addButton = nullptr;
    Image* _callback = nullptr;
    GameMessenger* _gameMessenger = nullptr;
    std::string _id;
    Subscription _callbackDispose, _callSequence;
};

using HeroCardAdder = DebugAddById<AddDebugHeroCards, EventsToUi::DebugHeroCardAddedEvent>;
using ItemAdder = DebugAddById<AddDebugItem, EventsToUi::DebugItemAddedEvent>;

class DebugAddHeroCard final : public HeroCardAdder {
public:
    FIELDS(DebugAddHeroCard, (HeroCardAdder));

private:
    AddDebugHeroCards MakeRequest(const std::string& id) const override { return AddDebugHeroCards(1, id); }
    const std::string& AnsweredId(const EventsToUi::DebugHeroCardAddedEvent& answer) const override {
        return answer.HeroConfigId;
    }
    float FadeTime() const override { return 0.1f; }
    float HoldTime() const override { return 0.5f; }
};

class DebugAddItem final : public ItemAdder {
public:
    FIELDS(DebugAddItem, (ItemAdder));

private:
    AddDebugItem MakeRequest(const std::string& id) const override { return AddDebugItem(id); }
    const std::string& AnsweredId(const EventsToUi::DebugItemAddedEvent& answer) const override {
        return answer.ItemConfigId;
    }
    float FadeTime() const override { return 0.2f; }
    float HoldTime() const override { return 1; }
};

/// A drop-down of the ids of one list of the configuration ("HeroClassConfigs[]"); the one chosen fills a text field.
class DebugSelectConfig final : public Component {
public:
    void Construct(const Services::GameConfigService& configs, Services::GameStateService& gameState);
    void OnLoad();

    FIELDS(DebugSelectConfig, (Component), _target, _dropdown, _configFieldName);

private:
    void OnSelect(int index);

    TextField* _target = nullptr;
    DropDown* _dropdown = nullptr;
    std::string _configFieldName;
    const Services::GameConfigService* _configs = nullptr;
    Subscription _selection;
};

/// Plays a test video.
class DebugShowAdsButtonCommand final : public Component {
public:
    void Construct(GameMessenger& gameMessenger);

    FIELDS(DebugShowAdsButtonCommand, (Component));

private:
    GameMessenger* _gameMessenger = nullptr;
};

/// The panel: two buttons open and close its content, and it shows the advertiser's id of the device.
class DebugPanel final : public Component {
public:
    void Construct(Ads::AdsService& adsService, const Settings::ServiceSettings& serviceSettings,
                   const Settings::DebugSettings* debugSettings);

    FIELDS(DebugPanel, (Component), _toggleDebugPanel, _toggleBackDebugPanel, _container, _adId);

private:
    void OnCreate() override;

    Button* _toggleDebugPanel = nullptr;
    Button* _toggleBackDebugPanel = nullptr;
    Object* _container = nullptr;
    Label* _adId = nullptr;
};

/// The battle's three switches.
class DebugToggleControllersBinder final : public Component {
public:
    void Construct(Services::DebugValuesService* debugValuesService);

    FIELDS(DebugToggleControllersBinder, (Component), _toggleLimitMaxRange, _toggleUseAlternativeAngularSpeed,
           _toggleUseNearestTarget);

private:
    Forms::ToggleController* _toggleLimitMaxRange = nullptr;
    Forms::ToggleController* _toggleUseAlternativeAngularSpeed = nullptr;
    Forms::ToggleController* _toggleUseNearestTarget = nullptr;
};

/// Frames a second over the last half second of game time, green, yellow or red against its thresholds.
class FpsMeter final : public Component {
public:
    void Construct(const Settings::DebugSettings* debugSettings);

    FIELDS(FpsMeter, (Component), _text, _highFpsThreshold, _mediumFpsThreshold);

private:
    void OnFrame() override;

    Label* _text = nullptr;
    int _highFpsThreshold = 50;
    int _mediumFpsThreshold = 30;
    int _frameCount = 0;
    double _lastResetTime = 0;
};

/// How many enemies the player has destroyed, ever.
class EnemyKilledDisplay final : public Component {
public:
    void Construct(Services::TestGamePlayService& testGamePlayService);

    FIELDS(EnemyKilledDisplay, (Component), _counterLabel);

private:
    Label* _counterLabel = nullptr;
};

/// A switch of the live configuration's limit on how far projectiles fly.
class ControlSelectForm final : public Component {
public:
    void Construct(Services::GameConfigService& configs);

    FIELDS(ControlSelectForm, (Component), _limitProjectileFlightToggle);

private:
    Forms::ToggleController* _limitProjectileFlightToggle = nullptr;
};

}  // namespace Game::UI::Panels
