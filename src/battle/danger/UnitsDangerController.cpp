/*
 * Sorts the spawned enemies by where the camera projects them against the screen, and publishes
 * four edge points and four corner flags. A Tick subscription counts frames down and runs
 * UpdateEnemiesSectors, which gets the camera through MainCam, gathers sums and counts in locals
 * and sets the properties together at the end. Between passes only the camera handle and the frame
 * counter are carried over.
 */
#include "battle/danger/UnitsDangerController.h"

#include "platform/reactive/Scheduler.h"
#include "platform/render/Camera.h"
#include "platform/render/Stage.h"
#include "platform/scene/World.h"
#include "units/registry/BattleUnits.h"

namespace Game::Battle {

namespace {

/// Enemies beyond one edge: the sum of their places along it, and how many.
struct Edge {
    float Sum = 0;
    int Count = 0;

    void Add(float along) {
        Sum += along;
        ++Count;
    }
    std::optional<Vec2> Point(bool alongX, float across) const {
        // With no enemy added there is no mean, so this return also keeps the division below from
        // a zero count.
        if (Count == 0) return std::nullopt;
        const float mean = Sum / static_cast<float>(Count);
        return alongX ? Vec2(mean, across) : Vec2(across, mean);
    }
};

}  // namespace

UnitsDangerController::UnitsDangerController(BattleUnits& battleUnits, Stage& stage, Scheduler& scheduler,
                                             const WorldSettings& settings)
    : _battleUnits(battleUnits), _stage(stage), _settings(settings) {
    _updateStream = scheduler.On(Phase::Tick).Subscribe([this] {
        // The counter starts at FramesUpdateCount, so the first pass runs on the tenth tick and
        // the next on the twentieth.
        if (--_framesToUpdate > 0) return;
        _framesToUpdate = FramesUpdateCount;
        UpdateEnemiesSectors();
    });
}

Camera* UnitsDangerController::MainCam() {
    if (!_mainCam) _mainCam = _stage.MainCamera();
    return _mainCam.Get();
}

void UnitsDangerController::UpdateEnemiesSectors() {
    const float width = _settings.ScreenSize.x, height = _settings.ScreenSize.y;
    const float left = -OutOfScreenTolerance, bottom = -OutOfScreenTolerance;
    const float right = width + OutOfScreenTolerance, top = height + OutOfScreenTolerance;
    Edge leftEdge, bottomEdge, rightEdge, topEdge;
    int leftTop = 0, leftBottom = 0, rightTop = 0, rightBottom = 0;

    if (Camera* camera = MainCam()) {
        const auto& enemies = _battleUnits.EnemiesSpawned();
        for (int index = 0; index < enemies.Count(); ++index) {
            const IEnemy* enemy = enemies[index].Get();
            if (!enemy) continue;
            // Behind the camera the point is taken as it comes: the camera looks down onto the field.
            const Vec3 point = camera->WorldToScreen(enemy->Position());
            // Both limits are inclusive, so on a 1920 by 1080 screen a point at (-5, 400) falls in
            // no sector. Points (-50, 300) and (-20, 500) give the left edge a mean of 400, while
            // (-50, 1200) sets only the left top corner.
            const bool inWidth = point.x >= left && point.x <= right;
            const bool inHeight = point.y >= bottom && point.y <= top;
            if (point.x < left && inHeight) leftEdge.Add(point.y);
            if (point.y < bottom && inWidth) bottomEdge.Add(point.x);
            if (point.x > right && inHeight) rightEdge.Add(point.y);
            if (point.y > top && inWidth) topEdge.Add(point.x);
            leftTop += point.x < left && point.y > top;
            leftBottom += point.x < left && point.y < bottom;
            rightTop += point.x > right && point.y > top;
            rightBottom += point.x > right && point.y < bottom;
        }
    }

    // Without a camera the loop is skipped, and these calls then clear whatever the pass before
    // had published.
    _top.Set(topEdge.Point(true, height));
    _bottom.Set(bottomEdge.Point(true, 0));
    _left.Set(leftEdge.Point(false, 0));
    _right.Set(rightEdge.Point(false, width));
    _leftTop.Set(leftTop > 0);
    _leftBottom.Set(leftBottom > 0);
    _rightTop.Set(rightTop > 0);
    _rightBottom.Set(rightBottom > 0);
}

}  // namespace Game::Battle
