#pragma once

#include "platform/assets/TypeTable.h"
#include "platform/scene/World.h"
#include "support/platform/LogCapture.h"

namespace Testing {

/// A wall clock that moves only when told to.
class ManualWallClock : public Platform::WallClock {
public:
    TimePoint Now() const override { return Time; }
    void Advance(std::chrono::microseconds span) { Time += span; }

    TimePoint Time = std::chrono::sys_days(std::chrono::year(2025) / 3 / 1);
};

/// Settings with the shipped assets, a manual wall clock, fixed seeds and no data folder.
Platform::WorldSettings TestSettings();

/// A bare world, without the game. Its log is in `Logs`.
class TestWorld : private LogCapture, public Platform::World {
public:
    static constexpr float FrameTime = 1.0f / 60;

    explicit TestWorld(Platform::WorldSettings settings = TestSettings()) : World(std::move(settings)) {}

    void RunFrames(int frames = 1);
    void RunSeconds(float seconds);
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Spawns a template, or loads a scene, given as JSON.
    Platform::Object& SpawnJson(std::string json, const Platform::Placement& placement = {});
    Platform::Object& LoadSceneJson(std::string json);

    LogCapture& Logs = *this;

private:
    int _fixtures = 0;
};

}  // namespace Testing
