/*
 * Runs the particles of an effect from birth to drawing. Each late frame first ages and moves the
 * live particles, then lets every emitter spawn what falls into that frame, and emits the stopped
 * notice once this system and those below it have run out. Particles of a following emitter live
 * in the object's space and are converted when measured or drawn; the others are placed in the
 * world at birth. The particle list stays grouped by emitter, and each particle points into the
 * loaded effect.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Codec.h"
#include "platform/render/Stage.h"
#include "platform/render/shapes/Curve.h"
#include "platform/scene/Object.h"

namespace Platform {
namespace {

/// Where falling particles bounce, and the share of their speed that they keep.
constexpr float FloorHeight = 0.08f;
constexpr float Bounciness = 0.35f;
constexpr size_t MostParticles = 1000;

/// How many whole steps lie in [from, to) when one comes every 1 / `rate`, the first at 0.
int StepsBetween(float from, float to, float rate) {
    // Rounding both ends up counts a step on `from` and leaves one on `to` to the next frame. At
    // rate 10, [0, 0.25) gives 3 - 0 = 3 steps and [0.25, 0.5) gives 5 - 3 = 2, so none is lost or
    // doubled.
    return to > from ? static_cast<int>(std::ceil(to * rate) - std::ceil(from * rate)) : 0;
}

/// A direction at most `spread` degrees from `axis`, all of them equally likely.
Vec3 WithinCone(Vec3 axis, float spread, Dice& dice) {
    // The cosine is drawn, not the angle, because slices of equal height cut equal areas from a
    // sphere; an even angle would crowd directions round the axis. A spread of 60 draws from 0.5
    // to 1, a spread of 0 gives the axis itself.
    const float along = dice.Between(std::cos(glm::radians(spread)), 1);
    const float around = glm::radians(dice.Around(180));
    // Rounding could push the difference just below zero, and the root would then be NaN.
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    return Quat(WorldForward, Normalized(axis)) * Vec3(across * std::cos(around), across * std::sin(around), along);
}

}  // namespace

void ParticleEffect::ReadFrom(const Reader& in) {
    in.Read(Emitters);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) system->Restart();
}

void ParticleSystem::Stop() {
    // The notice stays owed, so late frames go on moving the live particles and report when the
    // last is gone.
    for (ParticleSystem* system : Family()) system->_emitting = false;
}

void ParticleSystem::StopAndClear() {
    for (ParticleSystem* system : Family()) system->Clear();
}

bool ParticleSystem::IsPlaying() const {
    // This system's own state counts either way, that of a system below only while it runs.
    if (_emitting || !_particles.empty()) return true;
    return std::ranges::any_of(Family(), [](const ParticleSystem* system) {
        return system->IsRunning() && (system->_emitting || !system->_particles.empty());
    });
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return GetObject().FindAllBelow<ParticleSystem>();
}

void ParticleSystem::Restart() {
    _emitting = _owesNotice = true;
    // The last position needs no reset, as Emit ignores it while the time is 0.
    _time = _travelled = 0;
}

void ParticleSystem::Clear() {
    _emitting = _owesNotice = false;
    _particles.clear();
}

void ParticleSystem::OnCreate() {
    _dice = Dice(GetStage().Visuals.Revision());
}

void ParticleSystem::OnEnable() {
    Visual::OnEnable();
    if (_autoPlay) Restart();
}

void ParticleSystem::OnDisable() {
    Visual::OnDisable();
    Clear();
}

void ParticleSystem::OnLateFrame() {
    const float seconds = Clock().Delta(_unscaled ? TimeKind::Real : TimeKind::Game);
    // A notice is owed from Restart until it is given or Clear cancels it, so this also tells
    // whether there is anything to run.
    if (!_owesNotice || seconds <= 0) return;
    // Goes before Emit, so that new particles are first drawn at age 0 where they were born.
    Advance(seconds);
    if (_emitting) Emit(seconds);
    if (IsPlaying()) return;
    // Cleared before the notice goes out, so a listener that calls Play again does not have its
    // new run cancelled here.
    _owesNotice = false;
    _stopped.Emit();
}

void ParticleSystem::Advance(float seconds) {
    // Erasing keeps the order of the rest, which the grouping by emitter depends on.
    std::erase_if(_particles, [&](const Particle& particle) { return particle.Age + seconds >= particle.Life; });
    const float scale = Scale();
    for (Particle& particle : _particles) {
        const Emitter& emitter = *particle.Source;
        particle.Age += seconds;
        particle.Angle += particle.Spin * seconds;
        // A follower's motion is scaled when it is converted to the world, so scaling its gravity
        // here would count twice.
        particle.Velocity.y -= emitter.gravity * seconds * (emitter.follows ? 1 : scale);
        // Dividing can't turn the velocity round, however long the frame: a drag of 2 over half a
        // second halves it, where subtracting that share would stop it dead.
        particle.Velocity /= 1 + emitter.drag * seconds;
        particle.Position += particle.Velocity * seconds;
        if (emitter.orbit != 0) {
            const Vec3 center = emitter.follows ? Vec3(0) : GetObject().Position();
            particle.Position = center + YawRotation(emitter.orbit * seconds) * (particle.Position - center);
        }
        // Only downward motion bounces, so a particle already on its way up is not flipped back. A
        // fall at 2 becomes a rise at 0.7.
        if (emitter.gravity > 0 && !emitter.follows && particle.Position.y < FloorHeight && particle.Velocity.y < 0) {
            particle.Position.y = FloorHeight;
            particle.Velocity *= Vec3(Bounciness, -Bounciness, Bounciness);
            particle.Spin *= Bounciness;
        }
    }
}

void ParticleSystem::Emit(float seconds) {
    const Vec3 position = GetObject().Position();
    // The first frame after a restart has no earlier position to measure from.
    const Vec3 wayBack = _time > 0 ? _lastPosition - position : Vec3(0);
    const float travelled = _travelled + Length(wayBack);
    // Without a loop this goes off, and any emitter with something still to come turns it back on
    // below.
    _emitting = _loop;
    for (const Emitter& emitter : _effect ? std::span(_effect->Emitters) : std::span<const Emitter>()) {
        const float duration = std::max(emitter.duration, 0.01f);
        const bool isSteady = emitter.rate > 0 || emitter.perUnit > 0;
        // The part of the emitter's own time that this frame covers. With a delay of 0.5, a frame
        // from 0.4 to 0.6 gives 0 to 0.1.
        const float from = std::max(_time - emitter.delay, 0.0f);
        const float to = _loop ? _time + seconds - emitter.delay : std::min(_time + seconds - emitter.delay, duration);
        // A steady emitter has more to come until its duration ends, one with just a burst only
        // until its delay is over.
        _emitting |= to < duration && (isSteady || to <= 0);

        int count = StepsBetween(from, to, emitter.rate);
        if (to > from) count += StepsBetween(_travelled, travelled, emitter.perUnit);
        // Spreads the newborn along the way the object came, so a fast one leaves no clumps: four
        // of them lag by 0, 1/4, 1/2 and 3/4 of it.
        for (int index = 0; index < count; ++index)
            Spawn(emitter, wayBack * (static_cast<float>(index) / static_cast<float>(count)));
        // A loop repeats the burst at 0 and after every duration. Otherwise it comes once, in the
        // frame that takes the emitter's own time above 0.
        if (_loop ? StepsBetween(from, to, 1 / duration) > 0 : from == 0 && to > 0) {
            for (int index = 0; index < emitter.burst; ++index) Spawn(emitter, Vec3(0));
        }
    }
    _time += seconds;
    _travelled = travelled;
    _lastPosition = position;
}

void ParticleSystem::Spawn(const Emitter& emitter, Vec3 lag) {
    if (_particles.size() >= MostParticles) return;
    const auto draw = [&](Vec2 range) { return _dice.Between(range.x, range.y); };
    Vec3 heading = emitter.level ? YawRotation(_dice.Around(emitter.spread)) * emitter.direction
                                 : WithinCone(emitter.direction, emitter.spread, _dice);
    const Vec3 scatter = emitter.area * Vec3{_dice.Around(0.5f), _dice.Around(0.5f), _dice.Around(0.5f)};
    const Vec3 outwards = emitter.level ? Normalized(Flat(heading)) : heading;
    Vec3 position = emitter.offset + scatter + outwards * emitter.radius;
    float speed = draw(emitter.speed);
    heading = Normalized(heading);
    // From here on these particles are independent of the object, so its position, rotation and
    // scale must go in now.
    if (!emitter.follows) {
        position = GetObject().ToWorld(position) + lag;
        heading = GetObject().Rotation() * heading;
        speed *= Scale();
    }
    // Kept together by emitter, which is the order of drawing.
    const auto place = std::ranges::upper_bound(_particles, &emitter, {}, &Particle::Source);
    // Sorting by address works because the emitters lie in one vector, in drawing order; a
    // newcomer goes behind the others of its emitter.
    _particles.insert(place, {&emitter, position, heading * speed, heading, 0, draw(emitter.life), draw(emitter.size),
                              draw(emitter.angle), draw(emitter.spin)});
}

float ParticleSystem::Scale() const {
    return std::abs(GetObject().Scale().x);
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return particle.Source->follows ? GetObject().ToWorld(particle.Position) : particle.Position;
}

Extent ParticleSystem::WorldExtent() const {
    Extent extent;
    float largest = 0;
    for (const Particle& particle : _particles) {
        extent.Include(WorldPosition(particle));
        largest = std::max(largest, particle.Size * std::max(particle.Source->stretch, 1.0f));
    }
    return extent.IsEmpty() ? extent : Extent{extent.Min - largest * Scale(), extent.Max + largest * Scale()};
}

void ParticleSystem::AddTo(Shot& shot) const {
    const float scale = Scale();
    for (const Particle& particle : _particles) {
        const Emitter& emitter = *particle.Source;
        // A particle with no life is still drawn once before Advance removes it, hence the guard
        // against dividing by zero.
        const float age = particle.Life > 0 ? particle.Age / particle.Life : 0;
        const bool liesFlat = emitter.facing == ParticleFacing::Ground;
        const Vec3 right = liesFlat ? WorldRight : shot.From.Right();
        const Vec3 up = liesFlat ? WorldForward : shot.From.Up();

        float angle = glm::radians(particle.Angle);
        if (emitter.facing == ParticleFacing::Motion) {
            // A particle at rest has no direction of motion and keeps the one it was born with.
            Vec3 motion = particle.Velocity == Vec3(0) ? particle.Heading : particle.Velocity;
            if (emitter.follows) motion = GetObject().Rotation() * motion;
            // Measured from up towards right, to match `along` below: motion straight to the right
            // gives 90 degrees and turns the picture's length that way.
            angle = std::atan2(dot(motion, right), dot(motion, up));
        }
        const float half = particle.Size * scale * SampleCurve(emitter.sizes, age, 1.0f) / 2;
        const float sine = std::sin(angle) * half, cosine = std::cos(angle) * half;
        const Vec3 across = right * cosine - up * sine;
        const Vec3 along = (right * sine + up * cosine) * emitter.stretch;

        // Drawn nearer than it is, so that the ground or a body behind it does not cut a hard edge into it.
        const Vec3 center = WorldPosition(particle) - (liesFlat ? Vec3(0) : shot.From.Forward() * half);
        const Texel color =
            Premultiplied(ToVector(SampleCurve(emitter.colors, age, Color{}) * Tint()), emitter.additive);
        const Vec2 low = StampUv(emitter.stamp, {0, 0}), high = StampUv(emitter.stamp, {1, 1});
        shot.Blended.AddQuad({center - across - along, low, color}, {center + across - along, {high.x, low.y}, color},
                             {center + across + along, high, color}, {center - across + along, {low.x, high.y}, color});
    }
}

}  // namespace Platform
