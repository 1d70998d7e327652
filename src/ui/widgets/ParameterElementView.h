#pragma once

#include <string>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "platform/reactive/Property.h"
#include "platform/tween/Tween.h"
#include "ui/views/PooledViewBase.h"

namespace Game::Settings {
class SpritesRegistry;
}

namespace Game::UI::Elements {

/// One weapon parameter of the item details: its icon, name and value, with the next level's gain in green and a
/// mark while that upgrade is affordable and raises the value.
class ParameterElementView final : public Views::UiPooledViewBase {
public:
    void Construct(const Settings::SpritesRegistry& spritesRegistry) { _spritesRegistry = &spritesRegistry; }
    void Bind(const std::string& paramName, const Property<int>& paramValue, const Property<int>& paramNextValue,
              const Property<bool>& isEnough);
    /// The glow flashes up and away, each way in that time.
    Tween UpgradeSequence(float fadeInOutTime);

    FIELDS(ParameterElementView, (Views::UiPooledViewBase), _parameterIcon, _upgradeReadyImage, _parameterLabel,
           _parameterValue, _parameterGlow);

private:
    void OnDespawned() override;
    void UpdateValueText();

    Image* _parameterIcon = nullptr;
    Object* _upgradeReadyImage = nullptr;
    Label* _parameterLabel = nullptr;
    Label* _parameterValue = nullptr;
    Image* _parameterGlow = nullptr;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
    const Property<int>* _value = nullptr;
    const Property<int>* _next = nullptr;
    bool _enough = false;
    Subscriptions _disposable;
};

}  // namespace Game::UI::Elements
