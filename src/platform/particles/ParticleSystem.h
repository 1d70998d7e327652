#pragma once

#include <vector>

#include "platform/assets/Asset.h"
#include "platform/particles/Emitter.h"
#include "platform/reactive/Stream.h"
#include "platform/render/Visual.h"
#include "platform/render/shapes/Noise.h"

namespace Platform {

/// Plays a particle effect at its object, scaled with it. Playing, stopping and the stopped notice take in all the
/// systems below it. Switching it off drops its particles without a notice.
class ParticleSystem final : public Visual {
public:
    ParticleSystem() { _order = 1; }

    /// Starts from the beginning and keeps the live particles. On an inactive object it starts once that is active.
    void Play();
    /// Stops emitting and lets the live particles run out.
    void Stop();
    /// Stops and drops all particles at once, without a notice.
    void StopAndClear();

    /// Whether it or a system below it is emitting or has live particles.
    bool IsPlaying() const;
    /// Comes when `IsPlaying` has run out by itself.
    const Stream<>& Stopped() const { return _stopped; }

    /// These two concern this system alone.
    void SetLoop(bool loop) { _loop = loop; }
    void SetAutoPlay(bool autoPlay) { _autoPlay = autoPlay; }
    size_t ParticleCount() const { return _particles.size(); }

    Extent WorldExtent() const override;
    void AddTo(Shot& shot) const override;

private:
    struct Particle {
        const Emitter* Source;
        Vec3 Position;
        Vec3 Velocity;
        Vec3 Heading;
        float Age;
        float Life;
        float Size;
        float Angle;
        float Spin;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    std::vector<ParticleSystem*> Family() const;
    void Restart();
    void Clear();
    void Advance(float seconds);
    void Emit(float seconds);
    void Spawn(const Emitter& emitter, Vec3 lag);
    float Scale() const;
    Vec3 WorldPosition(const Particle& particle) const;

    Asset<ParticleEffect> _effect;
    bool _loop = false;
    /// Plays whenever it is switched on.
    bool _autoPlay = true;
    /// Runs on in a pause.
    bool _unscaled = false;

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _owesNotice = false;
    float _time = 0;
    float _travelled = 0;
    Vec3 _lastPosition{0};
    Dice _dice{0};
    Stream<> _stopped;

    FIELDS(ParticleSystem, (Visual), _effect, _loop, _autoPlay, _unscaled);
};

}  // namespace Platform
