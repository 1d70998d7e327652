#pragma once

#include <functional>
#include <string>

#include "frame/GameConstants.h"
#include "frame/messages/Messengers.h"
#include "meta/ads/AdsShowRule.h"
#include "meta/rules/RuleViews.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Label.h"
#include "ui/views/PooledViewBase.h"

namespace Game::Services {
class SoundVolumeService;
class UIFxService;
}  // namespace Game::Services

namespace Game::UI::Views {

struct PromptPopupViewData : IViewData {
    PromptPopupViewData() = default;
    PromptPopupViewData(std::string title, std::string body, std::function<void()> yesCallback,
                        std::function<void()> noCallback = {})
        : NoCallback(std::move(noCallback)),
          YesCallback(std::move(yesCallback)),
          Body(std::move(body)),
          Title(std::move(title)) {}

    std::function<void()> NoCallback;
    std::function<void()> YesCallback;
    std::string Body;
    std::string Title;
};

struct InfoPopupViewData : IViewData {
    InfoPopupViewData() = default;
    InfoPopupViewData(std::string title, std::string body, int align = 0)
        : Title(std::move(title)), Body(std::move(body)), BodyAlign(align) {}

    std::string Title;
    std::string Body;
    /// A `TextAlign` counted from 1; 0 keeps the template's.
    int BodyAlign = 0;
};

/// An animated pooled view that keeps its close callback and calls it once, at the end of its hide.
class ClosingViewBase : public UiAnimatedPooledViewBase, public IView {
public:
    std::string Holder() const override { return std::string(GameConstants::PopupViewHolder); }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;

    FIELDS(ClosingViewBase, (UiAnimatedPooledViewBase));

protected:
    std::function<void()> _onClose;
};

/// Asks a yes-or-no question; the answer's action runs at once, the close callback once the popup has gone.
class PromptPopupView final : public ClosingViewBase, public IViewParameters<PromptPopupViewData> {
public:
    void SetData(PromptPopupViewData data) override { _data = std::move(data); }
    const PromptPopupViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Yes();
    void No();

    FIELDS(PromptPopupView, (ClosingViewBase), _body, _title, _yes, _no);

private:
    void OnCreate() override;

    Label* _body = nullptr;
    Label* _title = nullptr;
    Button* _yes = nullptr;
    Button* _no = nullptr;
    PromptPopupViewData _data;
};

/// A title over a body that scrolls, without animation.
class InfoPopupView final : public UiPooledViewBase, public IView, public IViewParameters<InfoPopupViewData> {
public:
    std::string Holder() const override { return std::string(GameConstants::PopupViewHolder); }
    void SetData(InfoPopupViewData data) override { _data = std::move(data); }
    const InfoPopupViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;

    FIELDS(InfoPopupView, (UiPooledViewBase), _body, _content, _title);

private:
    Label* _body = nullptr;
    Element* _content = nullptr;
    Label* _title = nullptr;
    Subscription _fitStream;
    std::function<void()> _onClose;
    InfoPopupViewData _data;
};

/// A short message on top of a popup: it fades in, stays two seconds, fades out and goes back to its pool. Rules
/// that know it only by name show it with its data under the popup's holder; that comes to the same as `Set`.
class TextMessageView final : public UiPooledViewBase, public IView, public IViewParameters<TextMessageViewData> {
public:
    static constexpr float TimeShow = 0.2f, TimeStay = 2, TimeHide = 0.2f;

    /// Starts again from the beginning when called on a message still showing.
    void Set(const std::string& message);

    std::string Holder() const override { return {}; }
    void SetData(TextMessageViewData data) override { _data = std::move(data); }
    const TextMessageViewData& Data() const override { return _data; }
    void Show(std::function<void()>) override { Set(_data.Text); }
    void Hide() override {
        _showSequence.End();
        ReturnToPool();
    }

    FIELDS(TextMessageView, (UiPooledViewBase), _message);

private:
    void OnCreate() override;

    Label* _message = nullptr;
    Subscription _showSequence;
    TextMessageViewData _data;
};

/// A message over the whole screen that takes itself away, also while the game stands still.
class FullScreenTextMessageView final : public ClosingViewBase, public IViewParameters<FullScreenTextMessageData> {
public:
    static constexpr float TimeShow = 0.2f, TimeStay = 2, TimeHide = 0.2f;

    void SetData(FullScreenTextMessageData data) override;
    const FullScreenTextMessageData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;

    FIELDS(FullScreenTextMessageView, (ClosingViewBase), _message);

private:
    void OnCreate() override;

    Label* _message = nullptr;
    Subscription _showSequence;
    FullScreenTextMessageData _data;
};

/// The settings popup; its close button hides it.
class SettingsView final : public ClosingViewBase {
public:
    void Construct(GameMessenger& gameMessenger) { _gameMessenger = &gameMessenger; }
    std::string Holder() const override { return std::string(GameConstants::SettingsViewHolder); }

    FIELDS(SettingsView, (ClosingViewBase));

private:
    GameMessenger* _gameMessenger = nullptr;
};

/// Marks a point that interface effects fly to, under each of its ids.
class FxAnchor final : public Component {
public:
    void Construct(Services::UIFxService& uiFxService);
    bool Register(const std::string& id);
    void Unregister(const std::string& id);

    FIELDS(FxAnchor, (Component), anchorsId, _autoRegister);

private:
    std::vector<std::string> anchorsId;
    bool _autoRegister = true;
    Services::UIFxService* _uiFxService = nullptr;
};

}  // namespace Game::UI::Views

namespace Game::UI::Forms {

/// An on-off switch with a label.
class ToggleController final : public Component {
public:
    void SetLabel(const std::string& text);
    /// Shows the value at once, then sets it.
    void SetValue(bool isOn, bool instant);
    const Property<bool>& IsOn() const { return _toggle->IsOn(); }

    FIELDS(ToggleController, (Component), _toggle, _label);

private:
    Toggle* _toggle = nullptr;
    Label* _label = nullptr;
};

/// Ties the settings' three sound switches to the volumes.
class SoundSettingsController final : public Component {
public:
    void Construct(Services::SoundVolumeService& soundVolumeService);

    FIELDS(SoundSettingsController, (Component), _musicToggle, _sfxToggle, _ambienceToggle);

private:
    void Bind();
    void Follow(ToggleController* toggle, const Property<float>& volume, const char* label,
                void (Services::SoundVolumeService::*set)(float));

    ToggleController* _musicToggle = nullptr;
    ToggleController* _sfxToggle = nullptr;
    ToggleController* _ambienceToggle = nullptr;
    Services::SoundVolumeService* _soundVolumeService = nullptr;
};

}  // namespace Game::UI::Forms
