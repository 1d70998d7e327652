#pragma once

#include <chrono>
#include <string>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/reactive/Property.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "records/Enums.h"

namespace Game::Services::Common {
class CurrencyService;
}

namespace Game::Settings {
class SpritesRegistry;
}

namespace Game::UI::Elements {

/// A title drawn as a main text over a grey copy and two shadows, for a raised look.
class FakeVolumeTextDisplay final : public Component {
public:
    static constexpr float HideShowTime = 0.1f;

    /// An empty value shows the fallback text.
    void SetText(const std::string& value);
    const std::string& Text() const;
    void SetColor(const Color& color);
    void SetShadowShown(bool isShown);

    FIELDS(FakeVolumeTextDisplay, (Component), _text, _textMain, _textGrey, _textUpperShadow, _textBottomShadow);

private:
    void OnDestroy() override { _showHideSequence.End(); }

    std::string _text;
    Label* _textMain = nullptr;
    Label* _textGrey = nullptr;
    Label* _textUpperShadow = nullptr;
    Label* _textBottomShadow = nullptr;
    Subscription _showHideSequence;
};

/// A countdown: a prefix and the time left, in short units or with colons.
class TimerView final : public Component {
public:
    template <class Rep, class Period>
    void Init(const Property<std::chrono::duration<Rep, Period>>& timeLeft, std::string prefix) {
        _prefix = std::move(prefix);
        _subscription = timeLeft.Subscribe([this](std::chrono::duration<Rep, Period> left) {
            Show(std::chrono::duration_cast<std::chrono::seconds>(left));
        });
    }
    void Stop() { _subscription.End(); }
    const std::string& Text() const { return _shown; }

    FIELDS(TimerView, (Component), useColonFormat, _valueText, _valueFakeVolumeText);

private:
    void Show(std::chrono::seconds left);

    bool useColonFormat = false;
    Label* _valueText = nullptr;
    FakeVolumeTextDisplay* _valueFakeVolumeText = nullptr;
    std::string _prefix;
    std::string _shown;
    Subscription _subscription;
};

/// A price with its currency's icon, and with `showCurrent` what the player holds of it first: "3/5".
class PriceDisplay final : public Component {
public:
    void Construct(Services::Common::CurrencyService& currencyService, const Settings::SpritesRegistry& sprites);
    void Setup(CurrencyType currencyType, int price, bool showCurrent);

    FIELDS(PriceDisplay, (Component), _text, _currencyIcon, _currencyType, _price, _showCurrent);

private:
    void Show(int value);

    Label* _text = nullptr;
    Image* _currencyIcon = nullptr;
    CurrencyType _currencyType = CurrencyType::RareChestKey;
    int _price = 0;
    bool _showCurrent = false;
    Services::Common::CurrencyService* _currencyService = nullptr;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
    Subscription _currencyChangeStream;
};

}  // namespace Game::UI::Elements
