#pragma once

#include "battle/abilities/HeroAbilities.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Graphic.h"
#include "ui/views/PooledViewBase.h"

namespace Game::Settings {
class SpritesRegistry;
}

namespace Game::HeroAbilities::UI {

/// One ability's button: its icon, a fill that rises with the anger, a glow once it can be paid for; a tap uses it.
class AbilityButtonView final : public ::Game::UI::Views::UiPooledViewBase {
public:
    static constexpr float FillTime = 1;

    void Construct(const Settings::SpritesRegistry& spritesRegistry);
    void Init(HeroAbilityId abilityId, HeroAbilitiesSystem& heroAbilitiesSystem);
    void Activate();
    HeroAbilityId AbilityId() const { return _abilityId; }

    FIELDS(AbilityButtonView, (UiPooledViewBase), _buttonFiller, _icon, _glow, _button, _readyColor, _notReadyColor);

private:
    void ShowReadiness(float readiness);
    void ShowUsableStatus(bool usable);

    Image* _buttonFiller = nullptr;
    Image* _icon = nullptr;
    Image* _glow = nullptr;
    Button* _button = nullptr;
    Color _readyColor{1, 0.85f, 0.25f, 1};
    Color _notReadyColor{0.55f, 0.6f, 0.8f, 1};
    IHeroAbilityInfo* _heroAbilityInfo = nullptr;
    const Settings::SpritesRegistry* _spritesRegistry = nullptr;
    HeroAbilityId _abilityId = HeroAbilityId::Shadow;
    Subscription _readyDisposable, _canBeUsedDisposable;
    HeroAbilitiesSystem* _heroAbilitiesSystem = nullptr;
    Subscription _sequence;
};

/// The row of the hero's ability buttons in the battle's interface, rebuilt whenever the hero's abilities change.
class AbilitiesForm final : public Component {
public:
    void Construct(HeroAbilitiesSystem& heroAbilitiesSystem, Services::ViewService& viewService);
    const std::vector<AbilityButtonView*>& Buttons() const { return _buttonViews; }

    FIELDS(AbilitiesForm, (Component), _container);

private:
    void OnAbilityAdd();

    HeroAbilitiesSystem* _heroAbilitiesSystem = nullptr;
    Services::ViewService* _viewService = nullptr;
    std::vector<AbilityButtonView*> _buttonViews;
    Object* _container = nullptr;
};

}  // namespace Game::HeroAbilities::UI
