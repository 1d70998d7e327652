/*
 * Turns tutorial messages into a touch-blocking mask with holes and into hint views taken from the
 * pool. TutorialView subscribes in Construct, builds its two controllers in OnCreate and passes
 * requests on to them: FadeController paints and fades the mask, TutorialViewElementsController
 * fetches, places and takes back the hints. Beside the overlay stand three independent components:
 * one moves an element to another parent and back, one bounces an object on request, and one
 * switches an object by tutorial progress.
 */
#include "ui/tutorial/TutorialOverlay.h"

#include "frame/state/GameStateService.h"
#include "frame/tutorial/ITutorialProgress.h"
#include "frame/views/ViewService.h"
#include "meta/config/DebugSettings.h"
#include "platform/input/Input.h"
#include "platform/render/Picture.h"
#include "platform/tween/Changes.h"
#include "ui/tutorial/TutorialHints.h"

namespace Game::UI {

// Keeps references to the images, the group and the owner, so these must outlive the controller.
// The default downscale is held at 1 or more because InitTexture divides by it.
FadeController::FadeController(Image& blockedFadeViewImage, Image& blockedFadeFullViewImage,
                               Group& blockedFadeViewCanvasGroup, int defaultDownScale, Vec2 screenSize,
                               Component& owner)
    : _blockedFadeViewImage(blockedFadeViewImage),
      _blockedFadeFullViewImage(blockedFadeFullViewImage),
      _blockedFadeViewCanvasGroup(blockedFadeViewCanvasGroup),
      _defaultDownScale(std::max(defaultDownScale, 1)),
      _screenSize(screenSize),
      _owner(owner) {
    // The mask takes a touch only where it is black; the holes let touches through.
    _blockedFadeViewImage.SetHitAlpha(1);
}

void FadeController::ShowBlock(const TutorialFadeRequest& request) {
    ShowBlock(request.TargetInfos, request.Instant, request.UseDirectTexture, request.DownScale, request.Transparent);
}

// With useDirectTexture the mask is there to be looked at only: its image takes no touches and the
// group is not interactable.
void FadeController::SetFlags(bool useSimpleBlock, bool useDirectTexture) {
    _blockedFadeViewImage.SetTakesTouches(!useDirectTexture);
    _blockedFadeViewCanvasGroup.SetInteractable(!useDirectTexture);
    _blockedFadeFullViewImage.SetTakesTouches(!useSimpleBlock);
}

// No targets means a plain cover without holes, for which no texture is painted. Otherwise the
// mask is painted first and the two images are switched only if at least one target was found.
void FadeController::ShowBlock(const std::vector<Scenarios::HighLightTarget>& targetInfos, bool instant,
                               bool useDirectTexture, int downScale, bool transparent) {
    // A fade still running would go on writing the group's alpha against the one set below.
    _sequence.End();
    const bool useSimpleBlock = targetInfos.empty();
    // A mask whose targets are all missing changes nothing.
    if (!useSimpleBlock && !FillTexture(targetInfos, downScale)) return;
    _blockedFadeViewImage.GetObject().SetActive(!useSimpleBlock);
    _blockedFadeFullViewImage.GetObject().SetActive(useSimpleBlock);
    // Transparent changes only the alpha the block ends at; the touch flags are set as for a
    // visible one.
    const float endAlpha = transparent ? 0 : 1;
    if (instant) {
        if (!useSimpleBlock) ApplyTextureToImage(useDirectTexture);
        SetFlags(useSimpleBlock, useDirectTexture);
        _blockedFadeViewCanvasGroup.SetAlpha(endAlpha);
        return;
    }
    // The flags, the zero alpha and the picture are set in the tween's first step, then the group
    // fades for 0.3 s of real time. The booleans are captured by value since that step can run
    // after this method has returned.
    _sequence = Tween()
                    .Call([this, useSimpleBlock, useDirectTexture] {
                        SetFlags(useSimpleBlock, useDirectTexture);
                        _blockedFadeViewCanvasGroup.SetAlpha(0);
                        if (!useSimpleBlock) ApplyTextureToImage(useDirectTexture);
                    })
                    .Then(GlideTo(_blockedFadeViewCanvasGroup, &Group::Alpha, &Group::SetAlpha, endAlpha, 0.3f))
                    .Unscaled()
                    .Play(_owner);
}

// Hides by alpha and touch flags and leaves the image objects active; ShowBlock chooses between
// them next time.
void FadeController::HideBlock(bool instant) {
    _sequence.End();
    if (instant) {
        _blockedFadeViewImage.SetTakesTouches(false);
        _blockedFadeFullViewImage.SetTakesTouches(false);
        _blockedFadeViewCanvasGroup.SetAlpha(0);
        _blockedFadeViewCanvasGroup.SetInteractable(false);
        return;
    }
    _sequence = Tween()
                    .Call([this] {
                        // The mask gives up input at the start of the fade, not at its end, so the
                        // player need not wait for the 0.3 s to pass.
                        _blockedFadeViewCanvasGroup.SetInteractable(false);
                        _blockedFadeViewImage.SetTakesTouches(false);
                    })
                    .Then(GlideTo(_blockedFadeViewCanvasGroup, &Group::Alpha, &Group::SetAlpha, 0.0f, 0.3f))
                    .Unscaled()
                    .Play(_owner);
}

// Meant for the overlay's end: besides hiding the mask at once it takes the picture off the image.
// The texture itself is kept in _texture.
void FadeController::Clear() {
    _sequence.End();
    _blockedFadeViewImage.SetPicture(nullptr);
    _blockedFadeViewCanvasGroup.SetAlpha(0);
    _blockedFadeViewCanvasGroup.SetInteractable(false);
    _blockedFadeViewImage.SetTakesTouches(false);
}

// Reads _currentDownScale, which FillTexture must have set. The division drops the remainder: 1080
// by 1920 gives 270 by 480 at a downscale of 4, and a width of 154 at 7.
void FadeController::InitTexture() {
    _w = static_cast<int>(_screenSize.x) / _currentDownScale;
    _h = static_cast<int>(_screenSize.y) / _currentDownScale;
    _texture = std::make_shared<Picture>(glm::ivec2(_w, _h));
}

// Turns the shape into two flags, circle and ellipse; for another shape both are false. The order
// of the targets is kept, and none is left out here even if it cannot be found.
std::vector<TutorialUi::TutorialFadeTargetInfo> FadeController::InitTargetInfo(
    const std::vector<Scenarios::HighLightTarget>& targetInfos) const {
    std::vector<TutorialUi::TutorialFadeTargetInfo> infos;
    infos.reserve(targetInfos.size());
    for (const Scenarios::HighLightTarget& target : targetInfos) {
        infos.emplace_back(target.TargetResolver, target.Shape == Scenarios::HighlightShape::Circle,
                           target.Shape == Scenarios::HighlightShape::Ellipse, target.Scale);
    }
    return infos;
}

// Paints the mask and tells whether there was anything to show. It returns before touching a texel
// when no target was found. A downscale of 0 or less stands for the default.
bool FadeController::FillTexture(const std::vector<Scenarios::HighLightTarget>& targetInfos, int downScale) {
    if (downScale <= 0) downScale = _defaultDownScale;
    // The texture is made anew only when its size changes; otherwise the same one is painted over,
    // which is why the loop below writes holes and cover alike.
    if (downScale != _currentDownScale || !_texture) {
        _currentDownScale = downScale;
        InitTexture();
    }
    std::vector<TutorialUi::TutorialFadeTargetInfo> infos = InitTargetInfo(targetInfos);
    bool anyFound = false;
    for (TutorialUi::TutorialFadeTargetInfo& info : infos) {
        // The factor takes screen units to texels: at a downscale of 4 a point at x = 540 falls on
        // texel 135.
        info.Init(1.0f / static_cast<float>(downScale));
        anyFound |= !info.IsZero;
    }
    if (!anyFound) return false;
    // Missing targets are dropped before the painting, so that they cost no test per texel and can
    // open no hole.
    std::erase_if(infos, [](const TutorialUi::TutorialFadeTargetInfo& info) { return info.IsZero; });
    Bitmap& texels = _texture->Edit();
    // The work grows with the texture's size times the number of targets: 270 by 480 is 129,600
    // texels, each tested until a target contains it. Overlapping holes simply merge. A smaller
    // downscale makes finer edges and a slower fill.
    for (int y = 0; y < _h; ++y) {
        for (int x = 0; x < _w; ++x) {
            const bool inHole =
                std::any_of(infos.begin(), infos.end(), [x, y](const auto& info) { return info.InBounds(x, y); });
            texels.At(x, y) = inHole ? Texel(0, 0, 0, 0) : Texel(0, 0, 0, 255);
        }
    }
    return true;
}

void FadeController::ApplyTextureToImage(bool) {
    _blockedFadeViewImage.SetPicture(_texture);
}

}  // namespace Game::UI

namespace Game::UI::TutorialUi {

using namespace Views;

// The parent is set before the point, because changing the parent afterwards could move the view
// again. Without a point the view is left where it lies. The list keeps a handle, not ownership,
// and is what TryRemoveElement and HideAll later work from.
void TutorialViewElementsController::Place(PooledViewBase& view, std::optional<Vec2> screenPoint) {
    view.SetParent(&_elementsParent);
    if (screenPoint) {
        if (auto* element = view.GetObject().Find<Element>()) element->PlaceAt(*screenPoint);
    }
    _pooledViews.emplace_back(&view);
}

// Keeps at most one hint of a type in the list: callers run it before they fetch the next one.
// Handles whose view has been destroyed are swept out on the way.
template <class T>
void TutorialViewElementsController::TryRemoveElement() {
    std::erase_if(_pooledViews, [](Handle<PooledViewBase>& view) {
        if (!view) return true;
        if (!dynamic_cast<T*>(view.Get())) return false;
        // One that went back by another way, say when every view was hidden, is not returned twice.
        if (view->IsSpawned()) view->ReturnToPool();
        return true;
    });
}

// The old view goes back first, so the pool can hand the same one out again. No point is passed to
// Place: the views that sit on a target work out their position in their own Show, from the
// rectangle in the data.
template <class T, class TData>
T* TutorialViewElementsController::ShowWithData(TData data) {
    TryRemoveElement<T>();
    T* view = _viewService.ShowView<T>(std::move(data));
    if (view) Place(*view, std::nullopt);
    return view;
}

void TutorialViewElementsController::ShowRectArrow(const Rect& targetHintRect) {
    TryRemoveElement<TutorialUiRectArrowView>();
    auto* view = _viewService.GetPooledView<TutorialUiRectArrowView>();
    if (!view) return;
    Place(*view, targetHintRect.Center());
    // The view stands on the target's centre, and half the height lifts the arrow to the top edge:
    // 100 for a target 200 high.
    view->Set(targetHintRect.Height / 2, false);
}

void TutorialViewElementsController::ShowRectFinger(const Rect& targetHintRect, FingerSide side) {
    TryRemoveElement<TutorialFingerArrowView>();
    auto* view = _viewService.GetPooledView<TutorialFingerArrowView>();
    if (!view) return;
    Place(*view, targetHintRect.Center());
    // The side comes last, since spawning turns the finger back to its unturned pose.
    view->Set(side);
}

void TutorialViewElementsController::ShowDirectionArrow(const std::string& requestText) {
    TryRemoveElement<TutorialArrowDirectionHintView>();
    auto* view = _viewService.GetPooledView<TutorialArrowDirectionHintView>();
    if (!view) return;
    Place(*view, std::nullopt);
    // Set after the view has been fetched, because its spawn clears the caption. An empty text
    // leaves the arrow without one.
    view->ShowText(requestText);
}

void TutorialViewElementsController::ShowJoystickAnimation(const Rect& requestScreenRect) {
    TryRemoveElement<TutorialJoystickAnimatedHintView>();
    auto* view = _viewService.GetPooledView<TutorialJoystickAnimatedHintView>();
    // Nothing more to set: the view starts its own loop when it spawns, and its parts move by
    // positions within their parents.
    if (view) Place(*view, requestScreenRect.Center());
}

// Copies the request into the view's data, so the hint does not depend on the message after this
// call. The text is passed on as a key and translated by the view.
void TutorialViewElementsController::ShowTextHint(const TutorialShowTextHintOnRectRequest& request) {
    TutorialTextHintViewData data;
    data.Rect = request.ScreenRect;
    data.Body = request.Text;
    data.UseArrow = request.UseArrow;
    data.Align = request.ElementAlign;
    ShowWithData<TutorialTextHintView>(std::move(data));
}

void TutorialViewElementsController::ShowTalkingHead(const TutorialShowTalkingHeadRequest& request) {
    TutorialTalkingHeadViewData data;
    data.Rect = request.ScreenRect;
    data.Align = request.ElementAlign;
    ShowWithData<TutorialTalkingHeadView>(std::move(data));
}

void TutorialViewElementsController::ShowCircle(const Rect& requestRect) {
    TutorialCircleViewData data;
    data.Rect = requestRect;
    ShowWithData<TutorialCircleView>(std::move(data));
}

void TutorialViewElementsController::ShowTapToContinueCircle(bool useFade, bool useText) {
    TutorialTapToContinueViewData data;
    data.UseFade = useFade;
    data.UseText = useText;
    ShowWithData<TutorialTapToContinueView>(std::move(data));
}

void TutorialViewElementsController::ShowBigTextHint(const std::string& title, const std::string& body) {
    TutorialBigSpeechViewData data;
    data.Title = title;
    data.Body = body;
    ShowWithData<TutorialBigSpeechView>(std::move(data));
}

void TutorialViewElementsController::HideAll() {
    // The list is emptied before the first view is returned, so a call that comes back here during
    // the loop finds nothing to return twice. Views go straight to the pool, not through their
    // Hide.
    for (Handle<PooledViewBase>& view : std::exchange(_pooledViews, {})) {
        if (view && view->IsSpawned()) view->ReturnToPool();
    }
}

// Runs before OnCreate, which needs the view service and the screen size stored here. The
// subscriptions capture this and are dropped in OnDestroy.
void TutorialView::Construct(ViewService& viewService, GameMessenger& gameMessenger, Input& input,
                             const WorldSettings& settings) {
    _viewService = &viewService;
    _gameMessenger = &gameMessenger;
    _input = &input;
    _screenSize = settings.ScreenSize;
    // Requests before the overlay has started find no controllers and are dropped.
    const auto elements = [this](auto call) {
        // The request's type is left open, so one wrapper serves the different messages. The
        // controller is tested when a message arrives, not when the subscription is made, and the
        // call is copied in because it is used after Construct has ended.
        return [this, call](const auto& request) {
            if (_elementsController) call(*_elementsController, request);
        };
    };
    _subscriptions += gameMessenger.Subscribe<TutorialFadeRequest>([this](const TutorialFadeRequest& request) {
        if (_fadeController) _fadeController->ShowBlock(request);
    });
    _subscriptions +=
        gameMessenger.Subscribe<TutorialFadeClearRequest>([this](const TutorialFadeClearRequest& request) {
            if (_fadeController) _fadeController->HideBlock(request.Instant);
        });
    _subscriptions += gameMessenger.Subscribe<TutorialShowArrowOnRectRequest>(
        elements([](auto& controller, const TutorialShowArrowOnRectRequest& request) {
            controller.ShowRectArrow(request.ScreenRect);
        }));
    _subscriptions += gameMessenger.Subscribe<TutorialShowTextHintOnRectRequest>(elements(
        [](auto& controller, const TutorialShowTextHintOnRectRequest& request) { controller.ShowTextHint(request); }));
    _subscriptions += gameMessenger.Subscribe<TutorialShowFingerOnRectRequest>(
        elements([](auto& controller, const TutorialShowFingerOnRectRequest& request) {
            controller.ShowRectFinger(request.ScreenRect, request.Side);
        }));
    _subscriptions += gameMessenger.Subscribe<TutorialShowTalkingHeadRequest>(elements(
        [](auto& controller, const TutorialShowTalkingHeadRequest& request) { controller.ShowTalkingHead(request); }));
    _subscriptions += gameMessenger.Subscribe<TutorialShowJoystickAnimationRequest>(
        elements([](auto& controller, const TutorialShowJoystickAnimationRequest& request) {
            controller.ShowJoystickAnimation(request.ScreenRect);
        }));
    _subscriptions += gameMessenger.Subscribe<TutorialShowCircleAnimationRequest>(
        elements([](auto& controller, const TutorialShowCircleAnimationRequest& request) {
            controller.ShowCircle(request.Rect);
        }));
    _subscriptions += gameMessenger.Subscribe<TutorialShowTapToContinueRequest>(
        elements([](auto& controller, const TutorialShowTapToContinueRequest& request) {
            controller.ShowTapToContinueCircle(request.UseFade, request.UseText);
        }));
    _subscriptions += gameMessenger.Subscribe<TutorialShowBigSpeechRequest>(
        elements([](auto& controller, const TutorialShowBigSpeechRequest& request) {
            controller.ShowBigTextHint(request.Title, request.Body);
        }));
    _subscriptions += gameMessenger.Subscribe<TutorialShowDirectionArrowRequest>(
        elements([](auto& controller, const TutorialShowDirectionArrowRequest& request) {
            controller.ShowDirectionArrow(request.Text);
        }));
    // Hides the mask without a fade, so mask and hints go in the same call.
    _subscriptions += gameMessenger.Subscribe<TutorialHideAll>([this] {
        if (_fadeController) _fadeController->HideBlock(true);
        if (_elementsController) _elementsController->HideAll();
    });
}

void TutorialView::OnCreate() {
    // On a missing part both controllers stay null, and the message handlers then do nothing.
    if (!_viewService || !_blockedFadeViewCanvasGroup || !_blockedFadeViewImage || !_blockedFadeFullViewImage) {
        Log::Error("The tutorial's overlay lacks its parts at {}", GetObject().Path());
        return;
    }
    _elementsController = std::make_unique<TutorialViewElementsController>(
        *_viewService, _elementsParent ? *_elementsParent : GetObject());
    _fadeController = std::make_unique<FadeController>(*_blockedFadeViewImage, *_blockedFadeFullViewImage,
                                                       *_blockedFadeViewCanvasGroup, _downScale, _screenSize, *this);
    // Starts hidden and without input, whatever state the group and the images were saved in.
    _fadeController->HideBlock(true);
}

// Ends the mask's tween and returns the hints while both controllers still exist, then drops the
// subscriptions, whose callbacks point at this object.
void TutorialView::OnDestroy() {
    if (_fadeController) _fadeController->Clear();
    if (_elementsController) _elementsController->HideAll();
    _subscriptions.Clear();
}

// Raises one event for each touch that began this frame, so two fingers put down together raise
// two. It reads the input directly and does not ask what the touch landed on.
void TutorialView::OnFrame() {
    if (!_input || !_gameMessenger) return;
    for (const Touch& touch : _input->Touches()) {
        if (touch.Began) _gameMessenger->RaiseEvent(TutorialTapAnyWhere{});
    }
}

void TutorialUiElementMover::OnCreate() {
    // May be null: the mover then works by world position and scale alone.
    _transform = GetObject().Find<Element>();
}

// Overwrites what was saved before. Moving a second time without RestoreState in between would
// therefore make the first new parent the original one.
void TutorialUiElementMover::SaveState() {
    Object& object = GetObject();
    _originalPosition = object.Position();
    if (_transform) _originalAnchoredPosition = _transform->Position();
    _originalLocalScale = object.LocalScale();
    // A handle, since the old parent may be destroyed while the element is away.
    _originalParent = Handle<Object>(object.Parent());
}

void TutorialUiElementMover::Move(Object& newParent) {
    SaveState();
    Object& object = GetObject();
    // Must be read before the parent changes, as it is the place on the screen that the element
    // has to keep.
    const Rect before = _transform ? _transform->ScreenRect() : Rect{};
    object.SetParent(&newParent, Keep::WorldPose);
    // Keeping the world pose may change the local scale to make up for the new parent's; the old
    // local scale is put back.
    object.SetLocalScale(_originalLocalScale);
    if (_transform) {
        // The element keeps its place on the screen under its new parent, in whose rectangle it is laid out at once:
        // the canvas would do so only at the next frame, and placing it in the old parent's would put it elsewhere.
        if (const auto* parent = newParent.Find<Element>()) _transform->Arrange(parent->LocalRect());
        _transform->SetPosition(_originalAnchoredPosition);
        // The pivot's point within the old rectangle: a corner at (100, 200), a size of (80, 40)
        // and a pivot of (0.5, 0.5) give (140, 220).
        _transform->PlaceAt(before.Min() + before.Size() * _transform->Pivot());
    }
    _moved = true;
}

// Does nothing unless Move came before, so it can be called freely. If the old parent is gone the
// element stays under the present one, but its saved position and scale are still applied.
void TutorialUiElementMover::RestoreState() {
    if (!_moved) return;
    Object& object = GetObject();
    if (_originalParent) object.SetParent(_originalParent.Get(), Keep::WorldPose);
    object.SetPosition(_originalPosition);
    // Written after the world position and so has the last word for an element: it returns to its
    // place in the parent, even if that parent has moved meanwhile.
    if (_transform) _transform->SetPosition(_originalAnchoredPosition);
    object.SetLocalScale(_originalLocalScale);
    _moved = false;
}

void TutorialTransformBouncer::Construct(GameMessenger& gameMessenger) {
    _subscriptions += gameMessenger.Subscribe<TutorialStartBounceRequest>(
        [this](const TutorialStartBounceRequest& request) { OnStart(request); });
    _subscriptions += gameMessenger.Subscribe<TutorialStopBounceRequest>(
        [this](const TutorialStopBounceRequest& request) { OnStop(request); });
}

void TutorialTransformBouncer::OnCreate() {
    if (!_target) _target = &GetObject();
    // Read once, before a bounce can change it; it is both the scale that Stop returns to and the
    // end of each bounce.
    _originalScale = _target->LocalScale();
}

void TutorialTransformBouncer::Stop() {
    // Ended before the scale is put back, or the tween could write over it.
    _sequence.End();
    if (_target) _target->SetLocalScale(_originalScale);
}

// Answers only to its own id, and an empty id starts nothing. Stop comes first, so a repeated
// request begins from the original scale and not from the middle of a bounce.
void TutorialTransformBouncer::OnStart(const TutorialStartBounceRequest& request) {
    if (request.Id.empty() || request.Id != _id || !_target) return;
    Stop();
    _sequence = ScaleTo(*_target, _targetBounceScale, 0.5f, Ease::InOutSine)
                    .Then(ScaleTo(*_target, _originalScale, 0.5f, Ease::InOutSine))
                    .Loop(request.Count < 0 ? Tween::Forever : std::max(request.Count, 1))
                    .Unscaled()
                    .Play(*this);
}

void TutorialTransformBouncer::OnStop(const TutorialStopBounceRequest& request) {
    // Here an empty id does match: it stops whichever bouncers are listening.
    if (request.Id.empty() || request.Id == _id) Stop();
}

// Both pointers may be null. The target is set at once, then again when a game has loaded and when
// the running tutorial changes. A tutorial's passing is not watched by itself; it shows at the
// next of these moments.
void TutorialPassedEnabler::Construct(GameStateService& gameStateService, const ITutorialProgress* tutorialService,
                                      const DebugSettings* debugSettings) {
    _debugSettings = debugSettings;
    _tutorialService = tutorialService;
    Evaluate();
    _subscriptions += gameStateService.OnGameLoaded().Subscribe([this](bool loaded) {
        if (loaded) Evaluate();
    });
    if (_tutorialService) {
        _subscriptions += _tutorialService->TutorialRunning().Subscribe([this](const std::string& running) {
            _running = running;
            Evaluate();
        });
    }
}

// The tests for an empty id and a missing service come first, both meaning enabled, so the service
// is not used when null. The debug setting that ignores tutorials enables the target too.
bool TutorialPassedEnabler::IsEnabled() const {
    return _becomeEnabledOnTutorialPassed.empty() || !_tutorialService ||
           _tutorialService->IsTutorialPassed(_becomeEnabledOnTutorialPassed) ||
           (_debugSettings && _debugSettings->IgnoreTutors);
}

void TutorialPassedEnabler::Evaluate() {
    if (!_target) return;
    // With _enableOnTutorialStartToo the target is also active while its own tutorial runs. If
    // that tutorial stops without being passed, the running id no longer matches and the target
    // goes off again.
    _target->SetActive(IsEnabled() ||
                       (_enableOnTutorialStartToo && !_running.empty() && _running == _becomeEnabledOnTutorialPassed));
}

}  // namespace Game::UI::TutorialUi
