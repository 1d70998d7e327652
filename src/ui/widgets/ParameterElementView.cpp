/*
 * Binds a pooled view to one parameter and redraws it whenever its value, its next value or its
 * affordability changes. The three subscriptions meet in UpdateValueText, which reads both numbers
 * through stored pointers, so the bound properties must live until the view is rebound or
 * despawned.
 */
#include "ui/widgets/ParameterElementView.h"

#include <fmt/format.h>

#include "frame/GameConstants.h"
#include "frame/registries/SpritesRegistry.h"
#include "platform/scene/Object.h"
#include "platform/tween/Changes.h"

namespace Game::UI::Elements {

void ParameterElementView::Bind(const std::string& paramName, const Property<int>& paramValue,
                                const Property<int>& paramNextValue, const Property<bool>& isEnough) {
    // The view is reused, so the former parameter's callbacks go before its pointers are replaced.
    _disposable.Clear();
    if (_upgradeReadyImage) _upgradeReadyImage->SetActive(false);
    if (_parameterLabel) _parameterLabel->SetText(paramName);
    if (_parameterGlow) _parameterGlow->SetTint(Color{1, 1, 1, 0});
    if (_parameterIcon && _spritesRegistry) {
        const std::string* sprite = _spritesRegistry->GetById(paramName);
        // An unknown name sets an empty sprite id, so the former parameter's id does not linger.
        _parameterIcon->SetSprite(sprite ? *sprite : std::string());
    }
    // Set before subscribing, because the callbacks read through these pointers.
    _value = &paramValue;
    _next = &paramNextValue;
    _enough = false;
    _disposable += isEnough.Subscribe([this](bool enough) {
        _enough = enough;
        UpdateValueText();
    });
    _disposable += paramValue.Subscribe([this] { UpdateValueText(); });
    _disposable += paramNextValue.Subscribe([this] { UpdateValueText(); });
}

void ParameterElementView::UpdateValueText() {
    if (!_value || !_next) return;
    const int current = _value->Value();
    const int next = _next->Value();
    // A next value of 0 means no gain: 10 with 0 shows "10", while 10 with 15 shows "10 +5".
    const bool grows = next != 0 && next != current;
    if (_parameterValue) {
        _parameterValue->SetText(
            grows ? fmt::format("{}<color={}> +{}", current, GameConstants::GreenColor, next - current)
                  : fmt::format("{}", current));
    }
    // The mark promises that an affordable upgrade raises this value; a value that stays as it is gets none.
    if (_upgradeReadyImage) _upgradeReadyImage->SetActive(_enough && grows);
}

Tween ParameterElementView::UpgradeSequence(float fadeInOutTime) {
    if (!_parameterGlow) return {};
    return GlideTo(*_parameterGlow, &Image::Alpha, &Image::SetAlpha, 1.0f, fadeInOutTime)
        .Then(GlideTo(*_parameterGlow, &Image::Alpha, &Image::SetAlpha, 0.0f, fadeInOutTime));
}

void ParameterElementView::OnDespawned() {
    UiPooledViewBase::OnDespawned();
    // Subscriptions end before the pointers they read are nulled.
    _disposable.Clear();
    _value = _next = nullptr;
    _enough = false;
}

}  // namespace Game::UI::Elements
