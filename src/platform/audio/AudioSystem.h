#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/reactive/Subscription.h"

namespace Platform {

class Arrangement;
class AudioListener;
class AudioMixer;
class AudioSource;
class Scheduler;

/// A playing source, as it reaches the listener.
struct HeardSound {
    /// Differs for every start of every source.
    std::uint64_t Play = 0;
    std::shared_ptr<const Arrangement> Clip;
    float Time = 0;
    bool Loop = false;
    float Pitch = 1;
    float Gain = 1;
    float Pan = 0;
};

/// Keeps the time of the playing sources and works out what is heard of them.
class AudioSystem {
public:
    AudioSystem(Scheduler& scheduler, AudioMixer& mixer);

    /// What is playing, in the order of starting. Valid until the next call.
    const std::vector<HeardSound>& Listen();

private:
    friend AudioListener;
    friend AudioSource;

    void Start(AudioSource& source);
    void SetListener(AudioListener& listener);
    void Step();

    Scheduler& _scheduler;
    AudioMixer& _mixer;
    Handle<AudioListener> _listener;
    std::vector<Handle<AudioSource>> _sources;
    std::vector<HeardSound> _heard;
    std::uint64_t _plays = 0;
    Subscription _stepping;
};

}  // namespace Platform
