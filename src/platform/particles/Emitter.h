#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/render/shapes/Stamp.h"

namespace Platform {

class Reader;

/// How a particle's picture is turned.
enum class ParticleFacing { Camera, Ground, Motion };
ENUM_NAMES(ParticleFacing, Camera, Ground, Motion);

/// One kind of particle in an effect; docs/rendering.md describes the fields. A `Vec2` is a range to draw from.
struct Emitter {
    Stamp stamp = Stamp::Soft;
    float additive = 0;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 1;

    float delay = 0;
    float duration = 0.5f;
    int burst = 0;
    float rate = 0;
    float perUnit = 0;

    Vec3 offset{0};
    Vec3 area{0};
    float radius = 0;
    Vec3 direction = WorldUp;
    float spread = 0;
    bool level = false;
    bool follows = false;

    Vec2 life{0.5f};
    Vec2 speed{0};
    Vec2 size{1};
    Vec2 angle{0, 360};
    Vec2 spin{0};
    float gravity = 0;
    float drag = 0;
    float orbit = 0;

    std::vector<float> sizes;
    std::vector<Color> colors;

    FIELDS(Emitter, (), stamp, additive, facing, stretch, delay, duration, burst, rate, perUnit, offset, area, radius,
           direction, spread, level, follows, life, speed, size, angle, spin, gravity, drag, orbit, sizes, colors);
};

/// Emitters that play together, drawn in their order. JSON gives only the array.
struct ParticleEffect {
    static constexpr std::string_view AssetFolder = "effects";

    void ReadFrom(const Reader& in);

    std::vector<Emitter> Emitters;
};

}  // namespace Platform
