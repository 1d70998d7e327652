#pragma once

#include "battle/rules/BattleViews.h"
#include "frame/messages/Messengers.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "ui/popups/Popups.h"
#include "ui/rewards/RewardViews.h"
#include "ui/widgets/Widgets.h"

namespace Game::GameMessages {
struct ShowView;
}

namespace Game::UI::Views {

/// The battle's pause: the mission's number and land, the loot so far, and a way out that asks first. It lives in
/// the battle scene and answers the view service's `ShowView` for its type; its rule pauses and resumes the game.
class PauseView final : public UiAnimatedViewBase, public IView, public IViewParameters<PauseViewData> {
public:
    void Construct(Services::ViewService& viewService, GameMessenger& gameMessenger);

    std::string Holder() const override { return std::string(GameConstants::PopupViewHolderBattle); }
    void SetData(PauseViewData data) override { _data = std::move(data); }
    const PauseViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;
    const std::vector<RewardView*>& Rows() const { return _rewardViews.All(); }
    /// "Mission 01. <color=#FFB803>Tutorial" for the scene "Level_Tutorial_01"; empty for a name of fewer parts.
    static std::string MissionTitle(const std::string& sceneName);

    FIELDS(PauseView, (UiAnimatedViewBase), _container, _currentLootContainer, _exit, _resume, _missionNameText);

private:
    void OnCreate() override;
    void OnShowView(const ShowView& message);
    void AskToExit();

    Object* _container = nullptr;
    Object* _currentLootContainer = nullptr;
    Button* _exit = nullptr;
    Button* _resume = nullptr;
    Label* _missionNameText = nullptr;
    RewardRows _rewardViews;
    std::function<void()> _onClose;
    Services::ViewService* _viewService = nullptr;
    GameMessenger* _gameMessenger = nullptr;
    PauseViewData _data;
};

/// The offer of a revive when the hero falls: its price, and five seconds of real time to take it, for currency or
/// for a video. It lives in the battle scene, starts hidden and takes no touches while hidden; its first hide calls
/// the close callback, which its rule reads as a refusal. A video asked for holds the countdown until its outcome
/// closes the offer.
class ReviveView final : public UiAnimatedPooledViewBase, public IView {
public:
    static constexpr int SecondsToClose = 5;
    static constexpr float OneSecondTime = 1.0f;

    void Construct(GameMessenger& gameMessenger, Services::GameConfigService& configService);

    std::string Holder() const override { return std::string(GameConstants::PopupViewHolder); }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;
    void OnShowComplete();
    bool IsShown() const { return _shown; }

    FIELDS(ReviveView, (UiAnimatedPooledViewBase), _counter, _counterFill, _priceElement);

private:
    void OnCreate() override;
    void SetShown(bool shown);

    Label* _counter = nullptr;
    Image* _counterFill = nullptr;
    CurrencyPriceElement* _priceElement = nullptr;
    Subscription _counterSequence;
    std::function<void()> _onClose;
    Services::GameConfigService* _configService = nullptr;
    bool _shown = false;
    bool _waitingForVideo = false;
};

/// The offer of a heal for a video, with the share of health it gives back. It pauses the game while open.
class AdsPromoView final : public ClosingViewBase, public IViewParameters<AdsPromoViewData> {
public:
    void Construct(GameMessenger& gameMessenger) { _gameMessenger = &gameMessenger; }

    void SetData(AdsPromoViewData data) override { _data = std::move(data); }
    const AdsPromoViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;
    /// The watch button: a video, then the heal or not, then the offer goes.
    void HandleAdsViewRequest();

    FIELDS(AdsPromoView, (ClosingViewBase), _addButton, _body);

private:
    void OnCreate() override;

    Button* _addButton = nullptr;
    Label* _body = nullptr;
    GameMessenger* _gameMessenger = nullptr;
    AdsPromoViewData _data;
};

/// An arrow that bobs over the way on, while a gate stands open.
class ArrowDirectionHintView final : public UiPooledViewBase, public IView {
public:
    std::string Holder() const override { return std::string(GameConstants::HudViewHolder); }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;
    void OnDespawned() override;

    FIELDS(ArrowDirectionHintView, (UiPooledViewBase), _image);

private:
    void OnCreate() override;

    Element* _image = nullptr;
    Vec2 _originalPosition{0};
    Subscription _arrowSequence;
};

}  // namespace Game::UI::Views
