/*
 * Shows and places eight warning arrows from the values of the danger controller. Construct()
 * hides them all and then binds each one to its own value. Edge arrows receive an optional point
 * and go through OnSidePoint(), which hides, places or glides them, while corner arrows receive a
 * flag and are just switched on or off.
 */
#include "ui/battle/DangerArrows.h"

#include "battle/danger/UnitsDangerController.h"
#include "platform/scene/Object.h"
#include "platform/tween/Changes.h"

namespace Game {

void UnitDangerArrowsView::HideAll() {
    for (Element* arrow : {_topRectTransform, _bottomRectTransform, _leftRectTransform, _rightRectTransform,
                           _rightTopTransform, _rightBottomTransform, _leftBottomTransform, _leftTopTransform})
        if (arrow) arrow->GetObject().SetActive(false);
}

void UnitDangerArrowsView::Construct(Battle::UnitsDangerController* unitsDangerController) {
    _self = GetObject().Find<Element>();
    HideAll();
    if (!unitsDangerController) return;
    Battle::UnitsDangerController& danger = *unitsDangerController;
    const auto side = [this](Element*& arrow, Subscription& tween) {
        // The returned handler keeps references to the arrow and tween it was given, so side()
        // must be passed fields of this view and never locals, which would be gone when a point
        // arrives.
        return [this, &arrow, &tween](const std::optional<Vec2>& point) { OnSidePoint(arrow, tween, point); };
    };
    _compositeDisposable += danger.Top().Subscribe(side(_topRectTransform, _topTween));
    _compositeDisposable += danger.Bottom().Subscribe(side(_bottomRectTransform, _bottomTween));
    _compositeDisposable += danger.Left().Subscribe(side(_leftRectTransform, _leftTween));
    _compositeDisposable += danger.Right().Subscribe(side(_rightRectTransform, _rightTween));
    _compositeDisposable += danger.RightTop().Subscribe([this](bool on) { ShowCorner(_rightTopTransform, on); });
    _compositeDisposable += danger.RightBottom().Subscribe([this](bool on) { ShowCorner(_rightBottomTransform, on); });
    _compositeDisposable += danger.LeftBottom().Subscribe([this](bool on) { ShowCorner(_leftBottomTransform, on); });
    _compositeDisposable += danger.LeftTop().Subscribe([this](bool on) { ShowCorner(_leftTopTransform, on); });
}

void UnitDangerArrowsView::OnSidePoint(Element* arrow, Subscription& tween, const std::optional<Vec2>& point) {
    // The former glide is dropped before anything else, so it cannot go on pulling the arrow to an
    // old point.
    tween = {};
    if (!arrow) return;
    Object& object = arrow->GetObject();
    if (!point) {
        object.SetActive(false);
        return;
    }
    // The arrows hang from the middle of the overlay, so a point of its own space is their position.
    const Vec2 target = _self ? _self->ToLocal(*point) : *point;
    // An arrow already on show glides to the new point. One that was hidden jumps there, or it
    // would slide in from the place where it was last seen.
    if (object.IsSwitchedOn()) {
        tween = GlideTo(*arrow, &Element::Position, &Element::SetPosition, target, TweenDuration).Play(*this);
    } else {
        object.SetActive(true);
        arrow->SetPosition(target);
    }
}

void UnitDangerArrowsView::ShowCorner(Element* arrow, bool shown) {
    if (arrow) arrow->GetObject().SetActive(shown);
}

}  // namespace Game
