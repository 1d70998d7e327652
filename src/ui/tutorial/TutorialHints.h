#pragma once

#include <functional>
#include <string>

#include "frame/GameConstants.h"
#include "frame/tutorial/TutorialTargets.h"
#include "frame/views/ViewContracts.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Label.h"
#include "ui/views/PooledViewBase.h"

namespace Platform {
class CanvasSystem;
struct WorldSettings;
}  // namespace Platform
namespace Game::Services {
class LocaleService;
}

// The pieces that the tutorial's overlay puts on the screen while a step explains something. Each is a pooled view
// that the overlay places in screen units and returns to its pool when the step moves on; all their motion runs on
// real time, since most steps stop the game's.
namespace Game::UI::Views {

/// An arrow that bobs over a rectangle's top edge.
class TutorialUiRectArrowView final : public UiPooledViewBase {
public:
    /// Raises the arrow by `offset`; `pointsUp` turns it over.
    void Set(float offset, bool pointsUp);
    void OnSpawned() override;
    void OnDespawned() override;

    FIELDS(TutorialUiRectArrowView, (UiPooledViewBase), _handler, _move);

private:
    void OnDestroy() override { _sequence.End(); }

    Element* _handler = nullptr;
    Element* _move = nullptr;
    Subscription _sequence;
};

/// A finger that taps towards a point from one of four corners.
class TutorialFingerArrowView final : public UiPooledViewBase {
public:
    void Set(TutorialUi::FingerSide side);
    void OnSpawned() override;
    void OnDespawned() override;

    FIELDS(TutorialFingerArrowView, (UiPooledViewBase), _handler, _move, _moveAnchor);

private:
    void OnCreate() override;
    void OnDestroy() override { _sequence.End(); }

    Element* _handler = nullptr;
    Element* _move = nullptr;
    Element* _moveAnchor = nullptr;
    Subscription _sequence;
    Vec2 _savedAnchored{0};
};

/// A hand that presses the joystick and pushes its knob up, over and over.
class TutorialJoystickAnimatedHintView final : public UiPooledViewBase {
public:
    void OnSpawned() override;
    void OnDespawned() override;

    FIELDS(TutorialJoystickAnimatedHintView, (UiPooledViewBase), _stick, _circle, _hand, _handTapAnchor, _handTopAnchor,
           _handBeginMoveAnchor);

private:
    void OnDestroy() override { _arrowSequence.End(); }

    Element* _stick = nullptr;
    Image* _circle = nullptr;
    Element* _hand = nullptr;
    Element* _handTapAnchor = nullptr;
    Element* _handTopAnchor = nullptr;
    Element* _handBeginMoveAnchor = nullptr;
    Subscription _arrowSequence;
};

/// The way on: an arrow that bobs at the top of the screen, with a caption under it.
class TutorialArrowDirectionHintView final : public UiPooledViewBase {
public:
    void Construct(const Services::LocaleService& localeService);
    /// No caption for an empty key.
    void ShowText(const std::string& text);
    void OnSpawned() override;
    void OnDespawned() override;

    FIELDS(TutorialArrowDirectionHintView, (UiPooledViewBase), _image, _text);

private:
    void OnCreate() override;
    void OnDestroy() override { _arrowSequence.End(); }

    Element* _image = nullptr;
    Label* _text = nullptr;
    Subscription _arrowSequence;
    const Services::LocaleService* _localeService = nullptr;
    Vec2 _originalPosition{0};
};

struct TutorialTextHintViewData : IViewData {
    std::string Body;  ///< A text key.
    bool UseArrow = false;
    ::Platform::Rect Rect;
    TutorialUi::ElementAlign Align = TutorialUi::ElementAlign::Top;
};

/// A box of text beside a rectangle, touching the middle of the chosen side, with or without an arrow; kept on the
/// screen sideways.
class TutorialTextHintView final : public UiAnimatedPooledViewBase,
                                   public IView,
                                   public IViewParameters<TutorialTextHintViewData> {
public:
    void Construct(const Services::LocaleService& localeService, CanvasSystem& canvas, const WorldSettings& settings);
    std::string Holder() const override { return std::string(GameConstants::TutorialViewHolder); }
    void SetData(TutorialTextHintViewData data) override { _data = std::move(data); }
    const TutorialTextHintViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;
    /// No arrow shows, and the box is back in the middle.
    void Reset();

    FIELDS(TutorialTextHintView, (UiAnimatedPooledViewBase), _body, _bodyContainer, _panel, _arrowTop, _arrowBottom,
           _arrowLeft, _arrowRight, _arrowPointerTop, _arrowPointerBottom, _arrowPointerLeft, _arrowPointerRight,
           _topPointer, _bottomPointer, _leftPointer, _rightPointer);

private:
    Label* _body = nullptr;
    Element* _bodyContainer = nullptr;
    Element* _panel = nullptr;
    Element *_arrowTop = nullptr, *_arrowBottom = nullptr, *_arrowLeft = nullptr, *_arrowRight = nullptr;
    Element *_arrowPointerTop = nullptr, *_arrowPointerBottom = nullptr, *_arrowPointerLeft = nullptr,
            *_arrowPointerRight = nullptr;
    Element *_topPointer = nullptr, *_bottomPointer = nullptr, *_leftPointer = nullptr, *_rightPointer = nullptr;
    std::function<void()> _onClose;
    const Services::LocaleService* _localeService = nullptr;
    CanvasSystem* _canvas = nullptr;
    float _screenWidth = GameConstants::ReferenceScreenWidth;
    TutorialTextHintViewData _data;
};

struct TutorialTalkingHeadViewData : IViewData {
    TutorialUi::ElementAlign Align = TutorialUi::ElementAlign::Top;
    ::Platform::Rect Rect;
};

/// The officer's head beside a rectangle, with a trail of dots towards it.
class TutorialTalkingHeadView final : public UiAnimatedPooledViewBase,
                                      public IView,
                                      public IViewParameters<TutorialTalkingHeadViewData> {
public:
    void Construct(CanvasSystem& canvas, const WorldSettings& settings);
    std::string Holder() const override { return std::string(GameConstants::TutorialViewHolder); }
    void SetData(TutorialTalkingHeadViewData data) override { _data = std::move(data); }
    const TutorialTalkingHeadViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;

    FIELDS(TutorialTalkingHeadView, (UiAnimatedPooledViewBase), _panel, _leftDotsContainer, _rightDotsContainer,
           _topDotsContainer, _bottomDotsContainer, _bottomPointer, _leftPointer, _rightPointer, _topPointer);

private:
    Element* _panel = nullptr;
    Element *_leftDotsContainer = nullptr, *_rightDotsContainer = nullptr, *_topDotsContainer = nullptr,
            *_bottomDotsContainer = nullptr;
    Element *_bottomPointer = nullptr, *_leftPointer = nullptr, *_rightPointer = nullptr, *_topPointer = nullptr;
    std::function<void()> _onClose;
    CanvasSystem* _canvas = nullptr;
    Vec2 _screenSize{GameConstants::ReferenceScreenWidth, GameConstants::ReferenceScreenHeight};
    TutorialTalkingHeadViewData _data;
};

struct TutorialCircleViewData : IViewData {
    ::Platform::Rect Rect;
};

/// A ring that turns slowly round a rectangle.
class TutorialCircleView final : public UiPooledViewBase, public IView, public IViewParameters<TutorialCircleViewData> {
public:
    void Construct(const GameConstants& gameConstants, CanvasSystem& canvas, const WorldSettings& settings);
    std::string Holder() const override { return std::string(GameConstants::TutorialViewHolder); }
    void SetData(TutorialCircleViewData data) override { _data = std::move(data); }
    const TutorialCircleViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;

    FIELDS(TutorialCircleView, (UiPooledViewBase), _circle, _container, _imageHolder, _targetScale);

private:
    /// The most of the screen's width that the ring spans.
    static constexpr float MaxWidthShare = 0.9f;

    void OnDestroy() override { _sequence.End(); }

    Element* _circle = nullptr;
    Element* _container = nullptr;
    Element* _imageHolder = nullptr;
    std::function<void()> _onClose;
    Subscription _sequence;
    Vec3 _targetScale{1.55f};
    const GameConstants* _gameConstants = nullptr;
    CanvasSystem* _canvas = nullptr;
    float _screenWidth = GameConstants::ReferenceScreenWidth;
    TutorialCircleViewData _data;
};

struct TutorialTapToContinueViewData : IViewData {
    bool UseText = false;
    bool UseFade = false;
};

/// "Tap to continue", pulsing after a moment, over a darkened screen when asked.
class TutorialTapToContinueView final : public UiAnimatedPooledViewBase,
                                        public IView,
                                        public IViewParameters<TutorialTapToContinueViewData> {
public:
    std::string Holder() const override { return std::string(GameConstants::TutorialViewHolder); }
    void SetData(TutorialTapToContinueViewData data) override { _data = std::move(data); }
    const TutorialTapToContinueViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;

    FIELDS(TutorialTapToContinueView, (UiAnimatedPooledViewBase), _textGroup, _fade);

private:
    void OnDestroy() override;

    Group* _textGroup = nullptr;
    Image* _fade = nullptr;
    std::function<void()> _onClose;
    Subscription _sequence;
    Subscription _delay;
    TutorialTapToContinueViewData _data;
};

struct TutorialBigSpeechViewData : IViewData {
    std::string Title;  ///< Text keys.
    std::string Body;
};

/// The officer speaking at length: a bubble that swings upright beside his portrait.
class TutorialBigSpeechView final : public UiPooledViewBase,
                                    public IView,
                                    public IViewParameters<TutorialBigSpeechViewData> {
public:
    void Construct(const Services::LocaleService& localeService);
    std::string Holder() const override { return std::string(GameConstants::TutorialViewHolder); }
    void SetData(TutorialBigSpeechViewData data) override { _data = std::move(data); }
    const TutorialBigSpeechViewData& Data() const override { return _data; }
    void Show(std::function<void()> onCloseCallback) override;
    void Hide() override;
    void Reset();

    FIELDS(TutorialBigSpeechView, (UiPooledViewBase), _mainCanvasGroup, _body, _title, _icon, _bubble, _bubbleGroup);

private:
    void OnDestroy() override { _sequence.End(); }

    Group* _mainCanvasGroup = nullptr;
    Label* _body = nullptr;
    Label* _title = nullptr;
    Image* _icon = nullptr;
    Element* _bubble = nullptr;
    Group* _bubbleGroup = nullptr;
    Subscription _sequence;
    std::function<void()> _onClose;
    const Services::LocaleService* _localeService = nullptr;
    TutorialBigSpeechViewData _data;
};

}  // namespace Game::UI::Views
