/*
 * Drives the menu's frame by subscribing to service state and turning each value into visibility,
 * alpha or mask fills. The subscriptions are set up in Construct, except for the touch blocker,
 * which waits for its first frame. Running tweens are held in a member, so that a newer state can
 * replace a fade or slide still under way. References from the layout are checked for null before
 * use, so a part that isn't assigned is skipped.
 */
#include "ui/screens/Screens.h"

#include "frame/state/GameStateService.h"
#include "frame/views/InterfaceServices.h"
#include "frame/views/ViewService.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/tween/Changes.h"
#include "ui/popups/Popups.h"

namespace Game::UI::Panels {

void ScreenHolder::Construct(Services::MenuScreensService& menuScreensService) {
    Own(menuScreensService.Selected().Subscribe([this](const std::string& id) {
        // Each holder compares the selected id with its own, so a change of screen hides the old
        // one and shows the new one without the holders knowing of each other.
        if (_container) _container->SetActive(id == _screenId);
    }));
}

void BottomBarMaskController::OnCreate() {
    if (_rightMaskValues.empty() || _rightMaskValues.size() != _leftMaskValues.size()) {
        Log::Error("BottomBarMaskElement parameters error. check inspector");
    }
    // A shorter right array would be read past its end: both count only as far as the shorter goes.
    _elementsCount = static_cast<int>(std::min(_leftMaskValues.size(), _rightMaskValues.size()));
    // SetDirectPosition works through the fill amount, which needs both images to be of the
    // filled, horizontal kind.
    for (Image* mask : {_leftMask, _rightMask}) {
        if (!mask) continue;
        mask->SetKind(Image::Kind::Filled);
        mask->SetFill(Image::Fill::Horizontal);
    }
}

void BottomBarMaskController::Construct(Services::MenuScreensService& menuScreensService) {
    Own(menuScreensService.Selected().Subscribe([this](const std::string& id) {
        const auto found = std::ranges::find(_elementsOrder, id);
        // A screen without a tab leaves the masks where they are.
        if (found == _elementsOrder.end()) return;
        const float target = static_cast<float>(found - _elementsOrder.begin());
        // The target is the tab's index. The glide starts from the current value, so choosing
        // another tab halfway through goes on from there without a jump.
        _sequence =
            Tween(Glide([this] { return _currentSelectionValue; }, [this](float value) { SetDirectPosition(value); },
                        target, AnimationTime, Ease::OutCubic))
                .Play(*this);
    }));
}

void BottomBarMaskController::SetDirectPosition(float value) {
    // Stored before the range check, so CurrentSelection reports the value even when no mask
    // moves.
    _currentSelectionValue = value;
    const int index = static_cast<int>(value);
    if (index < 0 || index >= _elementsCount) return;
    // The last tab has no neighbour to blend with, so 1 stands in and the read past the end is
    // avoided.
    const bool last = index == _elementsCount - 1;
    const float nextLeft = last ? 1 : _leftMaskValues[index + 1];
    const float nextRight = last ? 1 : _rightMaskValues[index + 1];
    // The fraction is the blend between two tabs: with left values 0.2, 0.4 and 0.6, a position of
    // 1.25 gives index 1, share 0.25 and a fill of 0.45.
    const float share = value - static_cast<float>(index);
    if (_leftMask) _leftMask->SetFillAmount(Clamp01(Lerp(_leftMaskValues[index], nextLeft, share)));
    if (_rightMask) _rightMask->SetFillAmount(Clamp01(Lerp(_rightMaskValues[index], nextRight, share)));
}

void InterfaceHideController::Construct(GameMessenger& gameMessenger) {
    Own(gameMessenger.Subscribe<ShowUIRequest>([this](const ShowUIRequest& request) {
        for (Group* group : _canvasGroups) {
            // Alpha alone changes, in one step; the objects stay active.
            if (group) group->SetAlpha(request.IsEnabled ? 1.0f : 0.0f);
        }
    }));
}

void RaycastBlockerController::OnFirstFrame() {
    // Without Construct there is nothing to follow, and the container keeps its state from the
    // layout.
    if (!_userControlService) return;
    Own(_userControlService->RayCastBlocked().Subscribe([this](bool blocked) {
        if (_container) _container->SetActive(blocked);
    }));
}

void LoadingPanel::Construct(Services::GameStateService& gameStateService) {
    using State = Services::GameStateService::GameLoadingState;
    Own(gameStateService.CurrentGameLoadingState().Subscribe([this](State state) {
        // A load that starts during the fade must stop it first, or the fade's last step would
        // switch the screen off in the middle of the load.
        _sequence.End();
        if (state == State::Loading) {
            if (_screen) _screen->SetActive(true);
            if (_canvasGroup) _canvasGroup->SetAlpha(1);
            if (_animation) _animation->SetActive(true);
            return;
        }
        Tween fade = Tween().Wait(0.1f).Call([this] {
            if (_animation) _animation->SetActive(false);
        });
        if (_canvasGroup) fade.Then(GlideTo(*_canvasGroup, &Group::Alpha, &Group::SetAlpha, 0.0f, 0.5f));
        // The screen goes off after the fade: 0.1 seconds of waiting and 0.5 of fading, or just
        // the 0.1 without a group.
        _sequence = fade.Call([this] {
                            if (_screen) _screen->SetActive(false);
                        })
                        .Play(*this);
    }));
}

void MetaMenuForm::Construct(Services::ViewService& viewService) {
    _viewService = &viewService;
    if (_settingsButton) Own(_settingsButton->Clicked().Subscribe([this] { ShowSettings(); }));
}

void MetaMenuForm::ShowSettings() {
    // Further taps are ignored until the popup's close callback clears the flag.
    if (_someViewOnScreen) return;
    _someViewOnScreen = true;
    // The popup can outlive this form, so the callback holds a handle and checks it instead of
    // keeping a bare pointer.
    Handle<MetaMenuForm> self(this);
    _viewService->ShowView<Views::SettingsView>(std::function<void()>([self] {
        if (MetaMenuForm* form = self.Get()) form->_someViewOnScreen = false;
    }));
}

void SettingsForm::OnCreate() {
    if (_versionLabel) _versionLabel->SetText("版本: " + GetObject().GetWorld().Settings().AppVersion);
}

}  // namespace Game::UI::Panels
