/*
 * Runs a finished picture through one full-screen pass that softens edges and blends in the
 * vignette.
 */
#include "platform/render/gl/EdgeSmoothing.h"

namespace Platform {
namespace {

// With both upper samples at 1 and both lower ones at 0, `along` is (-2, 0) and the damping 0.06,
// so the clamp gives 4 pixels sideways; the outermost samples lie half of that, 2 pixels, to
// either side. The vignette's weights add up to 1, so a corner gets its full alpha, the middle of
// the left side 0.35 of it and the middle of the top 0.65.
constexpr std::string_view SmoothingFragment = R"(
in vec2 uv;
uniform sampler2D source;
uniform vec2 texel;
uniform vec4 vignette;
out vec4 result;
float brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
vec3 at(vec2 offset) { return texture(source, uv + offset).rgb; }
void main() {
    vec3 middle = at(vec2(0.0));
    // Each corner sample falls between four pixels, so it is already their average.
    float upLeft = brightness(at(vec2(-0.5, 0.5) * texel)), upRight = brightness(at(vec2(0.5, 0.5) * texel));
    float downLeft = brightness(at(vec2(-0.5, -0.5) * texel)), downRight = brightness(at(vec2(0.5, -0.5) * texel));
    float here = brightness(middle);
    float darkest = min(here, min(min(upLeft, upRight), min(downLeft, downRight)));
    float brightest = max(here, max(max(upLeft, upRight), max(downLeft, downRight)));

    // Along the edge is across the direction in which brightness changes; a shallow edge gets a long reach.
    vec2 along = vec2(downLeft + downRight - upLeft - upRight, upLeft + downLeft - upRight - downRight);
    float damping = max((upLeft + upRight + downLeft + downRight) * 0.03, 0.008);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -4.0, 4.0) * texel;

    vec3 near = (at(along * (-1.0 / 6.0)) + at(along * (1.0 / 6.0))) * 0.5;
    vec3 far = near * 0.5 + (at(along * -0.5) + at(along * 0.5)) * 0.25;
    // Reaching further must not cross into something else.
    float farBrightness = brightness(far);
    vec3 smoothed = farBrightness < darkest || farBrightness > brightest ? near : far;
    vec2 side = uv * 2.0 - 1.0;
    side *= side;
    result = vec4(mix(smoothed, vignette.rgb, (side.x * 0.35 + side.y * 0.65) * vignette.a), 1.0);
})";

}  // namespace

EdgeSmoothing::EdgeSmoothing() : _program(Gl::CoverVertex, SmoothingFragment) {}

void EdgeSmoothing::Apply(const Gl::Texture& source, glm::vec4 vignette) {
    // `source` must not be the bound target's own picture, since GL leaves reading a texture while
    // drawing into it undefined.
    Gl::SetState(Gl::Blend::Off, Gl::Depth::Off);
    _program.Use();
    _program.Set("texel", 1.0f / glm::vec2(source.Size()));
    _program.Set("vignette", vignette);
    source.Bind();
    _cover.Draw();
}

}  // namespace Platform
