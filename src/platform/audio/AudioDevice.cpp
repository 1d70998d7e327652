#include "platform/audio/AudioDevice.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/synthesis/Arrangement.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

// A sound that had to wait this little for its samples is still played from its start, attack and all.
constexpr float ForgivenDelay = 0.15f;
// Music takes half a second to make, and its opening bars matter more than its last echoes.
constexpr float ForgivenMusicDelay = 1.5f;

// A clip this long is music; it is dropped once it falls silent, as all of them together would fill 60 MB.
constexpr float LongClip = 15;

constexpr size_t MaxVoices = 64;

/// Frames that a stopped voice takes to fall silent: enough for a mixer's pass of some 50 ms.
constexpr uint64_t FadeFrames = 4;

/// Keeps what the sound libraries say on standard error to themselves while it lasts: on a machine without sound,
/// looking for a device fills the terminal with complaints, where one warning would do.
class QuietLibraries {
public:
    QuietLibraries() {
        std::fflush(stderr);
        if (const int silence = open("/dev/null", O_WRONLY); silence >= 0) {
            _saved = dup(STDERR_FILENO);
            dup2(silence, STDERR_FILENO);
            close(silence);
        }
    }
    QuietLibraries(const QuietLibraries&) = delete;
    ~QuietLibraries() {
        if (_saved < 0) return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved = -1;
};

}  // namespace

/// Notices, off the main thread as asking is slow, when the system's default output becomes another.
class AudioDevice::OutputWatch {
public:
    bool TakeChange() { return _changed.exchange(false); }

private:
    static std::string DefaultOutput() {
        alcGetString(nullptr, ALC_ALL_DEVICES_SPECIFIER);  // Only listing the outputs refreshes the default.
        const char* name = alcGetString(nullptr, ALC_DEFAULT_ALL_DEVICES_SPECIFIER);
        return name ? name : "";
    }

    void Watch(const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any sleeper;
        std::unique_lock lock(mutex);
        std::string known = DefaultOutput();
        while (!sleeper.wait_for(lock, stop, 3s, [&] { return stop.stop_requested(); })) {
            if (std::string now = DefaultOutput(); now != known) {
                known = std::move(now);
                _changed = true;
            }
        }
    }

    std::atomic<bool> _changed = false;
    std::jthread _thread{[this](const std::stop_token& stop) { Watch(stop); }};
};

/// An open output with its buffers and voices.
class AudioDevice::Connection {
public:
    static std::unique_ptr<Connection> Open(Output output) {
        const bool loopback = output == Output::Loopback;
        ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (!device) return nullptr;
        // Many loud sounds at once are squeezed rather than clipped.
        std::vector<ALCint> attributes = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
        if (loopback) {
            attributes.insert(attributes.end(), {ALC_FREQUENCY, SampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
        }
        attributes.push_back(0);
        ALCcontext* context = alcCreateContext(device, attributes.data());
        if (!context) {
            alcCloseDevice(device);
            return nullptr;
        }
        return std::make_unique<Connection>(device, context, loopback);
    }

    Connection(ALCdevice* device, ALCcontext* context, bool waitForSamples)
        : _device(device), _context(context), _waitForSamples(waitForSamples) {
        alcMakeContextCurrent(_context);
        alDistanceModel(AL_NONE);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ~Connection() {
        alcMakeContextCurrent(_context);
        for (const auto& [play, voice] : _voices) alDeleteSources(1, &voice.Source);
        for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer.Name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    bool IsLost() const {
        ALCint connected = ALC_TRUE;
        alcGetIntegerv(_device, ALC_CONNECTED, 1, &connected);
        return connected == ALC_FALSE;
    }

    void Present(const std::vector<HeardSound>& sounds) {
        alcMakeContextCurrent(_context);
        ++_frame;
        for (const HeardSound& sound : sounds) Present(sound);
        std::erase_if(_voices, [this](auto& entry) { return Fades(entry.second); });
        std::erase_if(_buffers, [this](const auto& entry) {
            const auto& [clip, buffer] = entry;
            // Its last voice may still be falling silent.
            const bool isHeard = buffer.Frame + FadeFrames >= _frame;
            if (isHeard || clip->Length() < LongClip || buffer.IsRendering()) return false;
            alDeleteBuffers(1, &buffer.Name);
            return true;
        });
    }

    void SetPaused(bool paused) { paused ? alcDevicePauseSOFT(_device) : alcDeviceResumeSOFT(_device); }

    void Record(std::span<float> samples) {
        alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    }

private:
    struct Buffer {
        std::future<Samples> Rendering;
        ALuint Name = 0;
        bool IsStereo = false;
        uint64_t Frame = 0;

        bool IsRendering() const { return Rendering.valid() && Rendering.wait_for(0s) == std::future_status::timeout; }
    };

    struct PlayingVoice {
        ALuint Source = 0;
        uint64_t Frame = 0;
    };

    /// Whether a voice that is no longer heard is gone. Cut off at once, it would click: it first falls silent,
    /// which the mixer spreads over its next pass.
    bool Fades(const PlayingVoice& voice) {
        if (voice.Frame == _frame) return false;
        ALint state = AL_STOPPED;
        alGetSourcei(voice.Source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING && voice.Frame + FadeFrames > _frame) {
            alSourcef(voice.Source, AL_GAIN, 0);
            return false;
        }
        alDeleteSources(1, &voice.Source);
        return true;
    }

    void Present(const HeardSound& sound) {
        const Buffer* buffer = BufferOf(sound.Clip);
        const bool starts = !_voices.contains(sound.Play);
        if (!buffer || (starts && _voices.size() >= MaxVoices)) return;

        PlayingVoice& voice = _voices[sound.Play];
        voice.Frame = _frame;
        if (starts) {
            alGenSources(1, &voice.Source);
            alSourcei(voice.Source, AL_BUFFER, static_cast<ALint>(buffer->Name));
            alSourcei(voice.Source, AL_SOURCE_RELATIVE, AL_TRUE);
            // A stereo clip goes straight to the speakers. A mono one must not: it would sit in the middle.
            alSourcei(voice.Source, AL_DIRECT_CHANNELS_SOFT, buffer->IsStereo);
            const bool isMusic = sound.Clip->Length() >= LongClip && !sound.Clip->IsLoop();
            alSourcef(voice.Source, AL_SEC_OFFSET,
                      sound.Time < (isMusic ? ForgivenMusicDelay : ForgivenDelay) ? 0 : sound.Time);
        }
        alSourcei(voice.Source, AL_LOOPING, sound.Loop);
        alSourcef(voice.Source, AL_GAIN, sound.Gain);
        alSourcef(voice.Source, AL_PITCH, sound.Pitch);
        // The loudspeakers stand 30 degrees to either side.
        const float angle = sound.Pan * std::numbers::pi_v<float> / 6;
        alSource3f(voice.Source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
        if (starts) alSourcePlay(voice.Source);
    }

    /// None until the samples are ready.
    const Buffer* BufferOf(const std::shared_ptr<const Arrangement>& clip) {
        const auto [entry, isNew] = _buffers.try_emplace(clip);
        Buffer& buffer = entry->second;
        buffer.Frame = _frame;
        if (isNew) buffer.Rendering = std::async(std::launch::async, [clip] { return clip->Render(); });
        if (buffer.Name == 0 && (_waitForSamples || !buffer.IsRendering())) {
            const Samples samples = buffer.Rendering.get();
            buffer.IsStereo = samples.ChannelCount == 2;
            alGenBuffers(1, &buffer.Name);
            alBufferData(buffer.Name, buffer.IsStereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.Values.data(),
                         static_cast<ALsizei>(std::span(samples.Values).size_bytes()), SampleRate);
        }
        return buffer.Name == 0 ? nullptr : &buffer;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    bool _waitForSamples;
    uint64_t _frame = 0;
    std::map<std::shared_ptr<const Arrangement>, Buffer> _buffers;
    std::map<uint64_t, PlayingVoice> _voices;
};

AudioDevice::AudioDevice(Output output) : _output(output) {
    {
        const QuietLibraries quiet;
        _connection = Connection::Open(output);
    }
    if (!_connection)
        Log::Warning("There is no audio device; the game plays silently");
    else if (output == Output::Speakers)
        _watch = std::make_unique<OutputWatch>();
}

AudioDevice::~AudioDevice() = default;

void AudioDevice::Present(World& world) {
    if (_watch && (_watch->TakeChange() || (_connection && _connection->IsLost()))) Reopen();
    if (_connection) _connection->Present(world.Get<AudioSystem>().Listen());
}

void AudioDevice::Reopen() {
    _connection.reset();
    const QuietLibraries quiet;
    _connection = Connection::Open(_output);
    if (_connection && _paused) _connection->SetPaused(true);
}

void AudioDevice::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused && _connection) _connection->SetPaused(paused);
}

std::vector<float> AudioDevice::Record(size_t frames) {
    std::vector<float> samples(2 * frames);
    if (_connection && _output == Output::Loopback) _connection->Record(samples);
    return samples;
}

}  // namespace Platform
