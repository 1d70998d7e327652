/*
 * Shows abilities as pooled buttons and passes a click back to the ability system. The form
 * rebuilds its row of buttons whenever an ability is added, and each button then follows its own
 * ability's readiness and usability by subscription. A button's Construct has to run before Init,
 * which uses the sprite registry stored there.
 */
#include "ui/battle/Abilities.h"

#include "frame/registries/SpritesRegistry.h"
#include "frame/views/ViewService.h"
#include "platform/scene/Object.h"
#include "platform/tween/Changes.h"

namespace Game::HeroAbilities::UI {

void AbilityButtonView::Construct(const Settings::SpritesRegistry& spritesRegistry) {
    _spritesRegistry = &spritesRegistry;
    if (_button) Own(_button->Clicked().Subscribe([this] { Activate(); }));
}

void AbilityButtonView::Init(HeroAbilityId abilityId, HeroAbilitiesSystem& heroAbilitiesSystem) {
    _abilityId = abilityId;
    if (_icon) {
        if (const std::string* sprite = _spritesRegistry->GetById(EnumName(abilityId))) _icon->SetSprite(*sprite);
    }
    _heroAbilitiesSystem = &heroAbilitiesSystem;
    _heroAbilityInfo = heroAbilitiesSystem.GetAbilityInfo(abilityId);
    // A pooled button can be given another ability. Both old subscriptions end before the early
    // return, so the previous ability can't go on driving it even when the new one has no info.
    _readyDisposable.End();
    _canBeUsedDisposable.End();
    if (!_heroAbilityInfo) return;
    _readyDisposable = _heroAbilityInfo->Readiness().Subscribe(this, &AbilityButtonView::ShowReadiness);
    _canBeUsedDisposable = _heroAbilityInfo->CanBeUsed().Subscribe(this, &AbilityButtonView::ShowUsableStatus);
}

// A click before Init, or on an ability without info, does nothing.
void AbilityButtonView::Activate() {
    if (_heroAbilitiesSystem && _heroAbilityInfo) _heroAbilitiesSystem->ActivateAbility(_heroAbilityInfo->Id());
}

// A readiness of 0.4 glides the fill to 0.4 with the not-ready colour and no glow; from 1 up, the
// ready colour and glow appear at once while the fill is still gliding.
void AbilityButtonView::ShowReadiness(float readiness) {
    const bool ready = readiness >= 1;
    if (_buttonFiller) {
        _sequence = GlideTo(*_buttonFiller, &Image::FillAmount, &Image::SetFillAmount, readiness, FillTime)
                        .Unscaled()
                        .Play(*this);
        _buttonFiller->SetTint(ready ? _readyColor : _notReadyColor);
    }
    if (_glow) _glow->GetObject().SetActive(ready);
}

void AbilityButtonView::ShowUsableStatus(bool usable) {
    if (_button) _button->SetInteractable(usable);
}

void AbilitiesForm::Construct(HeroAbilitiesSystem& heroAbilitiesSystem, Services::ViewService& viewService) {
    _heroAbilitiesSystem = &heroAbilitiesSystem;
    _viewService = &viewService;
    Own(heroAbilitiesSystem.Abilities().Added().Subscribe([this] { OnAbilityAdd(); }));
    // Abilities built before the form was injected.
    if (heroAbilitiesSystem.Abilities().Count() > 0) OnAbilityAdd();
}

// Rebuilds the whole row: with two buttons shown, a third ability returns two and takes three. One
// call therefore covers any number of abilities already present. An ability for which the pool
// gives no button is skipped.
void AbilitiesForm::OnAbilityAdd() {
    for (AbilityButtonView* button : std::exchange(_buttonViews, {})) button->ReturnToPool();
    for (HeroAbility* ability : _heroAbilitiesSystem->Abilities()) {
        auto* button = _viewService->GetPooledView<AbilityButtonView>();
        if (!button) continue;
        button->Init(ability->Id(), *_heroAbilitiesSystem);
        button->SetParent(_container ? _container : &GetObject());
        _buttonViews.push_back(button);
    }
}

}  // namespace Game::HeroAbilities::UI
