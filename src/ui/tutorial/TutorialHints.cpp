/*
 * Animates and places the arrows, boxes, ring and prompts that a tutorial step draws over the
 * game. The plain pieces undo what their last use left behind and start an endless tween in
 * OnSpawned, then end it in OnDespawned. The pieces with data expect SetData before Show, keep the
 * caller's callback in _onClose and run it from Hide before they go back to the pool. The two
 * boxes that sit beside a target share PlaceBeside, which lays the canvas out before it measures.
 * Running tweens are held in Subscription members, so that a new use or a destroy can end them.
 */
#include "ui/tutorial/TutorialHints.h"

#include "meta/config/LocaleService.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/scene/World.h"
#include "platform/tween/Changes.h"
#include "ui/tutorial/ScreenResolvers.h"

namespace Game::UI::Views {
namespace {

using TutorialUi::ElementAlign;

/// A change of an element's place in its parent, the anchored position.
Tween Slide(Element& element, Vec2 to, float seconds, Ease ease = DefaultEase) {
    return GlideTo(element, &Element::Position, &Element::SetPosition, to, seconds, ease);
}

Tween Fade(Group& group, float to, float seconds, Ease ease = DefaultEase) {
    return GlideTo(group, &Group::Alpha, &Group::SetAlpha, to, seconds, ease);
}

// Sets the absolute angle about z rather than adding to it, so repeated calls do not pile up. Null
// is accepted, which lets callers pass optional parts unchecked.
void SetRoll(Element* element, float degrees) {
    if (element) element->GetObject().SetLocalRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)));
}

// Null is accepted here too: the talking head passes a null trail of dots before it has tried its
// first side.
void SetActive(Element* element, bool active) {
    if (element) element->GetObject().SetActive(active);
}

/// Where an element's pivot lies on the screen.
Vec2 PivotOf(const Element& element) {
    return Vec2(element.GetObject().Position());
}

/// The middle of a rectangle's side, from its centre.
Vec2 SideOf(const Rect& rect, ElementAlign align) {
    // y grows upwards, so the top side lies at plus half the height. Whatever is not one of the
    // four sides gives the centre, which is what callers rely on when they pass Auto.
    switch (align) {
        case ElementAlign::Top: return {0, rect.Height / 2};
        case ElementAlign::Bottom: return {0, -rect.Height / 2};
        case ElementAlign::Right: return {rect.Width / 2, 0};
        case ElementAlign::Left: return {-rect.Width / 2, 0};
        default: return {0, 0};
    }
}

/// Puts the panel beside the rectangle so that the point touches the middle of the chosen side; without a point,
/// the panel's own pivot goes on the rectangle's centre.
void PlaceBeside(CanvasSystem* canvas, Element& panel, const Rect& rect, ElementAlign align, const Element* point) {
    // The pivots read below are right only once the layout is up to date, for instance after an
    // arrow has just been switched on.
    if (canvas) canvas->LayOut();
    const Vec2 offset = point ? PivotOf(*point) - PivotOf(panel) : Vec2(0);
    // The panel is moved by its pivot, so the pivot's distance to the point is taken off. With a
    // centre of (500, 800), a height of 200 and Top, the side's middle is (500, 900); a point 60
    // below the pivot gives an offset of (0, -60), and the pivot goes to (500, 960).
    panel.PlaceAt(rect.Center() + SideOf(rect, align) - offset);
}

}  // namespace

// Works on _handler while the bob drives _move, so the offset set here is not overwritten by the
// running tween.
void TutorialUiRectArrowView::Set(float offset, bool pointsUp) {
    if (!_handler) return;
    _handler->SetPosition({0, offset});
    SetRoll(_handler, pointsUp ? 180 : 0);
}

void TutorialUiRectArrowView::OnSpawned() {
    UiPooledViewBase::OnSpawned();
    if (!_move) return;
    // A reused view may have been stopped halfway through its bob; the slide is given only its
    // end, so the start has to be put back first.
    _move->SetPosition({0, 0});
    _sequence = Slide(*_move, {0, 50}, 0.4f).Loop(Tween::Forever, LoopKind::BackAndForth).Unscaled().Play(*this);
}

void TutorialUiRectArrowView::OnDespawned() {
    _sequence.End();
    UiPooledViewBase::OnDespawned();
}

void TutorialFingerArrowView::OnCreate() {
    UiPooledViewBase::OnCreate();
    // Taken once, before a tween has moved the element, so that it stays the resting place for
    // later spawns.
    if (_move) _savedAnchored = _move->Position();
}

// Turns the finger in quarter steps, with RightBottom as the unturned pose. Call it after the view
// has spawned, since OnSpawned sets the roll back to 0.
void TutorialFingerArrowView::Set(TutorialUi::FingerSide side) {
    switch (side) {
        case TutorialUi::FingerSide::LeftBottom: SetRoll(_handler, -90); break;
        case TutorialUi::FingerSide::RightBottom: SetRoll(_handler, 0); break;
        case TutorialUi::FingerSide::LeftTop: SetRoll(_handler, 180); break;
        case TutorialUi::FingerSide::RightTop: SetRoll(_handler, 90); break;
    }
}

void TutorialFingerArrowView::OnSpawned() {
    UiPooledViewBase::OnSpawned();
    SetRoll(_handler, 0);
    if (!_move || !_moveAnchor) return;
    _move->SetPosition(_savedAnchored);
    // One way takes 0.4 s, so a full tap lasts 0.8 s. The end point is read from the anchor at
    // spawn and does not follow it later.
    _sequence = Slide(*_move, _moveAnchor->Position(), 0.4f)
                    .Loop(Tween::Forever, LoopKind::BackAndForth)
                    .Unscaled()
                    .Play(*this);
}

void TutorialFingerArrowView::OnDespawned() {
    _sequence.End();
    UiPooledViewBase::OnDespawned();
}

void TutorialJoystickAnimatedHintView::OnSpawned() {
    UiPooledViewBase::OnSpawned();
    _arrowSequence.End();
    // The hint needs its six parts together: with one missing nothing is animated, and the old
    // loop has already been ended.
    if (!_stick || !_circle || !_hand || !_handTapAnchor || !_handTopAnchor || !_handBeginMoveAnchor) return;
    const Vec2 start = _handBeginMoveAnchor->Position(), tap = _handTapAnchor->Position(),
               top = _handTopAnchor->Position();
    Element& stick = *_stick;
    Element& hand = *_hand;
    Image& ripple = *_circle;
    Object& rippleObject = ripple.GetObject();
    // Makes a tween step that sets the tint at once. The handle is checked when the step runs,
    // which may be long after this method has returned and the image has gone.
    const auto rippleAlpha = [&ripple](float alpha) {
        return Tween().Call([handle = Handle<Image>(&ripple), alpha] {
            if (handle) handle->SetTint({1, 1, 1, alpha});
        });
    };
    ripple.SetTint({1, 1, 1, 0});
    rippleObject.SetLocalScale(Vec3(1));
    // One round lasts 2.1 s: 0.6 for the hand to come in, 0.6 for the ripple, 0.6 for the push up
    // and 0.3 for the way back. The ripple is hidden before the next step shrinks it from 1.5 to
    // 1, so the jump in size is not seen. Stick and hand end where the round begins, so the loop
    // has no visible seam.
    _arrowSequence =
        rippleAlpha(0)
            .Call([&hand, &stick, &rippleObject, start, tap, handle = Handle<Element>(_hand)] {
                if (!handle) return;
                hand.SetPosition(start);
                stick.SetPosition(tap);
                rippleObject.SetLocalScale(Vec3(1));
            })
            .Then(Slide(hand, tap, 0.6f, Ease::InBack))
            .Then(rippleAlpha(1))
            .Then(GlideTo(ripple, &Image::Alpha, &Image::SetAlpha, 0.0f, 0.6f).With(ScaleTo(rippleObject, 1.5f, 0.6f)))
            .Then(Slide(stick, top, 0.6f, Ease::OutQuad).With(Slide(hand, top, 0.6f, Ease::OutQuad)))
            .Then(Slide(stick, tap, 0.3f, Ease::OutQuad).With(Slide(hand, start, 0.3f, Ease::OutQuad)))
            .Loop(Tween::Forever)
            .Unscaled()
            .Play(*this);
}

void TutorialJoystickAnimatedHintView::OnDespawned() {
    _arrowSequence.End();
    UiPooledViewBase::OnDespawned();
}

void TutorialArrowDirectionHintView::Construct(const Services::LocaleService& localeService) {
    _localeService = &localeService;
}

void TutorialArrowDirectionHintView::OnCreate() {
    UiPooledViewBase::OnCreate();
    // Saved before the first bob, as the place that OnSpawned returns to and measures the bob
    // from.
    if (_image) _originalPosition = _image->Position();
}

// Treats the text as a locale key and shows the key itself when no locale service was given. An
// empty one switches the label off, and a later call with a key switches it on again.
void TutorialArrowDirectionHintView::ShowText(const std::string& text) {
    if (!_text) return;
    _text->GetObject().SetActive(!text.empty());
    _text->SetText(_localeService ? _localeService->GetById(text) : text);
}

void TutorialArrowDirectionHintView::OnSpawned() {
    UiPooledViewBase::OnSpawned();
    // Drops the caption of the previous use. A caption must therefore be set after the spawn, or
    // it is lost here.
    ShowText("");
    _arrowSequence.End();
    if (!_image) return;
    _image->SetPosition(_originalPosition);
    Element& image = *_image;
    const Vec2 up = _originalPosition + Vec2(0, 100);
    // The way back is a slide of its own so that it can ease differently: slowing towards the top
    // and speeding up on the way down, 1.2 s for both.
    _arrowSequence = Slide(image, up, 0.6f, Ease::OutQuad)
                         .Then(Slide(image, _originalPosition, 0.6f, Ease::InQuad))
                         .Loop(Tween::Forever)
                         .Unscaled()
                         .Play(*this);
}

void TutorialArrowDirectionHintView::OnDespawned() {
    _arrowSequence.End();
    UiPooledViewBase::OnDespawned();
}

// Keeps pointers to the services, which must outlive the view, but copies the screen's width, so a
// later change of the settings is not seen.
void TutorialTextHintView::Construct(const Services::LocaleService& localeService, CanvasSystem& canvas,
                                     const WorldSettings& settings) {
    _localeService = &localeService;
    _canvas = &canvas;
    _screenWidth = settings.ScreenSize.x;
}

void TutorialTextHintView::Reset() {
    for (Element* arrow : {_arrowTop, _arrowBottom, _arrowLeft, _arrowRight}) {
        if (!arrow) continue;
        arrow->GetObject().SetActive(false);
        // Undoes the mirroring that Show gives an arrow when the box had to be pushed back onto
        // the screen.
        arrow->GetObject().SetLocalScale(Vec3(1));
    }
    if (_bodyContainer) _bodyContainer->SetPosition({0, 0});
}

// Reads _data, so SetData has to come first. The view is made invisible before anything moves, and
// PlayShow starts only once the box has its final place.
void TutorialTextHintView::Show(std::function<void()> onCloseCallback) {
    if (MainContainer) MainContainer->SetAlpha(0);
    _onClose = std::move(onCloseCallback);
    if (_body) _body->SetText(_localeService ? _localeService->GetById(_data.Body) : _data.Body);
    // Has to come before the placing: a box still shifted or an arrow still mirrored from the last
    // use would spoil the measurements below.
    Reset();
    if (_panel) {
        struct Side {
            Element* Arrow;
            Element* Tip;
            Element* Pointer;
        };
        // Stays empty for Auto. Then no arrow is shown, even with UseArrow, and the panel's pivot
        // goes on the target's centre.
        std::optional<Side> side;
        switch (_data.Align) {
            case ElementAlign::Top: side = Side{_arrowTop, _arrowPointerTop, _topPointer}; break;
            case ElementAlign::Bottom: side = Side{_arrowBottom, _arrowPointerBottom, _bottomPointer}; break;
            case ElementAlign::Right: side = Side{_arrowRight, _arrowPointerRight, _rightPointer}; break;
            case ElementAlign::Left: side = Side{_arrowLeft, _arrowPointerLeft, _leftPointer}; break;
            default: break;
        }
        const Element* point = nullptr;
        if (side) {
            if (_data.UseArrow) SetActive(side->Arrow, true);
            // With an arrow its tip touches the target; without one the marker for that side does.
            point = _data.UseArrow ? side->Tip : side->Pointer;
        }
        PlaceBeside(_canvas, *_panel, _data.Rect, side ? _data.Align : ElementAlign::Auto, point);
        // The box stays on the screen sideways; the arrow stays on the target.
        if (_bodyContainer && _canvas) {
            // PlaceBeside has moved the panel since its own layout, so the box is measured afresh.
            _canvas->LayOut();
            const Rect box = Helpers::RectExtensions::ScreenRect(*_bodyContainer);
            const float left = box.X, right = box.X + box.Width;
            // The left edge is looked at first, and only one edge is corrected. On a screen 1080
            // wide, a box from -40 to 560 moves right by 40, and one from 530 to 1130 moves left
            // by 50. A box wider than the screen that sticks out on the left is aligned with the
            // left edge.
            if (left < 0) {
                if (_arrowBottom) _arrowBottom->GetObject().SetLocalScale({-1, 1, 1});
                _bodyContainer->SetPosition(_bodyContainer->Position() + Vec2(-left, 0));
            } else if (right > _screenWidth) {
                if (_arrowTop) _arrowTop->GetObject().SetLocalScale({-1, 1, 1});
                _bodyContainer->SetPosition(_bodyContainer->Position() - Vec2(right - _screenWidth, 0));
            }
        }
    }
    PlayShow({});
}

void TutorialTextHintView::Hide() {
    PlayHide([this] {
        // The callback is taken out of the member before it runs, so it runs once even if it leads
        // back to Hide. It runs before the view returns to the pool.
        if (auto onClose = std::exchange(_onClose, {})) onClose();
        ReturnToPool();
    });
}

void TutorialTalkingHeadView::Construct(CanvasSystem& canvas, const WorldSettings& settings) {
    _canvas = &canvas;
    _screenSize = settings.ScreenSize;
}

// Tries up to four sides for the head and keeps the first where it fits; when none fits, the asked
// side wins. As in the text hint, the view is invisible while it is being moved about.
void TutorialTalkingHeadView::Show(std::function<void()> onCloseCallback) {
    if (MainContainer) MainContainer->SetAlpha(0);
    _onClose = std::move(onCloseCallback);
    for (Element* dots : {_leftDotsContainer, _rightDotsContainer, _topDotsContainer, _bottomDotsContainer})
        SetActive(dots, false);
    if (_panel) {
        // Puts the head on one side with that side's dots and returns those dots, so the caller
        // can hide them if the side is rejected. Null means that no side applies and the head goes
        // on the centre.
        const auto place = [this](ElementAlign align) {
            const Element* point = nullptr;
            Element* dots = nullptr;
            switch (align) {
                case ElementAlign::Top: point = _topPointer, dots = _topDotsContainer; break;
                case ElementAlign::Bottom: point = _bottomPointer, dots = _bottomDotsContainer; break;
                case ElementAlign::Right: point = _rightPointer, dots = _rightDotsContainer; break;
                case ElementAlign::Left: point = _leftPointer, dots = _leftDotsContainer; break;
                default: break;
            }
            SetActive(dots, true);
            PlaceBeside(_canvas, *_panel, _data.Rect, dots ? align : ElementAlign::Auto, point);
            return dots;
        };
        // The head speaks from the side asked for, else from the first other side where all of it is on the screen.
        const auto onScreen = [this] {
            const Rect head = Helpers::RectExtensions::ScreenRect(*_panel);
            return head.X >= 0 && head.X + head.Width <= _screenSize.x && head.Y >= 0 &&
                   head.Y + head.Height <= _screenSize.y;
        };
        const ElementAlign asked = _data.Align;
        const bool across = asked == ElementAlign::Left || asked == ElementAlign::Right;
        // The order is the asked side, the opposite one, then the two of the other axis: Left
        // gives Left, Right, Bottom, Top, and Top gives Top, Bottom, Right, Left.
        const ElementAlign sides[] = {asked,
                                      across ? (asked == ElementAlign::Left ? ElementAlign::Right : ElementAlign::Left)
                                             : (asked == ElementAlign::Top ? ElementAlign::Bottom : ElementAlign::Top),
                                      across ? ElementAlign::Bottom : ElementAlign::Right,
                                      across ? ElementAlign::Top : ElementAlign::Left};
        Element* dots = nullptr;
        for (const ElementAlign side : sides) {
            SetActive(dots, false);
            dots = place(side);
            // With Auto the first pass returns no dots and ends the search, so the opposite side
            // worked out for it is not tried.
            if (!dots || onScreen()) break;
        }
        // The last side tried was off the screen as well: its dots go off and the head returns to
        // the side asked for.
        if (dots && !onScreen()) {
            SetActive(dots, false);
            place(asked);
        }
    }
    PlayShow({});
}

void TutorialTalkingHeadView::Hide() {
    PlayHide([this] {
        if (auto onClose = std::exchange(_onClose, {})) onClose();
        ReturnToPool();
    });
}

void TutorialCircleView::Construct(const GameConstants& gameConstants, CanvasSystem& canvas,
                                   const WorldSettings& settings) {
    _gameConstants = &gameConstants;
    _canvas = &canvas;
    _screenWidth = settings.ScreenSize.x;
}

void TutorialCircleView::Show(std::function<void()> onCloseCallback) {
    _onClose = std::move(onCloseCallback);
    // The smaller factor is used so that the ring keeps its proportions; without constants the
    // scale is 1.
    const float scale =
        _gameConstants ? std::min(_gameConstants->ScreenScaleFactorX(), _gameConstants->ScreenScaleFactorY()) : 1;
    const Rect& rect = _data.Rect;
    // A target as large as the weapon's reach would put the ring beyond the screen's sides: it shrinks to fit them,
    // its top kept on the target's far edge.
    const float diameter = rect.Height * _targetScale.x;
    // With a width of 1080 the limit is 972. A target 200 high gives a diameter of 310 and a fit
    // of 1; one 800 high gives 1240 and a fit of about 0.78. A height of 0 skips the division.
    const float fit = diameter > 0 ? std::min(1.0f, MaxWidthShare * _screenWidth / diameter) : 1.0f;
    // For the target 800 high the shrunk ring has a radius of 486, so its centre lies 314 above
    // the rectangle's lower edge instead of 400.
    const Vec2 center = fit < 1 ? Vec2(rect.Center().x, rect.Y + rect.Height - diameter * fit / 2) : rect.Center();
    if (_container) {
        // Placed as its parent lies now, which it does once laid out.
        if (_canvas) _canvas->LayOut();
        _container->PlaceAt(center);
        _container->SetSize(Vec2(rect.Width, rect.Height) * scale * fit);
    }
    if (_imageHolder) _imageHolder->GetObject().SetLocalScale(_targetScale * (rect.Height / 100) * scale * fit);
    _sequence.End();
    if (_circle) {
        // Each round adds 30 degrees in 3 s, and Onward carries on from there instead of jumping
        // back, so a full turn takes 36 s.
        _sequence = TurnBy(_circle->GetObject(), {0, 0, 30}, 3, Ease::Linear)
                        .Loop(Tween::Forever, LoopKind::Onward)
                        .Unscaled()
                        .Play(*this);
    }
}

// Unlike the animated views this one has no closing motion: the callback and the return to the
// pool happen within the call.
void TutorialCircleView::Hide() {
    _sequence.End();
    if (auto onClose = std::exchange(_onClose, {})) onClose();
    ReturnToPool();
}

void TutorialTapToContinueView::Show(std::function<void()> onCloseCallback) {
    if (MainContainer) MainContainer->SetAlpha(0);
    PlayShow({});
    _onClose = std::move(onCloseCallback);
    if (_textGroup) _textGroup->GetObject().SetActive(_data.UseText);
    if (_fade) _fade->GetObject().SetActive(_data.UseFade);
    // The text stays unseen during the wait; the first pulse brings it in.
    if (_textGroup) _textGroup->SetAlpha(0);
    _delay.End();
    _sequence.End();
    if (!_textGroup) return;
    Group& text = *_textGroup;
    // After 2 s of real time the callback starts the pulse, 1 s up and 1 s down. The pulse has a
    // Subscription of its own, so starting it does not replace the one whose callback is still
    // running.
    _delay = Tween()
                 .Wait(2)
                 .Call([this, &text, handle = Handle<Group>(_textGroup)] {
                     if (!handle) return;
                     _sequence = Fade(text, 1, 1, Ease::InOutSine)
                                     .Then(Fade(text, 0, 1, Ease::InOutSine))
                                     .Loop(Tween::Forever)
                                     .Unscaled()
                                     .Play(*this);
                 })
                 .Unscaled()
                 .Play(*this);
}

void TutorialTapToContinueView::Hide() {
    _sequence.End();
    // Needed as well as ending the pulse: a Hide within the first 2 s would otherwise let the
    // delay start a pulse on a closing view.
    _delay.End();
    PlayHide([this] {
        if (auto onClose = std::exchange(_onClose, {})) onClose();
        ReturnToPool();
    });
}

void TutorialTapToContinueView::OnDestroy() {
    _sequence.End();
    _delay.End();
    UiAnimatedPooledViewBase::OnDestroy();
}

void TutorialBigSpeechView::Construct(const Services::LocaleService& localeService) {
    _localeService = &localeService;
}

void TutorialBigSpeechView::Reset() {
    // This tilt and the turn of 20 degrees in Show belong together: -20 + 20 leaves the bubble
    // upright. Change one only with the other.
    SetRoll(_bubble, -20);
    if (_bubbleGroup) _bubbleGroup->SetAlpha(0);
    if (_mainCanvasGroup) _mainCanvasGroup->SetAlpha(0);
}

void TutorialBigSpeechView::Show(std::function<void()> onCloseCallback) {
    // The turn below is relative, so a second Show without this would tilt the bubble past
    // upright.
    Reset();
    _onClose = std::move(onCloseCallback);
    const auto text = [this](const std::string& key) { return _localeService ? _localeService->GetById(key) : key; };
    if (_body) _body->SetText(text(_data.Body));
    if (_title) _title->SetText(text(_data.Title));
    _sequence.End();
    if (!_mainCanvasGroup || !_bubbleGroup || !_bubble) return;
    _sequence = Fade(*_mainCanvasGroup, 1, 0.3f)
                    .Then(Fade(*_bubbleGroup, 1, 0.3f))
                    .With(TurnBy(_bubble->GetObject(), {0, 0, 20}, 0.2f))
                    .Unscaled()
                    .Play(*this);
}

void TutorialBigSpeechView::Hide() {
    _sequence.End();
    // Without the group an empty tween stands in for the fade, so the callback and the return to
    // the pool still happen.
    Tween fade = _mainCanvasGroup ? Fade(*_mainCanvasGroup, 0, 0.5f) : Tween();
    _sequence = fade.Call([this] {
                        if (auto onClose = std::exchange(_onClose, {})) onClose();
                        ReturnToPool();
                    })
                    .Unscaled()
                    .Play(*this);
}

}  // namespace Game::UI::Views
