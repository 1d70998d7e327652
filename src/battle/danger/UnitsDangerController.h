#pragma once

#include <optional>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/reactive/Property.h"
#include "records/Namespaces.h"

namespace Platform {
class Camera;
class Scheduler;
class Stage;
struct WorldSettings;
}  // namespace Platform

namespace Game {
class BattleUnits;
}

namespace Game::Battle {

/// Where the enemies stand that the screen does not show, for the arrows at its rim: on each edge the mean place of
/// the enemies beyond it, and for each corner whether any lie beyond it diagonally. Screen points are in screen units
/// from the lower left. It looks every 10 frames, also while the game is paused.
class UnitsDangerController {
public:
    static constexpr int FramesUpdateCount = 10;
    /// How far beyond an edge an enemy must be to count as off the screen.
    static constexpr float OutOfScreenTolerance = 10;

    UnitsDangerController(BattleUnits& battleUnits, Stage& stage, Scheduler& scheduler, const WorldSettings& settings);
    UnitsDangerController(const UnitsDangerController&) = delete;

    /// On the bottom edge, (mean x, 0); empty while no enemy is below the screen.
    const Property<std::optional<Vec2>>& Bottom() const { return _bottom; }
    /// On the left edge, (0, mean y).
    const Property<std::optional<Vec2>>& Left() const { return _left; }
    /// On the right edge, (width, mean y).
    const Property<std::optional<Vec2>>& Right() const { return _right; }
    /// On the top edge, (mean x, height).
    const Property<std::optional<Vec2>>& Top() const { return _top; }
    const Property<bool>& LeftBottom() const { return _leftBottom; }
    const Property<bool>& LeftTop() const { return _leftTop; }
    const Property<bool>& RightBottom() const { return _rightBottom; }
    const Property<bool>& RightTop() const { return _rightTop; }

    /// The camera that shows the battle; looked up again once it has gone.
    Camera* MainCam();

private:
    void UpdateEnemiesSectors();

    Property<std::optional<Vec2>> _bottom, _left, _right, _top;
    Property<bool> _leftBottom, _leftTop, _rightBottom, _rightTop;
    BattleUnits& _battleUnits;
    Stage& _stage;
    const WorldSettings& _settings;
    Handle<Camera> _mainCam;
    int _framesToUpdate = FramesUpdateCount;
    Subscription _updateStream;
};

}  // namespace Game::Battle
