/*
 * Runs the battle's pause, revive offer, heal offer and direction arrow. The pause and the revive
 * offer listen for ShowView and pick out their own type. In the three popups Show() keeps or
 * passes on a close callback, and Hide() runs it once the hide animation reports its end. The
 * revive offer also hides itself through a countdown, which a video request stops, while the heal
 * offer pairs a pause request with an unpause request. The arrow has no animation of that kind,
 * just a looping tween that must be ended by hand.
 */
#include "ui/battle/BattlePopups.h"

#include "frame/messages/GameMessages.h"
#include "frame/views/ViewService.h"
#include "meta/config/GameConfigService.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Element.h"
#include "platform/scene/Object.h"
#include "platform/tween/Changes.h"
#include "records/MissionRecords.h"

namespace Game::UI::Views {

namespace {

constexpr std::string_view ExitTitle = "Are You Sure?";
constexpr std::string_view ExitBody = "When you exit the game, you will lose your current loot";
constexpr std::string_view HealText = "恢复生命值 {}%";
constexpr float HintRise = 100, HintTime = 0.6f;

// Starts with one empty part, so the result is never empty: "" gives one part, and "a__b" gives
// "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char each : text) {
        if (each == separator) {
            parts.emplace_back();
        } else {
            parts.back() += each;
        }
    }
    return parts;
}

}  // namespace

// The pause

void PauseView::OnCreate() {
    if (_container) _container->SetActive(false);
    if (_exit) Own(_exit->Clicked().Subscribe([this] { AskToExit(); }));
    if (_resume) Own(_resume->Clicked().Subscribe([this] { Hide(); }));
}

void PauseView::Construct(Services::ViewService& viewService, GameMessenger& gameMessenger) {
    _viewService = &viewService;
    _gameMessenger = &gameMessenger;
    Own(gameMessenger.Subscribe<ShowView>(this, &PauseView::OnShowView));
}

void PauseView::OnShowView(const ShowView& message) {
    // The message names a view by its pointer type, so the comparison needs PauseView* and not
    // PauseView.
    if (message.Type != typeid(PauseView*)) return;
    const auto* data = dynamic_cast<const PauseViewData*>(message.Data);
    // A request with missing data, or data of another type, is ignored, and the pause does not
    // open.
    if (!data) return;
    SetData(*data);
    Show(message.OnCloseCallBack);
}

void PauseView::AskToExit() {
    PromptPopupViewData prompt;
    prompt.Title = ExitTitle;
    prompt.Body = ExitBody;
    // Nothing closes until the player agrees. Then the pause is hidden first, and the menu scene
    // is requested after that.
    prompt.YesCallback = [this] {
        Hide();
        _gameMessenger->RaiseEvent(ShowMenuSceneRequest());
    };
    _viewService->ShowView<PromptPopupView>(std::move(prompt));
}

std::string PauseView::MissionTitle(const std::string& sceneName) {
    const std::vector<std::string> parts = Split(sceneName, '_');
    // The land is the second part and the number the third, so both indexes need at least three
    // parts. Further parts are ignored.
    if (parts.size() < 3) return {};
    return fmt::format("Mission {}. <color={}>{}", parts[2], GameConstants::YellowColor, parts[1]);
}

void PauseView::Show(std::function<void()> onCloseCallback) {
    if (_container) _container->SetActive(true);
    PlayShow({});
    _onClose = std::move(onCloseCallback);
    // Rows from an earlier showing go back first, or the loot would be listed twice.
    _rewardViews.ReturnAll();
    if (_data.MissionsSettings && _missionNameText) {
        // A scene name that gives no title leaves the label's present text alone.
        if (std::string title = MissionTitle(_data.MissionsSettings->SceneName); !title.empty()) {
            _missionNameText->SetText(std::move(title));
        }
    }
    for (const ItemRewardData& loot : _data.CurrentLoot) _rewardViews.Add(*_viewService, loot, _currentLootContainer);
}

void PauseView::Hide() {
    PlayHide([this] {
        // The callback is taken out of the field before it is called, so a second hide finds it
        // empty and does not call it again.
        if (auto onClose = std::exchange(_onClose, {})) onClose();
        if (_container) _container->SetActive(false);
    });
}

// The revive offer

void ReviveView::OnCreate() {
    UiAnimatedPooledViewBase::OnCreate();
    // The scene's copy waits out of sight, and out of reach of fingers.
    SetShown(false);
    if (MainContainer) MainContainer->SetAlpha(0);
}

void ReviveView::Construct(GameMessenger& gameMessenger, Services::GameConfigService& configService) {
    _configService = &configService;
    Own(gameMessenger.Subscribe<ShowView>([this](const ShowView& message) {
        if (message.Type == typeid(ReviveView*)) Show(message.OnCloseCallBack);
    }));
    // The video's outcome closes the offer, however long the video runs, also when it is asked for while the offer
    // is still rolling in and has not begun to count.
    Own(gameMessenger.Subscribe<AdsReviveRequest>([this] {
        // A request that arrives while the offer is hidden must not set the flag or touch the
        // countdown.
        if (!_shown) return;
        // Ending the sequence stops a countdown that already runs. The flag covers the other case,
        // where OnShowComplete() has yet to start one.
        _waitingForVideo = true;
        _counterSequence.End();
    }));
}

void ReviveView::SetShown(bool shown) {
    _shown = shown;
    if (!MainContainer) return;
    MainContainer->SetTakesTouches(shown);
    MainContainer->SetInteractable(shown);
}

void ReviveView::Show(std::function<void()> onCloseCallback) {
    const GeneralConfig& general = _configService->Config().GeneralConfig;
    if (_priceElement) _priceElement->Set(general.ReviveDefaultCurrency, general.ReviveDefaultCurrencyAmount);
    if (_counterFill) _counterFill->SetFillAmount(1);
    if (_counter) _counter->SetText(std::to_string(SecondsToClose));
    // A countdown left from an earlier showing would hide this one too soon. The flag is cleared
    // here as well, before PlayShow(), because OnShowComplete() reads it.
    _counterSequence.End();
    _waitingForVideo = false;
    SetShown(true);
    _onClose = std::move(onCloseCallback);
    PlayShow([this] { OnShowComplete(); });
}

void ReviveView::OnShowComplete() {
    if (_waitingForVideo) return;
    Tween countdown;
    for (int second = 0; second < SecondsToClose; ++second) {
        // Show() has already written 5, so the first step, after one second, writes 5 - 1 - 0 = 4,
        // and the fifth writes 0.
        countdown.Wait(OneSecondTime).Call([this, left = SecondsToClose - 1 - second] {
            if (_counter) _counter->SetText(std::to_string(left));
        });
    }
    if (_counterFill) {
        // Placed at time 0 to run beside the steps instead of after them, so the fill empties over
        // the same five seconds.
        countdown.At(0, GlideTo(*_counterFill, &Image::FillAmount, &Image::SetFillAmount, 0.0f,
                                SecondsToClose * OneSecondTime, Ease::Linear));
    }
    countdown.Call([this] { Hide(); });
    // Real time is used, so the offer still runs out while game time stands still.
    _counterSequence = countdown.Unscaled().Play(*this);
}

void ReviveView::Hide() {
    // An offer answered early must not count down to a second hide.
    _counterSequence.End();
    // Lets the countdown, a button and a video outcome all call Hide() while only the first has an
    // effect, so the close callback runs once for each showing.
    if (!_shown) return;
    // Touches are refused from here on, while the hide animation still plays.
    SetShown(false);
    PlayHide([this] {
        if (MainContainer) MainContainer->SetAlpha(0);
        if (auto onClose = std::exchange(_onClose, {})) onClose();
        ReturnToPool();
    });
}

// The heal offer

void AdsPromoView::OnCreate() {
    ClosingViewBase::OnCreate();
    if (_addButton) Own(_addButton->Clicked().Subscribe([this] { HandleAdsViewRequest(); }));
}

void AdsPromoView::Show(std::function<void()> onCloseCallback) {
    // The share becomes a whole percentage with its fraction cut off: 0.25 is shown as 25.
    if (_body) _body->SetText(fmt::format(fmt::runtime(HealText), static_cast<int>(_data.HealNormalizedValue * 100)));
    ClosingViewBase::Show(std::move(onCloseCallback));
    // Matched by the UnpauseRequest at the end of Hide(), so a way of closing that goes around
    // Hide() would leave the game paused.
    _gameMessenger->RaiseEvent(PauseRequest(0, 0));
}

void AdsPromoView::HandleAdsViewRequest() {
    // The video may end after the battle, and this view with it, has gone.
    const Handle<AdsPromoView> self(this);
    _gameMessenger->RaiseEvent(ShowAdsRequest(
        [self] {
            if (!self) return;
            if (self->_data.Success) self->_data.Success();
            self->Hide();
        },
        [self] {
            if (!self) return;
            if (self->_data.Failure) self->_data.Failure();
            self->Hide();
        },
        Settings::AdType::RewardVideo, "restoreHealth"));
}

void AdsPromoView::Hide() {
    PlayHide([this] {
        if (auto onClose = std::exchange(_onClose, {})) onClose();
        ReturnToPool();
        // Raised last, after the animation, so the battle does not move behind an offer that is
        // still closing.
        _gameMessenger->RaiseEvent(UnpauseRequest());
    });
}

// The way on

void ArrowDirectionHintView::OnCreate() {
    UiPooledViewBase::OnCreate();
    // The resting place is read once, before the arrow bobs. Reading it again in Show() could pick
    // up a point halfway through a bob.
    if (_image) _originalPosition = _image->Position();
}

// The close callback is not kept, so a caller must not wait for it.
void ArrowDirectionHintView::Show(std::function<void()>) {
    _arrowSequence.End();
    if (!_image) return;
    _image->SetPosition(_originalPosition);
    const Vec2 up = _originalPosition + Vec2(0, HintRise);
    // The tween holds a handle and not the bare pointer, so a step that comes after the image has
    // gone does nothing.
    const auto place = [image = Handle<Element>(_image)](Vec2 at) {
        if (image) image->SetPosition(at);
    };
    // Up quickly, down slowly, on unscaled time: the way on keeps bobbing while the game is paused.
    _arrowSequence = Glide(_originalPosition, up, HintTime, place, Ease::OutQuad)
                         .Then(Glide(up, _originalPosition, HintTime, place, Ease::InQuad))
                         .Loop()
                         .Unscaled()
                         .Play(*this);
}

void ArrowDirectionHintView::Hide() {
    _arrowSequence.End();
    ReturnToPool();
}

void ArrowDirectionHintView::OnDespawned() {
    // The loop has no end of its own, so it is also stopped here for a despawn that did not come
    // through Hide().
    _arrowSequence.End();
    UiPooledViewBase::OnDespawned();
}

}  // namespace Game::UI::Views
