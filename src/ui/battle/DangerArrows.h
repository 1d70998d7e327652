#pragma once

#include <optional>

#include "platform/canvas/Element.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "records/Namespaces.h"

namespace Game::Battle {
class UnitsDangerController;
}

namespace Game {

/// Arrows at the rim of the overlay that point at enemies off the screen: one slides along each edge to where the
/// enemies beyond it are, one sits in each corner while enemies lie beyond it diagonally.
class UnitDangerArrowsView final : public Component {
public:
    static constexpr float TweenDuration = 0.5f;

    /// Without the battle's danger watch the arrows stay hidden.
    void Construct(Battle::UnitsDangerController* unitsDangerController);

    FIELDS(UnitDangerArrowsView, (Component), _topRectTransform, _bottomRectTransform, _leftRectTransform,
           _rightRectTransform, _rightTopTransform, _rightBottomTransform, _leftBottomTransform, _leftTopTransform);

private:
    void HideAll();
    void OnSidePoint(Element* arrow, Subscription& tween, const std::optional<Vec2>& point);
    static void ShowCorner(Element* arrow, bool shown);

    Element* _topRectTransform = nullptr;
    Element* _bottomRectTransform = nullptr;
    Element* _leftRectTransform = nullptr;
    Element* _rightRectTransform = nullptr;
    Element* _rightTopTransform = nullptr;
    Element* _rightBottomTransform = nullptr;
    Element* _leftBottomTransform = nullptr;
    Element* _leftTopTransform = nullptr;
    Element* _self = nullptr;
    Subscription _topTween, _bottomTween, _leftTween, _rightTween;
    Subscriptions _compositeDisposable;
};

}  // namespace Game
