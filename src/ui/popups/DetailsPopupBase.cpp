/*
 * Gives a details popup its cycle of showing and hiding, in which its inner holder is registered
 * with the view service for as long as the popup is up. _holderRegistered links the two ends: Show
 * sets it from the registration's result, and Hide and OnDespawned both clear it.
 */
#include "ui/popups/DetailsPopupBase.h"

#include "frame/registries/SpritesRegistry.h"
#include "frame/views/ViewService.h"
#include "platform/scene/Object.h"

namespace Game::UI::Views {

void SetActive(Object* object, bool on) {
    if (object) object->SetActive(on);
}

void SetText(Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

void ShowSprite(const Settings::SpritesRegistry& sprites, Image* image, std::string_view id) {
    if (!image) return;
    const std::string* sprite = sprites.GetById(id);
    image->SetSprite(sprite ? *sprite : std::string());
}

void DetailsPopupBase::OnCreate() {
    ClosingViewBase::OnCreate();
    // A fresh copy starts hidden; the show that hands it out cancels that.
    SetActive(_container, false);
}

void DetailsPopupBase::Show(std::function<void()> onCloseCallback) {
    SetActive(_container, true);
    ClosingViewBase::Show(std::move(onCloseCallback));
    // The flag keeps a second Show from registering again; a refused registration leaves it false,
    // so the next Show retries.
    if (_infoViewHolder && _viewService && !_holderRegistered)
        _holderRegistered = _viewService->RegisterHolder(std::string(HolderName()), *_infoViewHolder);
}

void DetailsPopupBase::Hide() {
    OnHide();
    UnregisterHolder();
    PlayHide([this] {
        if (auto onClose = std::exchange(_onClose, {})) onClose();
        SetActive(_container, false);
        ReturnToPool();
    });
}

void DetailsPopupBase::OnDespawned() {
    ClosingViewBase::OnDespawned();
    // Hide calls OnHide too, so an override must bear being called twice in a row.
    OnHide();
    UnregisterHolder();
}

void DetailsPopupBase::UnregisterHolder() {
    if (std::exchange(_holderRegistered, false)) _viewService->UnregisterHolder(std::string(HolderName()));
}

}  // namespace Game::UI::Views
