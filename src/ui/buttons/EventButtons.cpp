/*
 * Puts behaviour behind single buttons: a tab scales its icon on a screen selection, two buttons
 * raise an event when tapped, and a gate switches its button by a set of conditions.
 */
#include "ui/buttons/EventButtons.h"

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"

namespace Game::UI::CommandButtons {

void SelectScreenButtonCommand::Construct(GameMessenger& gameMessenger) {
    _disposable = gameMessenger.Subscribe<SelectScreenRequest>(this, &SelectScreenButtonCommand::OnSelectScreen);
}

void SelectScreenButtonCommand::OnCreate() {
    if (!_icon) {
        if (Image* image = GetObject().FindBelow<Image>(Search::InactiveToo)) _icon = &image->GetObject();
    }
    // Both target scales are worked out from this one, so repeated selections give 1.2 times the
    // start each time and do not build up to 1.44.
    if (_icon) _initialScale = _icon->LocalScale();
}

void SelectScreenButtonCommand::OnEnable() {
    // Fill copies the bound id into Param, the same field that OnSelectScreen compares.
    Bind(_screenId);
    if (_title) _title->SetText(_screenId);
}

void SelectScreenButtonCommand::OnSelectScreen(const SelectScreenRequest& request) {
    // Ended before either path below, so that an older animation cannot write over the new scale.
    _sequence.End();
    if (!_icon) return;
    const Vec3 target = request.Param == _screenId ? _initialScale * TargetScale : _initialScale;
    if (request.Instant) {
        _icon->SetLocalScale(target);
        return;
    }
    _sequence = ScaleTo(*_icon, target, AnimationTime, Ease::OutCubic).Play(*this);
}

void ShowMiniShopButtonCommand::OnCreate() {
    if (Button* button = GetObject().Find<Button>()) {
        Own(button->Clicked().Subscribe([this] {
            // The messenger is looked up at the tap, so OnCreate may run before Construct.
            if (_gameMessenger) _gameMessenger->RaiseEvent(ShowMiniShopRequest(_miniShopId, false));
        }));
    }
}

void CloseParentViewCommand::Construct(GameMessenger& gameMessenger) {
    _gameMessenger = &gameMessenger;
    _view = GetObject().FindAbove<Views::IView>();
    if (Button* button = GetObject().Find<Button>()) Own(button->Clicked().Subscribe([this] { OnClose(); }));
}

void CloseParentViewCommand::OnClose() {
    // The view may be absent by now; the event is raised all the same.
    if (Views::IView* view = _view.Get()) view->Hide();
    _gameMessenger->RaiseEvent(CloseWindowEvent());
}

void ButtonEnabler::OnCreate() {
    _button = GetObject().Find<Button>();
    for (Object* condition : _conditions) {
        // Empty entries and objects without an enabler are left out and do not hold the button
        // back.
        if (auto* enabler = condition ? condition->Find<IButtonEnabler>() : nullptr) {
            _conditionObservable.push_back(&enabler->GetEnabler());
        }
    }
    // Subscribing waits until the list is full, so that even an early callback judges every
    // condition.
    for (const Property<bool>* condition : _conditionObservable) {
        Own(condition->Subscribe([this] { HandleConditionChange(); }));
    }
    _isEnabled = _button ? _button->IsInteractable() : true;
}

void ButtonEnabler::HandleConditionChange() {
    const bool all =
        std::ranges::all_of(_conditionObservable, [](const auto* condition) { return condition->Value(); });
    if (_button) _button->SetInteractable(all);
}

}  // namespace Game::UI::CommandButtons
