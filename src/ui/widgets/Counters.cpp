/*
 * Writes titles, countdowns and prices into labels whose pointers may be unset, so each is checked
 * before use. The title repeats one string over its stacked copies; the timer keeps the string it
 * builds and sends it to a plain label, a title or both. The price can be set up before its
 * services arrive: Setup stores the settings, and Construct runs it again with them.
 */
#include "ui/widgets/Counters.h"

#include <fmt/format.h>

#include "frame/registries/SpritesRegistry.h"
#include "frame/tools/Tools.h"
#include "meta/player/CurrencyService.h"
#include "platform/tween/Changes.h"

namespace Game::UI::Elements {

void FakeVolumeTextDisplay::SetText(const std::string& value) {
    // Chosen once, so the copies cannot differ.
    const std::string& shown = value.empty() ? _text : value;
    for (Label* copy : {_textMain, _textGrey, _textUpperShadow, _textBottomShadow}) {
        if (copy) copy->SetText(shown);
    }
}

const std::string& FakeVolumeTextDisplay::Text() const {
    // Static, so the returned reference stays valid when there is no main label.
    static const std::string none;
    return _textMain ? _textMain->Text() : none;
}

void FakeVolumeTextDisplay::SetColor(const Color& color) {
    if (_textMain) _textMain->SetTint(color);
}

void FakeVolumeTextDisplay::SetShadowShown(bool isShown) {
    // A fade still running would drive the same alphas as the new one.
    _showHideSequence.End();
    const float alpha = isShown ? 1.0f : 0.0f;
    Tween sequence;
    for (Label* copy : {_textGrey, _textUpperShadow, _textBottomShadow}) {
        // The fades are chained one after another: with all three copies set, the change takes 3 ×
        // 0.1 = 0.3.
        if (copy) sequence.Then(GlideTo(*copy, &Graphic::Alpha, &Graphic::SetAlpha, alpha, HideShowTime));
    }
    _showHideSequence = sequence.Unscaled().Play(*this);
}

void TimerView::Show(std::chrono::seconds left) {
    const std::string span =
        useColonFormat ? Game::Extensions::ToShortFormatColon(left) : Game::Extensions::ToShortFormat(left, "d:h:m:s");
    _shown = _prefix + " " + span;
    if (_valueText) _valueText->SetText(_shown);
    if (_valueFakeVolumeText) _valueFakeVolumeText->SetText(_shown);
}

void PriceDisplay::Construct(Services::Common::CurrencyService& currencyService,
                             const Settings::SpritesRegistry& sprites) {
    _currencyService = &currencyService;
    _spritesRegistry = &sprites;
    Setup(_currencyType, _price, _showCurrent);
}

void PriceDisplay::Setup(CurrencyType currencyType, int price, bool showCurrent) {
    _currencyType = currencyType;
    _price = price;
    _showCurrent = showCurrent;
    if (_spritesRegistry) _spritesRegistry->ShowOn(_currencyIcon, EnumName(currencyType));
    // The icon needs no currency service, but the text waits for Construct to bring one.
    if (!_currencyService) return;
    _currencyChangeStream =
        _currencyService->GetCurrencyAsObservable(currencyType).Subscribe([this](int value) { Show(value); });
}

void PriceDisplay::Show(int value) {
    if (!_text) return;
    _text->SetText(_showCurrent ? fmt::format("{}/{}", value, _price) : fmt::format("{}", _price));
}

}  // namespace Game::UI::Elements
