#pragma once

#include <memory>
#include <vector>

#include "frame/messages/GameMessages.h"
#include "frame/tutorial/TutorialTargets.h"
#include "platform/canvas/Graphic.h"
#include "platform/scene/Component.h"
#include "ui/tutorial/ScreenResolvers.h"

namespace Platform {
class Input;
class Picture;
}  // namespace Platform
namespace Game::Services {
class GameStateService;
class ITutorialProgress;
class ViewService;
}  // namespace Game::Services
namespace Game::Settings {
struct DebugSettings;
}
namespace Game::UI::Views {
class PooledViewBase;
}

namespace Game::UI {

/// Darkens the screen but for holes over what the player must see or touch. The mask is a picture of the screen,
/// `downScale` screen units a texel: black takes touches, the holes let them through to what lies below. Without
/// holes it is a plain dark block, which takes no touches.
class FadeController {
public:
    FadeController(Image& blockedFadeViewImage, Image& blockedFadeFullViewImage, Group& blockedFadeViewCanvasGroup,
                   int defaultDownScale, Vec2 screenSize, Component& owner);

    void ShowBlock(const TutorialFadeRequest& request);
    void ShowBlock(const std::vector<Scenarios::HighLightTarget>& targetInfos, bool instant, bool useDirectTexture,
                   int downScale, bool transparent);
    void HideBlock(bool instant);
    void Clear();

    Vec2 TextureSize() const { return {_w, _h}; }

private:
    void InitTexture();
    std::vector<TutorialUi::TutorialFadeTargetInfo> InitTargetInfo(
        const std::vector<Scenarios::HighLightTarget>& targetInfos) const;
    bool FillTexture(const std::vector<Scenarios::HighLightTarget>& targetInfos, int downScale);
    void ApplyTextureToImage(bool useDirectTexture);
    void SetFlags(bool useSimpleBlock, bool useDirectTexture);

    Image& _blockedFadeViewImage;
    Image& _blockedFadeFullViewImage;
    Group& _blockedFadeViewCanvasGroup;
    int _defaultDownScale;
    int _currentDownScale = 0;
    int _h = 0, _w = 0;
    Vec2 _screenSize;
    std::shared_ptr<Picture> _texture;
    Subscription _sequence;
    Component& _owner;
};

}  // namespace Game::UI

namespace Game::UI::TutorialUi {

/// The hint views on screen, at most one of each kind, under the overlay's layer.
class TutorialViewElementsController {
public:
    TutorialViewElementsController(ViewService& viewService, Object& elementsParent)
        : _viewService(viewService), _elementsParent(elementsParent) {}

    void ShowRectArrow(const Rect& targetHintRect);
    void ShowRectFinger(const Rect& targetHintRect, FingerSide side);
    void ShowDirectionArrow(const std::string& requestText);
    void ShowJoystickAnimation(const Rect& requestScreenRect);
    void ShowTextHint(const TutorialShowTextHintOnRectRequest& request);
    void ShowTalkingHead(const TutorialShowTalkingHeadRequest& request);
    void ShowCircle(const Rect& requestRect);
    void ShowTapToContinueCircle(bool useFade, bool useText);
    void ShowBigTextHint(const std::string& title, const std::string& body);
    /// Returns every shown view of that kind to its pool.
    template <class T>
    void TryRemoveElement();
    void HideAll();

private:
    /// Under the layer, by its pivot on a screen point, and listed.
    void Place(Views::PooledViewBase& view, std::optional<Vec2> screenPoint);
    template <class T, class TData>
    T* ShowWithData(TData data);

    ViewService& _viewService;
    Object& _elementsParent;
    std::vector<Handle<Views::PooledViewBase>> _pooledViews;
};

/// The tutorial's overlay: it carries out the steps' requests to darken the screen and show hints, and reports every
/// tap anywhere, whatever it lands on.
class TutorialView final : public Component {
public:
    using ElementAlign = TutorialUi::ElementAlign;

    void Construct(ViewService& viewService, GameMessenger& gameMessenger, Input& input, const WorldSettings& settings);

    FadeController* Fade() const { return _fadeController.get(); }
    TutorialViewElementsController* Elements() const { return _elementsController.get(); }

    FIELDS(TutorialView, (Component), _downScale, _blockedFadeViewCanvasGroup, _blockedFadeViewImage,
           _blockedFadeFullViewImage, _elementsParent);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    int _downScale = 1;
    Group* _blockedFadeViewCanvasGroup = nullptr;
    Image* _blockedFadeViewImage = nullptr;
    Image* _blockedFadeFullViewImage = nullptr;
    Object* _elementsParent = nullptr;
    std::unique_ptr<TutorialViewElementsController> _elementsController;
    std::unique_ptr<FadeController> _fadeController;
    ViewService* _viewService = nullptr;
    GameMessenger* _gameMessenger = nullptr;
    Input* _input = nullptr;
    Vec2 _screenSize{0};
    Subscriptions _subscriptions;
};

/// Lets a step lift an interface element onto the tutorial's layer, above the mask, and put it back.
class TutorialUiElementMover final : public Component, public IUIElementMove {
public:
    void Move(Object& newParent) override;
    void RestoreState() override;
    void SaveState();

    FIELDS(TutorialUiElementMover, (Component));

private:
    void OnCreate() override;
    void OnDisable() override { _moved = false; }

    Vec2 _originalAnchoredPosition{0};
    Vec3 _originalPosition{0};
    Vec3 _originalLocalScale{1};
    Element* _transform = nullptr;
    bool _moved = false;
    Handle<Object> _originalParent;
};

/// Pulses an element's scale while a step asks for it.
class TutorialTransformBouncer final : public Component {
public:
    void Construct(GameMessenger& gameMessenger);

    FIELDS(TutorialTransformBouncer, (Component), _id, _target, _targetBounceScale);

private:
    void OnCreate() override;
    void OnStart(const TutorialStartBounceRequest& request);
    void OnStop(const TutorialStopBounceRequest& request);
    void Stop();

    std::string _id;
    Object* _target = nullptr;
    Vec3 _targetBounceScale{1.15f};
    Subscription _sequence;
    Vec3 _originalScale{1};
    Subscriptions _subscriptions;
};

/// Keeps its target hidden until a stage of the tutorial is passed, or, when asked, while that stage runs.
class TutorialPassedEnabler final : public Component {
public:
    void Construct(GameStateService& gameStateService, const ITutorialProgress* tutorialService,
                   const DebugSettings* debugSettings);
    bool IsEnabled() const;

    FIELDS(TutorialPassedEnabler, (Component), _becomeEnabledOnTutorialPassed, _enableOnTutorialStartToo, _target);

private:
    void OnEnable() override { Evaluate(); }
    void Evaluate();

    std::string _becomeEnabledOnTutorialPassed;
    bool _enableOnTutorialStartToo = false;
    Object* _target = nullptr;
    const DebugSettings* _debugSettings = nullptr;
    const ITutorialProgress* _tutorialService = nullptr;
    std::string _running;
    Subscriptions _subscriptions;
};

}  // namespace Game::UI::TutorialUi
