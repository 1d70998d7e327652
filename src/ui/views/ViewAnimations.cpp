/*
 * Builds the sequences with which views appear and disappear. Each play call gathers the view's
 * group, panel and element into Parts, sets its starting state at once, then builds one tween or
 * several side by side. Run adds the callback behind them and starts the whole. The play methods
 * are const and keep nothing about the view, so the returned subscription is the caller's means of
 * stopping the motion.
 */
#include "ui/views/ViewAnimations.h"

#include "platform/canvas/Element.h"
#include "platform/scene/Object.h"
#include "platform/tween/Changes.h"

namespace Game::UI::Views {

namespace {

/// The view's parts, as far as it has them; a sequence leaves out what is missing.
struct Parts {
    explicit Parts(IAnimatableView& view)
        : Alpha(view.MainCanvasGroup()), Panel(view.Panel()), Place(Panel ? Panel->Find<Element>() : nullptr) {}

    /// The canvas lays a panel out where its element says, so that is what moves.
    void SetPosition(Vec3 position) const {
        if (Place) {
            Place->SetPosition(Vec2(position));
        } else if (Panel) {
            Panel->SetLocalPosition(position);
        }
    }

    void SetAlpha(float alpha) const {
        if (Alpha) Alpha->SetAlpha(alpha);
    }
    Tween FadeTo(float alpha, float seconds, Ease ease) const {
        // Without a group the fade becomes a wait of the same length: at 0.3 seconds the callback
        // still comes after 0.3 seconds. Scale and move can be empty tweens when the panel is
        // missing, because the fade beside them holds the time.
        return Alpha ? GlideTo(*Alpha, &Group::Alpha, &Group::SetAlpha, alpha, seconds, ease) : Tween().Wait(seconds);
    }
    Tween ScaleTo(Vec3 scale, float seconds, Ease ease) const {
        return Panel ? ::Platform::ScaleTo(*Panel, scale, seconds, ease) : Tween();
    }
    Tween MoveTo(Vec3 position, float seconds, Ease ease) const {
        if (Place) return GlideTo(*Place, &Element::Position, &Element::SetPosition, Vec2(position), seconds, ease);
        return Panel ? ::Platform::MoveTo(*Panel, position, seconds, ease) : Tween();
    }
    // A view must have a panel or a group: with neither, there is no world to play in and Alpha
    // would be read through null.
    World& GetWorld() const { return Panel ? Panel->GetWorld() : Alpha->GetWorld(); }

    // Keep this order: members are initialised as declared, and Place is looked up through Panel.
    Group* Alpha;
    Object* Panel;
    Element* Place;
};

Subscription Run(Tween sequence, std::function<void()> callback, bool unscaled, const Parts& parts) {
    return sequence.Call(std::move(callback)).Unscaled(unscaled).Play(parts.GetWorld());
}

}  // namespace

Subscription FadeAnimation::PlayShow(std::function<void()> callback, IAnimatableView& view) const {
    const Parts parts(view);
    // Set at once, so a show that cuts off a half-finished hide starts from 0, not from the alpha
    // reached.
    parts.SetAlpha(0);
    return Run(parts.FadeTo(ShowFade, _showingTime, Ease::OutQuad), std::move(callback), PlayUnscaled, parts);
}

Subscription FadeAnimation::PlayHide(std::function<void()> callback, IAnimatableView& view) const {
    const Parts parts(view);
    parts.SetAlpha(1);
    return Run(parts.FadeTo(HideFade, _hidingTime, Ease::OutQuad), std::move(callback), PlayUnscaled, parts);
}

Subscription RollInAnimation::PlayShow(std::function<void()> callback, IAnimatableView& view) const {
    const Parts parts(view);
    parts.SetAlpha(0);
    // SetPosition copes with a missing panel by itself, but the scale is set on the panel directly
    // and needs this check.
    if (parts.Panel) {
        parts.Panel->SetLocalScale(_showFromScale);
        parts.SetPosition(_showFromPosition);
    }
    Tween together = parts.FadeTo(ShowFade, _showingTime, _showFadeEase);
    together.With(parts.ScaleTo(Vec3(1), _showingTime, _showScaleEase))
        .With(parts.MoveTo(Vec3(0), _showingTime, _showMoveEase));
    return Run(std::move(together), std::move(callback), PlayUnscaled, parts);
}

// Only the alpha is set beforehand; scale and position run from wherever the panel stands, so a
// hide that interrupts a show doesn't make the panel jump.
Subscription RollInAnimation::PlayHide(std::function<void()> callback, IAnimatableView& view) const {
    const Parts parts(view);
    parts.SetAlpha(1);
    Tween together = parts.FadeTo(HideFade, _hidingTime, _hideFadeEase);
    together.With(parts.ScaleTo(_hideToScale, _hidingTime, _hideScaleEase))
        .With(parts.MoveTo(_hideToPosition, _hidingTime, _hideMoveEase));
    return Run(std::move(together), std::move(callback), PlayUnscaled, parts);
}

Subscription SideAnimation::PlayShow(std::function<void()> callback, IAnimatableView& view) const {
    const Parts parts(view);
    // The show has no fade of its own, so the alpha that an earlier hide took down must be put
    // back here.
    parts.SetAlpha(1);
    if (parts.Panel) parts.SetPosition(_showFromPosition);
    // OutBack carries the panel a little past its origin before it settles. With no fade
    // alongside, the wait has to stand in for the slide when there is no panel.
    Tween slide = parts.Panel ? parts.MoveTo(Vec3(0), _showingTime, Ease::OutBack) : Tween().Wait(_showingTime);
    return Run(std::move(slide), std::move(callback), PlayUnscaled, parts);
}

Subscription SideAnimation::PlayHide(std::function<void()> callback, IAnimatableView& view) const {
    const Parts parts(view);
    parts.SetAlpha(1);
    Tween together = parts.FadeTo(HideFade, _hidingTime, Ease::OutCubic);
    // The panel leaves to the same place that the show brings it in from.
    together.With(parts.MoveTo(_showFromPosition, _hidingTime, Ease::OutCubic));
    return Run(std::move(together), std::move(callback), PlayUnscaled, parts);
}

}  // namespace Game::UI::Views
