#pragma once

#include <functional>

#include "frame/views/ViewContracts.h"
#include "platform/container/Injectable.h"
#include "platform/core/Math.h"
#include "platform/reactive/Subscription.h"
#include "platform/tween/Ease.h"

namespace Game::UI::Views {

/// How views come and go, shared by all views that name it. Each call builds a fresh sequence for the view.
class AnimationAssetBase : public Injectable {
public:
    /// The sequences end with the callback, and run on real time unless `PlayUnscaled` is off.
    virtual Subscription PlayShow(std::function<void()> callback, IAnimatableView& view) const = 0;
    virtual Subscription PlayHide(std::function<void()> callback, IAnimatableView& view) const = 0;

    bool PlayUnscaled = true;
    FIELDS(AnimationAssetBase, (), PlayUnscaled);
};

/// Fades the whole view in and out.
class FadeAnimation final : public AnimationAssetBase {
public:
    static constexpr float ShowFade = 1, HideFade = 0;

    Subscription PlayShow(std::function<void()> callback, IAnimatableView& view) const override;
    Subscription PlayHide(std::function<void()> callback, IAnimatableView& view) const override;

    FIELDS(FadeAnimation, (AnimationAssetBase), _showingTime, _hidingTime);

private:
    float _showingTime = 0.3f, _hidingTime = 0.3f;
};

/// Fades the view in while its panel grows and rises into place; shrinks it away on hiding.
class RollInAnimation final : public AnimationAssetBase {
public:
    static constexpr float ShowFade = 1, HideFade = 0;

    Subscription PlayShow(std::function<void()> callback, IAnimatableView& view) const override;
    Subscription PlayHide(std::function<void()> callback, IAnimatableView& view) const override;

    FIELDS(RollInAnimation, (AnimationAssetBase), _showingTime, _hidingTime, _showFromScale, _showFromPosition,
           _hideToPosition, _hideToScale, _showFadeEase, _showScaleEase, _showMoveEase, _hideFadeEase, _hideScaleEase,
           _hideMoveEase);

private:
    float _showingTime = 0.3f, _hidingTime = 0.3f;
    Vec3 _showFromScale{0.2f, 0.5f, 0.5f};
    Vec3 _showFromPosition{0, -1000, 0};
    Vec3 _hideToPosition{0, 0, 0};
    Vec3 _hideToScale{0.01f, 0.01f, 0.01f};
    Ease _showFadeEase = Ease::OutQuad, _showScaleEase = Ease::OutBack, _showMoveEase = Ease::OutBack;
    Ease _hideFadeEase = Ease::OutQuad, _hideScaleEase = Ease::OutCubic, _hideMoveEase = Ease::OutCubic;
};

/// Slides the panel in from the side at full alpha; slides and fades it out.
class SideAnimation final : public AnimationAssetBase {
public:
    static constexpr float ShowFade = 1, HideFade = 0;

    Subscription PlayShow(std::function<void()> callback, IAnimatableView& view) const override;
    Subscription PlayHide(std::function<void()> callback, IAnimatableView& view) const override;

    FIELDS(SideAnimation, (AnimationAssetBase), _showingTime, _hidingTime, _showFromPosition);

private:
    float _showingTime = 0.3f, _hidingTime = 0.3f;
    Vec3 _showFromPosition{1000, 0, 0};
};

}  // namespace Game::UI::Views
