#pragma once

#include <string>
#include <string_view>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "ui/popups/Popups.h"

namespace Game::Settings {
class SpritesRegistry;
}

namespace Game::UI::Views {

/// Switches an object from a template on or off; a missing one is left out.
void SetActive(Object* object, bool on);
void SetText(Label* label, const std::string& text);
/// The registry's sprite for that id; none, after the registry's warning, for an unknown id.
void ShowSprite(const Settings::SpritesRegistry& sprites, Image* image, std::string_view id);

/// A popup about one thing, inside which the rules show their refusals: while it is shown, its inner holder goes by
/// the name of the popup's class. Its content is switched off while it is hidden.
class DetailsPopupBase : public ClosingViewBase {
public:
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;

    FIELDS(DetailsPopupBase, (ClosingViewBase), _container, _infoViewHolder);

protected:
    virtual std::string_view HolderName() const = 0;
    /// Lets go of what the popup follows; it is about to go.
    virtual void OnHide() {}
    void OnCreate() override;
    void OnDespawned() override;

    Object* _container = nullptr;
    Object* _infoViewHolder = nullptr;
    Services::ViewService* _viewService = nullptr;

private:
    void UnregisterHolder();

    bool _holderRegistered = false;
};

}  // namespace Game::UI::Views
