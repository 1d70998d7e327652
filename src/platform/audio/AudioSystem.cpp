/*
 * Keeps one list of handles to the started sources. `Start` enters a source, `Step` moves its time
 * on in the effects phase and drops what has ended, and `Listen` turns the list into gains and
 * pans when asked. No output device takes part, so a sound ends on time without one.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/reactive/Scheduler.h"
#include "platform/scene/Object.h"

namespace Platform {

AudioSystem::AudioSystem(Scheduler& scheduler, AudioMixer& mixer)
    : _scheduler(scheduler),
      _mixer(mixer),
      _stepping(scheduler.On(Phase::Effects).Subscribe(this, &AudioSystem::Step)) {}

void AudioSystem::Start(AudioSource& source) {
    source._play = ++_plays;
    // A restarted source gives up its old place and goes to the end, so the list holds it once and
    // stays in the order of starting.
    std::erase(_sources, &source);
    _sources.emplace_back(&source);
}

void AudioSystem::SetListener(AudioListener& listener) {
    _listener = &listener;
}

void AudioSystem::Step() {
    const GameClock& clock = _scheduler.Clock();
    for (const Handle<AudioSource>& source : _sources) {
        // A source started in this frame stays at time 0, so that its opening is not skipped.
        if (!source || !source->IsPlaying() || source->_startFrame == clock.Frame()) continue;
        source->_time += clock.RealDelta() * source->_pitch;
        const float length = source->_clip->Length();
        // Wrapping keeps a loop's time below the length, so the stop that follows does not end it:
        // 2.9 s plus 0.2 s in a clip of 3 s becomes 0.1 s.
        if (source->_loop) source->_time = std::fmod(source->_time, length);
        if (source->_time >= length) source->Stop();
    }
    std::erase_if(_sources, [](const Handle<AudioSource>& source) { return !source || !source->IsPlaying(); });
}

const std::vector<HeardSound>& AudioSystem::Listen() {
    _heard.clear();
    for (const Handle<AudioSource>& source : _sources) {
        if (!source || !source->IsPlaying()) continue;
        HeardSound sound{.Play = source->_play,
                         .Clip = source->_clip->GetArrangement(),
                         .Time = source->_time,
                         .Loop = source->_loop,
                         .Pitch = source->_pitch,
                         .Gain = source->_volume * _mixer.Gain(source->_group)};
        if (source->_positioned && _listener && _listener->IsRunning()) {
            const Vec3 position = source->GetObject().Position();
            sound.Gain *= _listener->GainOf(position);
            sound.Pan = _listener->PanOf(position);
        }
        _heard.push_back(std::move(sound));
    }
    return _heard;
}

}  // namespace Platform
