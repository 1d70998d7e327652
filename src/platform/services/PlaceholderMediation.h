#pragma once

#include "platform/reactive/Routine.h"
#include "platform/scene/Component.h"
#include "platform/services/AdMediation.h"

namespace Platform {

class Label;
class World;

/// Stands in for an advertising provider: every video is the template "PlaceholderVideo", and always pays out.
class PlaceholderMediation : public IAdMediation {
public:
    static constexpr float VideoSeconds = 3;

    explicit PlaceholderMediation(World& world) : _world(world) {}

    void Start(const std::string& applicationKey, const std::string& adUnit) override;
    void ValidateIntegration() override;
    void SetApplicationPaused(bool paused) override { _isPaused = paused; }
    std::string AdvertiserId() const override { return "placeholder"; }

    const Property<bool>& RewardedVideoAvailable() const override { return _isAvailable; }
    void ShowRewardedVideo(const std::string& placement) override;
    const Stream<AdEvent, std::string>& Events() const override { return _events; }

    /// Of the video being shown.
    float SecondsLeft() const { return _secondsLeft; }

private:
    Routine Play(std::string placement);

    World& _world;
    Property<bool> _isAvailable;
    Stream<AdEvent, std::string> _events;
    float _secondsLeft = 0;
    bool _isPaused = false;
    Subscriptions _videos;
};

}  // namespace Platform

namespace Platform {

/// Counts down the seconds of the placeholder's video on its screen.
class PlaceholderVideoCountdown : public Component {
public:
    void Construct(PlaceholderMediation& mediation) { _mediation = &mediation; }

    FIELDS(PlaceholderVideoCountdown, (Component), _seconds);

private:
    void OnFrame() override;

    Label* _seconds = nullptr;
    PlaceholderMediation* _mediation = nullptr;
    int _shown = -1;
};

}  // namespace Platform
