/*
 * Holds the shared closing popup, the prompts and messages, the effect anchors and the sound
 * toggles. A popup stores its close callback in Show and takes it out before calling it, so it
 * runs at most once for each show. Timed messages keep their animation in _showSequence, whose
 * last step sends the view away. The sound toggles are bound a frame after Construct and from then
 * on work both ways with the volumes.
 */
#include "ui/popups/Popups.h"

#include "frame/registries/SoundVolumeService.h"
#include "frame/views/UIFxService.h"
#include "platform/tween/Changes.h"

namespace Game::UI::Views {

namespace {

/// Fades a text in, keeps it, and fades it out.
Tween FlashText(Label& text, float in, float stay, float out) {
    // The steps hold the label by reference, so it must live as long as the tween; the callers
    // play it on the view that shows the label.
    return Tween()
        .Call([&text] { text.SetAlpha(0); })
        .Then(GlideTo(text, &Graphic::Alpha, &Graphic::SetAlpha, 1.0f, in))
        .Wait(stay)
        .Then(GlideTo(text, &Graphic::Alpha, &Graphic::SetAlpha, 0.0f, out));
}

}  // namespace

void ClosingViewBase::Show(std::function<void()> onCloseCallback) {
    PlayShow({});
    _onClose = std::move(onCloseCallback);
}

void ClosingViewBase::Hide() {
    PlayHide([this] {
        if (auto onClose = std::exchange(_onClose, {})) onClose();
        ReturnToPool();
    });
}

void PromptPopupView::OnCreate() {
    ClosingViewBase::OnCreate();
    if (_no) Own(_no->Clicked().Subscribe([this] { No(); }));
    if (_yes) Own(_yes->Clicked().Subscribe([this] { Yes(); }));
}

void PromptPopupView::Show(std::function<void()> onCloseCallback) {
    ClosingViewBase::Show(std::move(onCloseCallback));
    if (_title) _title->SetText(_data.Title);
    if (_body) _body->SetText(_data.Body);
}

void PromptPopupView::Yes() {
    // Copied before Hide, because a copy back in the pool may get new data for its next use. The
    // answer runs after Hide has been called, so it may open another popup.
    const auto yes = _data.YesCallback;
    Hide();
    if (yes) yes();
}

void PromptPopupView::No() {
    const auto no = _data.NoCallback;
    Hide();
    if (no) no();
}

void InfoPopupView::Show(std::function<void()> onCloseCallback) {
    _onClose = std::move(onCloseCallback);
    if (_title) _title->SetText(_data.Title);
    if (_body) {
        _body->SetText(_data.Body);
        // 0 keeps the template's alignment; other values are one above the enum's, so 1 becomes
        // TextAlign 0 and 3 becomes 2.
        if (_data.BodyAlign != 0) _body->SetAlign(static_cast<TextAlign>(_data.BodyAlign - 1));
    }
    // Scrolled to its top, once the body has been laid out and its height is known.
    _fitStream = AfterFrames(1, [this] {
        // Puts the content's top edge at 0 whatever its pivot: with a height of 400, a pivot of 1
        // gives y 0, 0.5 gives -200 and 0 gives -400. The x stays as it is.
        if (_content) _content->SetPosition({_content->Position().x, (_content->Pivot().y - 1) * _content->Size().y});
    });
}

void InfoPopupView::Hide() {
    if (auto onClose = std::exchange(_onClose, {})) onClose();
    // Closed within its first frame, the popup must not still scroll its content afterwards.
    _fitStream.End();
    ReturnToPool();
}

void TextMessageView::OnCreate() {
    UiPooledViewBase::OnCreate();
    if (_message) _message->SetAlpha(0);
}

void TextMessageView::Set(const std::string& message) {
    // A new message cuts off the one on show; otherwise the older sequence would return the view
    // to the pool too early.
    _showSequence.End();
    if (!_message) return;
    _message->SetText(message);
    _message->SetAlpha(0);
    _showSequence = FlashText(*_message, TimeShow, TimeStay, TimeHide).Call([this] { ReturnToPool(); }).Play(*this);
}

void FullScreenTextMessageView::OnCreate() {
    ClosingViewBase::OnCreate();
    if (_message) _message->SetAlpha(0);
}

void FullScreenTextMessageView::SetData(FullScreenTextMessageData data) {
    _data = std::move(data);
    // The text is set here, not in Show, so new data changes a notice already on screen without
    // restarting its timing.
    if (_message) _message->SetText(_data.Body);
}

void FullScreenTextMessageView::Show(std::function<void()> onCloseCallback) {
    _showSequence.End();
    ClosingViewBase::Show(std::move(onCloseCallback));
    if (!_message) return;
    _message->SetAlpha(0);
    // Ends with Hide and not directly with ReturnToPool, so that the close callback runs when the
    // time is up.
    _showSequence = FlashText(*_message, TimeShow, TimeStay, TimeHide).Call([this] { Hide(); }).Unscaled().Play(*this);
}

void FullScreenTextMessageView::Hide() {
    // Hidden from outside, the notice must not come back to hide itself again.
    _showSequence.End();
    ClosingViewBase::Hide();
}

void FxAnchor::Construct(Services::UIFxService& uiFxService) {
    // Kept even without automatic registration, since Register and Unregister need it later.
    _uiFxService = &uiFxService;
    if (!_autoRegister) return;
    for (const std::string& id : anchorsId) uiFxService.RegisterFxAnchor(id, GetObject());
}

// False before Construct has run, or when the service turns the anchor down.
bool FxAnchor::Register(const std::string& id) {
    return _uiFxService && _uiFxService->RegisterFxAnchor(id, GetObject());
}

void FxAnchor::Unregister(const std::string& id) {
    if (_uiFxService) _uiFxService->UnregisterFxAnchor(id);
}

}  // namespace Game::UI::Views

namespace Game::UI::Forms {

void ToggleController::SetLabel(const std::string& text) {
    if (_label) _label->SetText(text);
}

// The second argument is ignored; it changes nothing whether true or false is passed.
void ToggleController::SetValue(bool isOn, bool) {
    if (_toggle) _toggle->SetOn(isOn);
}

void SoundSettingsController::Construct(Services::SoundVolumeService& soundVolumeService) {
    _soundVolumeService = &soundVolumeService;
    // The volumes are read in the first frame; everything here ends with the screen.
    Own(AfterFrames(1, [this] { Bind(); }));
}

void SoundSettingsController::Bind() {
    Services::SoundVolumeService& volumes = *_soundVolumeService;
    Follow(_sfxToggle, volumes.SfxVolume(), "Sound", &Services::SoundVolumeService::SetSfxVolume);
    Follow(_musicToggle, volumes.MusicVolume(), "Music", &Services::SoundVolumeService::SetMusicVolume);
    Follow(_ambienceToggle, volumes.AmbienceVolume(), "Ambient", &Services::SoundVolumeService::SetAmbienceVolume);
}

// Ties a toggle and a volume together in both directions; a missing toggle leaves its volume
// untouched.
void SoundSettingsController::Follow(ToggleController* toggle, const Property<float>& volume, const char* label,
                                     void (Services::SoundVolumeService::*set)(float)) {
    if (!toggle) return;
    // A volume must be above one half to show as on: 0.7 does, 0.5 does not.
    Own(volume.Subscribe([toggle](float value) { toggle->SetValue(value > 0.5f, true); }));
    toggle->SetLabel(label);
    Services::SoundVolumeService* volumes = _soundVolumeService;
    // Writes only full or silent, so a volume of 0.7 switched off and on again comes back as 1.
    Own(toggle->IsOn().Subscribe([volumes, set](bool on) { (volumes->*set)(on ? 1.0f : 0.0f); }));
}

}  // namespace Game::UI::Forms
